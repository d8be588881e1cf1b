// Card lookup for developer cheats (no namespace: "ICheatCardManager").
#pragma once

#include <string_view>

#include "IUpdatable.h"
#include "ServiceTypes.h"

class ICheatCardManager : public virtual CobbalEngine::Core::IService {
    VANTOR_SERVICE_INTERFACE("ICheatCardManager")
public:
    // Null when no card has the id.
    virtual ProjectVantor::CardModel::Card* GetCardByUniqueID(std::string_view uniqueID) = 0;
    virtual ProjectVantor::CardModel::Card* GetCardByUniqueIDHash(int32_t uniqueID) = 0;
};
