/*
 * Wires the session layer into the engine: it registers types, decides which object fills the
 * match session slot, and supplies the deck reader. RegisterSessionTypes sets up the production
 * arrangement once. PlayOnTheLocalServer then replaces the creation method of the production slot,
 * and UseTheProductionSession registers the production load again. Since RegisterSessionTypes
 * makes that same load registration, it belongs before PlayOnTheLocalServer.
 */
#include "session/SessionRegistration.h"

#include <mutex>

#include "Resources.h"
#include "TypeInfo.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "playerrecord/Player.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/devtools/AnimatorOverrideGenerator.h"
#include "session/devtools/BootLobbyAddressSelector.h"
#include "session/devtools/CheatComponents.h"
#include "session/devtools/DebugComponents.h"
#include "session/devtools/DebugEnterIp.h"
#include "session/devtools/FPSText.h"
#include "session/devtools/KyConnectionCheats.h"
#include "session/devtools/PingEndpoints.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/ConnectionOverlay.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "session/services/PlayerLoadout.h"
#include "ui/framework/widgets/PopUpManager.h"

namespace ProjectVantor::Session {

namespace {

// Message boxes wait behind the connection error popup.
struct ConnectionErrorFirst final : ForemostPopup {
    bool IsShown() override { return ConnectionErrorPopup::IsPopupVisible(); }
};

}  // namespace

// A missing service and a missing deck end the same way, in an empty result. Otherwise the loadout
// is built from the hero's hash code and the card hash codes of the deck that is current at the
// time of the call.
std::optional<PlayerLoadout> ReadCurrentDeck() {
    auto* resources = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    const Persistence::Deck* deck = resources ? resources->GetCurrentDeck() : nullptr;
    if (!deck) return std::nullopt;
    return PlayerLoadout{deck->m_heroIdHashCode, deck->m_cardIdHashCodes};
}

void RegisterSessionTypes() {
    static std::once_flag once;
    // The once flag makes repeated calls harmless: a second call leaves the registrations alone,
    // including a local session slot installed in between.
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
                 &BootLobbyAddressSelector::StaticType(),
                 &AnimatorOverrideGenerator::StaticType(),
                 &PingEndpoints::StaticType(),
                 &DebugEnterIp::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
        RegisterCheatComponents();
        RegisterDebugComponents();
        ForemostPopup::Register<ConnectionErrorFirst>();
        // The production session comes from its service resource; the developer session is made fresh.
        GameLiftNetworkingManager::RegisterLoad();
        LocalHostNetworkingManager::RegisterCreate();
        GameLiftServer::RegisterCreate();
        // A reader installed earlier is kept. The function itself is stored, not its result, so
        // the deck is read when the loadout is wanted rather than at registration.
        if (!PlayerLoadout::CurrentDeckReader()) PlayerLoadout::CurrentDeckReader() = ReadCurrentDeck;
    });
}

void PlayOnTheLocalServer(int32_t port) {
    // Registered under the production type, so whoever asks for that slot gets the local session
    // without knowing of it. The port is captured by value because the method runs after this call
    // has returned.
    CobbalEngine::Core::ServicesProvider::RegisterCreateMethod<GameLiftNetworkingManager>([port] {
        auto* session = rt::CreateInstance<LocalHostNetworkingManager>();
        session->_port = port;
        // A broken match returns to the menus the production session's data asset names.
        if (const auto* production = rt::Resources::Load<GameLiftNetworkingManager>(
                "Services/" + GameLiftNetworkingManager::StaticType().name))
            session->_exit = {production->_pvpContextTag, production->_pveContextTag,
                              production->_pveMapContextTag, production->_emptySceneContextTag};
        // The session is published under the interface, which lets callers that ask for
        // INetworkingManager find it.
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::INetworkingManager>(session);
    });
}

void UseTheProductionSession() {
    GameLiftNetworkingManager::RegisterLoad();
}

}  // namespace ProjectVantor::Session
