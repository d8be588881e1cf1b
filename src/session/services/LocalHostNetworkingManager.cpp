/*
 * Runs a match against a game server on a fixed host, with no lobby in between. A deferred step
 * opens the connection, the connection sends the join, the acknowledgement subscribes the
 * simulation events, and the acceptance builds the level and ends in Ready. The fixed update
 * watches first the acceptance and then the flow of events, and reports silence in either to the
 * connection controller. Disconnect undoes each stage, however far the join has come. Raw buffers
 * go to a separate bounded queue under a mutex.
 */
#include "LocalHostNetworkingManager.h"

#include <fmt/format.h>

#include "MatchControllerLink.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/debugging/Debug.h"
#include "net/simulation/SimulationEventFactory.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/errors/LobbyAuthenticationLink.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/GameServerCommands.h"
#include "session/services/PlayerLoadout.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
namespace GameServer = Kyr::Mobile::Messaging::ClientGameServer;
using Kyr::Ulm::UlmMessageEnums::SimulationType;

namespace {

// Created on demand: the developer session is the only user of the game-server link when no lobby runs.
KyGameServerConnectionController* LocalGameServerController() {
    return KyGameServerConnectionController::Instance();
}

}  // namespace

void LocalHostNetworkingManager::OnInitialize() {
    // The weak copy lets the deferred step find out whether the session still exists before it
    // touches any member.
    std::weak_ptr<bool> alive = _alive;
    _connectStep = CobbalEngine::Core::DelayedActionPool::Add(
        [this, alive] {
            if (auto a = alive.lock(); !a || !*a) return;
            KyGameServerConnectionController* server = LocalGameServerController();
            if (!server) {
                Debug::LogError("No game-server connection controller to join the local server");
                return;
            }
            // From here on there is a connection to leave; Disconnect closes the link only when
            // this is set.
            _connectRequested = true;
            // Later messages do not extend this deadline as they do in the production session: a
            // connect at 10 s must be accepted by 40 s.
            joinDeadline = Now() + GameLiftNetworkingManager::kJoinSilenceSeconds;
            _gameServerConnected =
                server->RegisterForGameServerConnected([this] { GameServerConnectedCallback(); });
            server->Connect(kHost, _port);
        },
        1.0f, this);
}

void LocalHostNetworkingManager::GameServerConnectedCallback() {
    // Join handlers and event handlers have separate lists because the events are subscribed
    // later, at the acknowledgement, and can be renewed without touching the join.
    _joinHandlers.clear();
    auto& h = _joinHandlers;
    h.push_back(GameServer::MessageHandlers::OnMsgAcknowledgeReceived().Subscribe(
        [this](const auto&) { OnAcknowledge(); }));
    h.push_back(GameServer::MessageHandlers::OnMsgRefuseClientReceived().Subscribe([](const auto&) {}));
    h.push_back(GameServer::MessageHandlers::OnMsgDisconnectClientReceived().Subscribe([](const auto&) {}));
    h.push_back(GameServer::MessageHandlers::OnMsgGameResultReceived().Subscribe([](const auto&) {}));
    std::weak_ptr<bool> alive = _alive;
    h.push_back(GameServer::MessageHandlers::OnMsgAcceptClientReceived().Subscribe(
        [this, alive](const GameServer::MsgAcceptClient& m) {
            Debug::Log("Server is starting the GameSession");
            joinDeadline = -1;
            MatchControllerLink& match = MatchControllerLink::Get();
            if (!match.HasController()) {
                Debug::LogError("No match controller to build the level of the match");
                return;
            }
            // Ready waits for the level, and the token is checked again then because the session
            // may have been disposed during the build.
            match.InitializeLevel({!m.isPvP, m.isPvAi}, m.chapterId, m.levelId, [this, alive] {
                if (auto a = alive.lock(); a && *a) Ready();
            });
        }));
    h.push_back(GameServer::MessageHandlers::OnMsgBundlesForGameReceived().Subscribe(
        [](const GameServer::MsgBundlesForGame& m) {
            Debug::Log("Server sent the bundles necessary for this game");
            auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
            if (assets)
                assets->LoadBundlesForGame(m.objectConfigIdHashCodes, m.heroesIdHashCodes,
                                           m.cardConfigIdHashCodes);
        }));
    GameOptionsManager* options = GameOptionsManager::Instance();
    // No player or session id is set, since those come from a lobby's found match; unset fields
    // keep the message's defaults.
    GameServer::MsgConnect join;
    join.chapterId = options ? options->ChapterIndex : 0;
    join.levelId = options ? options->LevelId : 0;
    join.isPvp = options ? options->PvP() : true;
    Send(join);
}

void LocalHostNetworkingManager::OnAcknowledge() {
    // A repeated acknowledgement replaces the handlers, so events are not routed twice.
    _eventHandlers.clear();
    auto& h = _eventHandlers;
    for (auto& token : Messages::SimulationEventFactory::SubscribeToEventMessages(
             [this](SimulationType type, std::shared_ptr<const Messages::SimulationEvent> event) {
                 lastSimulationTime = Now();
                 _batches.Route(type, std::move(event), _onMessageReceived, _onPredictionReceived);
             },
             /*withFxBehaviour=*/false))
        h.push_back(std::move(token));
    h.push_back(GameServer::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
        [this](const GameServer::MsgSimulationEventBatchBegin& m) { _batches.Begin(m.simulationType); }));
    h.push_back(GameServer::MessageHandlers::OnMsgSimulationEventBatchEndReceived().Subscribe(
        [this](const GameServer::MsgSimulationEventBatchEnd& m) {
            _batches.End(m.simulationType, _onMessageReceived, _onPredictionReceived);
        }));
    // Called last, so the event handlers are in place before the match controller starts.
    MatchControllerLink::Get().Initialize();
}

void LocalHostNetworkingManager::Ready() {
    GameServer::MsgReady ready;
    std::optional<PlayerLoadout> loadout;
    if (auto& reader = PlayerLoadout::CurrentDeckReader()) loadout = reader();
    // With no reader or no deck the default loadout is used, and the ready message still goes out.
    if (!loadout) loadout = PlayerLoadout{};
    // Cut before the copies below, so ids and levels end up equally long.
    if (loadout->cardIdHashCodes.size() > GameServer::MsgReady::cGadgetsGUIDHash)
        loadout->cardIdHashCodes.resize(GameServer::MsgReady::cGadgetsGUIDHash);
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    ready.heroGUIDHash = loadout->heroIdHashCode;
    ready.gadgetsGUIDHash = loadout->cardIdHashCodes;
    // Without the resources service each card gets level 0, so the level at an index still belongs
    // to the card at that index. The hero, player and trophy fields then keep the message's
    // defaults.
    for (int32_t card : loadout->cardIdHashCodes)
        ready.gadgetsLevel.push_back(resources ? resources->GetGadgetLevel(card) : 0);
    if (resources) {
        ready.heroLevel = resources->GetHeroLevel(loadout->heroIdHashCode);
        ready.playerLevel = resources->GetCurrentPlayerLevel();
        ready.trophyCount = resources->GetTrophies();
        ready.topTrophyCount = resources->GetTopTrophies();
    }
    auto* auth = LobbyAuthenticationLink::Current();
    ready.ouid = auth && auth->IsAuthenticated() ? auth->AuthenticatedUserId() : std::string();
    auto* tutorial = ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    ready.tutorialSessionId = tutorial ? tutorial->GetTutorialSessionId() : std::string();
    ready.displayName = "Player Name";
    Send(ready);
    // Starts the event watchdog, so a server that sends no event at all is noticed too.
    lastSimulationTime = Now();
}

double LocalHostNetworkingManager::Now() const {
    // Uses the session's own clock and not the match controller's, so time stamps compared in this
    // class must come from here.
    return _serverClock->RealtimeSinceStartup();
}

const rt::Clock& LocalHostNetworkingManager::MachineClock() {
    // A local static lives until the program ends, so the returned reference stays valid for its
    // holder.
    static const rt::SystemClock clock;
    return clock;
}

void LocalHostNetworkingManager::OnFixedUpdate(float) {
    if (joinDeadline >= 0 && Now() > joinDeadline) {
        Debug::LogWarning(fmt::format("The local game server did not accept the match for {} s",
                                      GameLiftNetworkingManager::kJoinSilenceSeconds));
        // Disarmed before the report, so the missed acceptance is reported once. It takes the same
        // route as a silent match, not the match-not-found popup.
        joinDeadline = -1;
        if (auto* server = LocalGameServerController()) server->OnPredictionMissing();
        return;
    }
    if (lastSimulationTime < 0) return;
    const MatchControllerLink& match = MatchControllerLink::Get();
    // Fires strictly after the limit: with the last event at 50 s, a clock at exactly 60 s still
    // waits. Without a match controller it stays armed and quiet.
    if (!match.HasController() || !(lastSimulationTime + GameLiftNetworkingManager::kWatchdogSeconds < Now()))
        return;
    lastSimulationTime = -1;
    if (auto* server = LocalGameServerController()) server->OnPredictionMissing();
}

void LocalHostNetworkingManager::ExitGameContext() {
    // Leave may dispose this session, so nothing may follow this call that uses a member.
    _exit.Leave(this);
}

void LocalHostNetworkingManager::Send(const Kyr::Mobile::Core::KyMessage& message) {
    GameServerCommands::Send(message);
}

void LocalHostNetworkingManager::PlayCard(int32_t cardIndex, rt::Vector2 position) {
    GameServerCommands::PlayCard(cardIndex, position);
}

void LocalHostNetworkingManager::PlayPower(rt::Vector2 position) {
    GameServerCommands::PlayPower(position);
}

void LocalHostNetworkingManager::StartTutorialStep(int32_t tutorialStepId) {
    GameServerCommands::StartTutorialStep(tutorialStepId);
}

void LocalHostNetworkingManager::SetAIDisabled(bool disable) {
    GameServerCommands::SetAIDisabled(disable);
}

void LocalHostNetworkingManager::EndPreGameTutorial() {
    GameServerCommands::EndPreGameTutorial();
}

void LocalHostNetworkingManager::Disconnect() {
    // Cancelled first, since a connect step still pending would otherwise open a link after the
    // session has left.
    _connectStep.Cancel();
    joinDeadline = -1;
    lastSimulationTime = -1;
    _gameServerConnected.Reset();
    // The controller's close sends the one MsgDisconnect; a connect never made has nothing to leave.
    if (_connectRequested) {
        if (auto* server = LocalGameServerController()) server->Disconnect();
    }
    // Cleared so that a second call, such as the one from OnDispose after an explicit Disconnect,
    // does not close the link again.
    _connectRequested = false;
    _eventHandlers.clear();
    _joinHandlers.clear();
}

void LocalHostNetworkingManager::OnDispose() {
    if (_disposed) return;
    // A repeated dispose returns early, and the lowered flag turns away a connect step or level
    // callback that comes late.
    _disposed = true;
    *_alive = false;
    Disconnect();
}

// Queues a buffer and keeps the newest kMaxQueuedBuffers. The size is tested after the push, so
// with a limit of 3 the fourth buffer pushes out the first and the count returns to 3.
void LocalHostNetworkingManager::FromServer(std::vector<uint8_t> bytes, int32_t) {
    std::lock_guard guard(_mutex);
    _messages.push_back(std::move(bytes));
    if (_messages.size() > kMaxQueuedBuffers) {
        _messages.pop_front();
        // A full queue drops one buffer for each new one, so the warning is given at the first
        // drop and not repeated.
        if (!_droppedLogged)
            Debug::LogWarning(
                "[LocalHostNetworkingManager] Received buffers are not read; dropping the oldest");
        _droppedLogged = true;
    }
}

size_t LocalHostNetworkingManager::QueuedBuffers() const {
    // Takes the lock FromServer holds, so the count is not read between its push and its drop.
    std::lock_guard guard(_mutex);
    return _messages.size();
}

}  // namespace ProjectVantor::Session
