/*
 * Carries a match from the search to its end as a chain of callbacks. The lobby's found match
 * leads to a game-server connection, the connection to a join message, the server's acceptance to
 * the level build, and the finished level to Ready, which sends the loadout. Two timers polled in
 * the fixed update guard the chain: joinDeadline until the acceptance, then lastSimulationTime for
 * the running match. Handlers are subscribed before the message or connection that can trigger
 * them, and a shared alive flag turns away callbacks that arrive after disposal.
 */
#include "GameLiftNetworkingManager.h"

#include <fmt/format.h>

#include "GameContextExit.h"
#include "MatchControllerLink.h"
#include "PlayerLoadout.h"
#include "SessionLog.h"
#include "Time.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/debugging/Debug.h"
#include "net/core/KyEnum.h"
#include "net/simulation/SimulationEventFactory.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/LobbyAuthenticationLink.h"
#include "session/services/GameServerCommands.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
using Kyr::Mobile::Core::EnumToString;
namespace GameServer = Kyr::Mobile::Messaging::ClientGameServer;
namespace VantorLobby = Kyr::Mobile::Messaging::ClientVantorLobby;
using FindMatchStatus = Kyr::Ulm::UlmMessageEnums::FindMatchStatus;

namespace {

KyLobbyConnectionController* Lobby() {
    return KyLobbyConnectionController::HasInstance() ? KyLobbyConnectionController::Instance() : nullptr;
}

// Looks without creating. Instance makes the controller on first use, so without this check the
// watchdog or Disconnect could bring up a link just to close it.
KyGameServerConnectionController* GameServerController() {
    return KyGameServerConnectionController::HasInstance() ? KyGameServerConnectionController::Instance()
                                                           : nullptr;
}

// Guards a callback that may outlive the session it was made for.
template <class F>
auto WhileAlive(const std::shared_ptr<bool>& alive, F f) {
    // The weak pointer does not prolong the flag's life. The call is dropped both when the session
    // is destroyed (the lock fails) and when it is disposed but still referenced (the flag is
    // false).
    return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](auto&&... args) {
        if (auto a = weak.lock(); a && *a) f(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

// The watchdog compares against this same clock, so deadlines and time stamps must come from here
// to be comparable.
double GameLiftNetworkingManager::Now() const {
    return MatchControllerLink::Get().TimeSinceStartup();
}

void GameLiftNetworkingManager::OnInitialize() {
    KyLobbyConnectionController* lobby = Lobby();
    // Without a connected lobby the search fails at once, before anything is subscribed or any
    // deadline is armed.
    if (!lobby || !lobby->IsConnectedToLobby()) {
        OnFindMatchFailed();
        return;
    }
    // Subscribed before the request goes out, so the lobby's answer cannot find nobody listening.
    _foundMatch = VantorLobby::MessageHandlers::OnMsgFoundMatchReceived().Subscribe(
        [this](const VantorLobby::MsgFoundMatch& m) { OnMatchFound(m); });
    _findMatchStatus = VantorLobby::MessageHandlers::OnMsgFindMatchStatusReceived().Subscribe(
        [this](const VantorLobby::MsgFindMatchStatus& m) { OnFindMatchStatus(m); });

    GameOptionsManager* options = GameOptionsManager::Instance();
    // Missing options mean a PvP request with level and chapter 0; GameServerConnectedCallback
    // falls back to the same values when it joins.
    auto pve = options ? options->PvE : std::pair<bool, bool>{false, false};
    VantorLobby::MsgFindMatch request;
    request.isPvP = !pve.first;
    request.localId = MatchControllerLink::Get().LocalId();
    request.requestedPVELevel = options ? options->LevelId : 0;
    request.requestedChapter = options ? options->ChapterIndex : 0;
    const char* kind = !pve.first ? "PvP" : pve.second ? "PvE vs Ai" : "PvE";
    Debug::Log(fmt::format("Try to find match: {} / levelId: {} / chapterId: {} on channel: {}", kind,
                           request.requestedPVELevel, request.requestedChapter, request.localId));
    // Losing the lobby fails the match while the search runs. OnMatchFound drops this
    // subscription, because the join goes on with the game server from there.
    _lobbyDisconnected =
        KyLobbyConnectionController::RegisterForLobbyDisconnected([this] { OnFindMatchFailed(); });
    lobby->SendMessageToLobby(request, WhileAlive(_alive, [this] { OnFindMatchFailed(); }));
    joinDeadline = Now() + kJoinSilenceSeconds;
}

void GameLiftNetworkingManager::OnFindMatchStatus(const VantorLobby::MsgFindMatchStatus& message) {
    Debug::Log("Find match status = " + EnumToString(message.status));
    // Each status moves the deadline: a request at 100 s waits until 130 s, and a status at 120 s
    // extends that to 150 s. A negative deadline is left alone, so a late status cannot rearm a
    // join that has failed or been accepted.
    if (joinDeadline >= 0) joinDeadline = Now() + kJoinSilenceSeconds;
    switch (message.status) {
        case FindMatchStatus::PVELocked:
        case FindMatchStatus::ExceededMaxLevel:
        case FindMatchStatus::ExceededCurrentChapter:
        case FindMatchStatus::Failed:
        case FindMatchStatus::Cancelled:
        case FindMatchStatus::TimedOut:
            OnFindMatchFailed();
            break;
        // The remaining statuses leave the search running; their one effect is the deadline moved
        // above.
        default:
            break;
    }
}

void GameLiftNetworkingManager::OnMatchFound(const VantorLobby::MsgFoundMatch& message) {
    _lobbyDisconnected.Reset();
    if (joinDeadline >= 0) joinDeadline = Now() + kJoinSilenceSeconds;
    // Both ids are kept for the join message, which is sent later, when the connection is up.
    _playerId = message.playerId;
    _sessionId = message.sessionId;
    // Made on first use: nothing else creates the game-server link before the first found match.
    KyGameServerConnectionController* server = KyGameServerConnectionController::Instance();
    Debug::Log(fmt::format("Address : {} Port : {}", message.address, message.port));
    Debug::Log("Session ID: " + SessionLog::Redact(_sessionId) +
               " Player ID: " + SessionLog::Redact(_playerId));
    // Checked before the cast below: port 65535 is accepted, while 0 and 65536 fail the match.
    if (!server || message.port == 0 || message.port > 65535) {
        Debug::LogError(fmt::format("The lobby named no usable game server (port {})", message.port));
        OnFindMatchFailed();
        return;
    }
    // Registered before Connect, so the callback is in place however soon the link comes up.
    _gameServerConnected = server->RegisterForGameServerConnected([this] { GameServerConnectedCallback(); });
    server->Connect(message.address, static_cast<int32_t>(message.port));
}

// Common end of an unsuccessful search, reached from the lobby callbacks and the deadline.
// Clearing the deadline keeps the fixed update from showing the popup again on each step, and
// after disposal no popup is shown.
void GameLiftNetworkingManager::OnFindMatchFailed() {
    if (_disposed) return;
    joinDeadline = -1;
    _lobbyDisconnected.Reset();
    ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::MatchNotFound);
}

void GameLiftNetworkingManager::GameServerConnectedCallback() {
    // Drops the handlers of an earlier connection, so a repeated callback does not leave each
    // message handled twice.
    _gameServerHandlers.clear();
    auto& h = _gameServerHandlers;
    h.push_back(GameServer::MessageHandlers::OnMsgGameResultReceived().Subscribe([](const auto&) {}));
    h.push_back(GameServer::MessageHandlers::OnMsgAcknowledgeReceived().Subscribe([](const auto&) {
        MatchControllerLink::Get().Initialize();
    }));
    h.push_back(GameServer::MessageHandlers::OnMsgAcceptClientReceived().Subscribe(
        [this](const GameServer::MsgAcceptClient& m) { OnMsgAcceptClientReceived(m); }));
    h.push_back(GameServer::MessageHandlers::OnMsgBundlesForGameReceived().Subscribe(
        [](const GameServer::MsgBundlesForGame& m) {
            Debug::Log("Server sent the bundles necessary for this game");
            auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
            if (assets)
                assets->LoadBundlesForGame(m.objectConfigIdHashCodes, m.heroesIdHashCodes,
                                           m.cardConfigIdHashCodes);
        }));
    // These tokens join the same list, so one clear withdraws the simulation events together with
    // the other handlers.
    for (auto& token : Messages::SimulationEventFactory::SubscribeToEventMessages(
             [this](SimulationType type, std::shared_ptr<const Messages::SimulationEvent> event) {
                 OnMsgSimulationEventMessageReceived(type, std::move(event));
             }))
        h.push_back(std::move(token));
    // Begin and End carry a simulation type and bracket the events of that type. Events in between
    // pass through Route, and both Route and End receive the two events they may raise.
    h.push_back(GameServer::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
        [this](const GameServer::MsgSimulationEventBatchBegin& m) { _batches.Begin(m.simulationType); }));
    h.push_back(GameServer::MessageHandlers::OnMsgSimulationEventBatchEndReceived().Subscribe(
        [this](const GameServer::MsgSimulationEventBatchEnd& m) {
            _batches.End(m.simulationType, _onMessageReceived, _onPredictionReceived);
        }));

    GameOptionsManager* options = GameOptionsManager::Instance();
    // The join goes out last, so the server's answers find the handlers above in place.
    GameServer::MsgConnect join;
    join.playerId = _playerId;
    join.sessionId = _sessionId;
    join.chapterId = options ? options->ChapterIndex : 0;
    join.levelId = options ? options->LevelId : 0;
    join.isPvp = options ? !options->PvE.first : true;
    join.tutorialId = options ? options->TutorialCollectionId : 0;
    Send(join);
}

void GameLiftNetworkingManager::OnMsgAcceptClientReceived(const GameServer::MsgAcceptClient& message) {
    Debug::Log("Server is starting the GameSession");
    // The acceptance ends the join wait. A level build may therefore take longer than the silence
    // limit without failing the match; Ready arms the watchdog afterwards.
    joinDeadline = -1;
    MatchControllerLink& match = MatchControllerLink::Get();
    if (!match.HasController()) {
        Debug::LogError("No match controller to build the level of the match");
        return;
    }
    // The pair has the meaning of the PvE option: a message with isPvP and isPvAi both false gives
    // {true, false}, a campaign stage. Ready goes through the alive guard because the session may
    // be disposed while the level is built.
    match.InitializeLevel({!message.isPvP, message.isPvAi}, message.chapterId, message.levelId,
                           WhileAlive(_alive, [this] { Ready(); }));
}

void GameLiftNetworkingManager::Ready() {
    Debug::Log("Ready");
    GameServer::MsgReady ready;
    std::optional<PlayerLoadout> loadout;
    // The reader may be unset or may return no deck. Both cases end in the default loadout, so the
    // server still gets its ready message.
    if (auto& reader = PlayerLoadout::CurrentDeckReader()) loadout = reader();
    if (!loadout) {
        Debug::LogWarning("No current deck to send; the loadout is empty");
        loadout = PlayerLoadout{};
    }
    // Cut before the ids and levels are taken from it, so the two lists in the message keep the
    // same length and order.
    if (loadout->cardIdHashCodes.size() > GameServer::MsgReady::cGadgetsGUIDHash) {
        Debug::LogError(fmt::format("The deck holds {} cards; only the first {} are sent",
                                    loadout->cardIdHashCodes.size(), GameServer::MsgReady::cGadgetsGUIDHash));
        loadout->cardIdHashCodes.resize(GameServer::MsgReady::cGadgetsGUIDHash);
    }
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    ready.heroGUIDHash = loadout->heroIdHashCode;
    ready.gadgetsGUIDHash = loadout->cardIdHashCodes;
    if (resources) {
        ready.heroLevel = resources->GetHeroLevel(loadout->heroIdHashCode);
        ready.playerLevel = resources->GetCurrentPlayerLevel();
        for (int32_t card : loadout->cardIdHashCodes)
            ready.gadgetsLevel.push_back(resources->GetGadgetLevel(card));
        ready.trophyCount = resources->GetTrophies();
        ready.topTrophyCount = resources->GetTopTrophies();
    } else {
        // One zero for each card keeps the levels paired with the ids: three cards give 0, 0, 0.
        ready.gadgetsLevel.assign(loadout->cardIdHashCodes.size(), 0);
    }
    auto* auth = LobbyAuthenticationLink::Current();
    // The id is read when a link is installed and an account is signed in; otherwise the field is
    // empty.
    ready.ouid = auth && auth->IsAuthenticated() ? auth->AuthenticatedUserId() : std::string();
    auto* tutorial = ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    ready.tutorialSessionId = tutorial ? tutorial->GetTutorialSessionId() : std::string();
    ready.deckUUID = 0;
    ready.displayName = "Player Name";
    Send(ready);
    // Arms the watchdog even if no event follows: with Ready at 50 s, the server is given up once
    // the clock passes 60 s.
    lastSimulationTime = Now();
}

void GameLiftNetworkingManager::OnMsgSimulationEventMessageReceived(
    SimulationType type, std::shared_ptr<const Messages::SimulationEvent> e) {
    // Every event message restarts the ten seconds, whether or not it belongs to a batch.
    lastSimulationTime = Now();
    _batches.Route(type, std::move(e), _onMessageReceived, _onPredictionReceived);
}

void GameLiftNetworkingManager::OnFixedUpdate(float) {
    if (joinDeadline >= 0 && Now() > joinDeadline) {
        Debug::LogWarning(fmt::format("No word of the match from the lobby or the game server for {} s",
                                      kJoinSilenceSeconds));
        OnFindMatchFailed();
        return;
    }
    if (lastSimulationTime < 0) return;
    const MatchControllerLink& match = MatchControllerLink::Get();
    // Without a match controller the watchdog stays armed but does not fire.
    if (!match.HasController() || !(lastSimulationTime + kWatchdogSeconds < match.TimeSinceStartup())) return;
    // Disarmed before the report, so one silence is reported once and not on every fixed step. A
    // later event message arms it again.
    lastSimulationTime = -1;
    if (auto* server = GameServerController()) server->OnPredictionMissing();
}

void GameLiftNetworkingManager::Send(const Kyr::Mobile::Core::KyMessage& message) {
    GameServerCommands::Send(message);
}

void GameLiftNetworkingManager::PlayCard(int32_t cardIndex, rt::Vector2 position) {
    GameServerCommands::PlayCard(cardIndex, position);
}

void GameLiftNetworkingManager::PlayPower(rt::Vector2 position) {
    GameServerCommands::PlayPower(position);
}

void GameLiftNetworkingManager::StartTutorialStep(int32_t tutorialStepId) {
    GameServerCommands::StartTutorialStep(tutorialStepId);
}

void GameLiftNetworkingManager::SetAIDisabled(bool disable) {
    GameServerCommands::SetAIDisabled(disable);
}

void GameLiftNetworkingManager::EndPreGameTutorial() {
    GameServerCommands::EndPreGameTutorial();
}

void GameLiftNetworkingManager::Disconnect() {
    KyGameServerConnectionController* server = GameServerController();
    // A link that was not made or is already down is left alone, which also makes a second call
    // harmless.
    if (server && server->IsConnectedToGameServer()) server->Disconnect();
}

void GameLiftNetworkingManager::ExitGameContext() {
    // The four tags are all strings, so a swapped pair would still compile: keep the order pvp,
    // pve, pveMap, emptyScene. Leave may dispose this session, so no member may be used after the
    // call.
    GameContextExit{_pvpContextTag, _pveContextTag, _pveMapContextTag, _emptySceneContextTag}.Leave(this);
}

void GameLiftNetworkingManager::OnDispose() {
    if (_disposed) return;
    // Set before the teardown, so a failure reported while the link closes does not open the error
    // popup.
    _disposed = true;
    *_alive = false;
    _gameServerHandlers.clear();
    _foundMatch.Reset();
    _findMatchStatus.Reset();
    _gameServerConnected.Reset();
    // A lobby loss after disposal must not reach this session.
    _lobbyDisconnected.Reset();
    // Comes after the subscriptions are gone, so closing the link cannot call back into this
    // session through them.
    Disconnect();
}

}  // namespace ProjectVantor::Session
