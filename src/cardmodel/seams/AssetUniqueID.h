// The interface of every asset named by a content id: object configurations, cards and heroes.
// The content subsystem owns it; until the card model is joined to it, this is the same interface.
#pragma once

#include <cstdint>
#include <string>

namespace ProjectVantor::CardModel::Seams {

class IAssetUniqueID {
public:
    virtual ~IAssetUniqueID() = default;
    virtual std::string GetUniqueID() const = 0;
    // The content-identity hash of the unique id.
    virtual int32_t GetUniqueIdHashCode() const = 0;
};

}  // namespace ProjectVantor::CardModel::Seams
