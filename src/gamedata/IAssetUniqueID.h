// The identity of every asset named by a content id (object configurations, cards, heroes): the id text
// and its 32-bit content-id hash, the key of the asset managers' dictionaries and of the protocols.
#pragma once

#include <cstdint>
#include <string>

class IAssetUniqueID {
public:
    virtual ~IAssetUniqueID() = default;
    virtual const std::string& GetUniqueID() const = 0;
    virtual int32_t GetUniqueIdHashCode() const = 0;
};
