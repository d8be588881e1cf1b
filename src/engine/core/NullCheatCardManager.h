// The cheat card lookup that serves when none is configured: it finds nothing.
#pragma once

#include "ICheatCardManager.h"
#include "ScriptableService.h"

class NullCheatCardManager
    : public CobbalEngine::Core::ScriptableService<NullCheatCardManager, ICheatCardManager> {
    RT_OBJECT(NullCheatCardManager, CobbalEngine::Core::BaseScriptableService, "NullCheatCardManager")
public:
    ProjectVantor::CardModel::Card* GetCardByUniqueID(std::string_view) override { return nullptr; }
    ProjectVantor::CardModel::Card* GetCardByUniqueIDHash(int32_t) override { return nullptr; }
};
