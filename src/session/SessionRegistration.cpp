#include "session/SessionRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/devtools/CheatComponents.h"
#include "session/devtools/FPSText.h"
#include "session/devtools/KyConnectionCheats.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/ConnectionOverlay.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"

namespace ProjectVantor::Session {

void RegisterSessionTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type : {
                 &KyLobbyConnectionController::StaticType(),
                 &KyGameServerConnectionController::StaticType(),
                 &KyClientConnectionsController::StaticType(),
                 &ConnectionErrorPopup::StaticType(),
                 &ConnectionOverlay::StaticType(),
                 &GameLiftNetworkingManager::StaticType(),
                 &LocalHostNetworkingManager::StaticType(),
                 &GameLiftServer::StaticType(),
                 &FPSText::StaticType(),
                 &KyConnectionCheats::StaticType(),
                 &KyServicesManagerValidator::StaticType(),
                 &CustomLobbyIP::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
        RegisterCheatComponents();
        // The production session comes from its service resource; the developer session is made fresh.
        GameLiftNetworkingManager::RegisterLoad();
        LocalHostNetworkingManager::RegisterCreate();
        GameLiftServer::RegisterCreate();
    });
}

}  // namespace ProjectVantor::Session
