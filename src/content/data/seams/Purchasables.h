// What the player can buy, as far as the store data creates and hands it out: the store screens give
// these their behaviour. Held through shared pointers: the store data's lookups and the screens share them.
#pragma once

#include "content/data/CatalogRecords.h"

// Declared at global scope, where the service interfaces name it.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;
};

namespace ContentSeams {

using IPurchasable = ::IPurchasable;

// A product of the platform's catalog.
class StorePurchasable : public IPurchasable {
public:
    CatalogProductDef m_additionalData;
};

// A product that the lobby sells itself.
class LobbyPurchasable : public IPurchasable {
public:
    CatalogProductDef m_data;
};

}  // namespace ContentSeams
