/*
 * Takes the player out of a match: the service registry is settled first, then the context manager
 * gets the requests, with the game options choosing between two destinations.
 */
#include "GameContextExit.h"

#include "content/levels/GameOptionsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ServicesManager.h"

namespace ProjectVantor::Session {

using CobbalEngine::Core::ServicesManager;

void GameContextExit::Leave(const CobbalEngine::Core::INetworkingManager* session) const {
    // This object may belong to the session: copy what the requests need before unregistering it.
    const GameContextExit to = *this;
    GameOptionsManager* options = GameOptionsManager::Instance();
    // PvE.first marks a PvE match and PvE.second one against the AI, so {true, false} is a
    // campaign stage. {true, true} and missing options both lead to the PvP menu.
    const bool campaign = options && options->PvE.first && !options->PvE.second;
    if (auto* services = ServicesManager::Instance()) {
        // Another registered session stays in place, so a late call from an old session cannot
        // remove its successor.
        if (session && services->GetService<CobbalEngine::Core::INetworkingManager>() == session)
            services->UnregisterService<CobbalEngine::Core::INetworkingManager>();
    }
    auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>();
    if (!contexts) return;
    contexts->RequestContextChange(to.emptyScene);
    if (campaign) {
        contexts->RequestContextChange(to.pveMap);
        contexts->AddToPreviousContextsStack(to.pve);
    } else {
        contexts->RequestContextChange(to.pvp);
    }
}

}  // namespace ProjectVantor::Session
