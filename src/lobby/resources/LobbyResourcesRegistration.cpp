/*
 * Registers the lobby's data types and then the resources manager's create method, at most once
 * however often or from however many threads it is called.
 */
#include "lobby/resources/LobbyResourcesRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "engine/core/UpgradesData.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/LootTableDebugger.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"

void RegisterLobbyResourcesTypes() {
    static std::once_flag once;
    // Concurrent callers wait here until the registration has finished.
    std::call_once(once, [] {
        for (const rt::TypeInfo* type :
             {&LobbyData::StaticType(), &UpgradesData::StaticType(),
              &LobbyPlayerResourcesManager::StaticType(), &LootTableDebugger::StaticType()})
            rt::TypeRegistry::Register(*type);
        LobbyPlayerResourcesManager::RegisterCreateMethod();
    });
}
