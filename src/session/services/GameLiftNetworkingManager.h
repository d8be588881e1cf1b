// GameLiftNetworkingManager: the production match session. One instance carries one match: it asks the
// lobby for a match, connects to the game server the lobby names, joins it, has the match controller build
// the level when the server accepts, sends the loadout, forwards commands, raises the server's events in
// batches, and gives the server up after 10 s of real time without an event message. Registered under
// INetworkingManager by the game scene's service list; disposal withdraws every subscription and callback
// it made (none can reach a disposed session) and leaves the game server. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "SimulationEventBatches.h"
#include "engine/core/IGameLiftServer.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ScriptableService.h"
#include "net/messaging/ClientGameServer.h"
#include "net/messaging/ClientVantorLobby.h"

namespace ProjectVantor::Messages {
class SimulationEvent;
}

namespace ProjectVantor::Session {

class GameLiftNetworkingManager
    : public CobbalEngine::Core::ScriptableService<GameLiftNetworkingManager,
                                                   CobbalEngine::Core::INetworkingManager> {
    RT_OBJECT(GameLiftNetworkingManager, CobbalEngine::Core::BaseScriptableService,
              "GameLiftNetworkingManager")
public:
    using SimulationType = Kyr::Ulm::UlmMessageEnums::SimulationType;
    static constexpr double kWatchdogSeconds = 10.0;
    // The longest the session waits, from the match request to the game server's acceptance, without a word
    // from the lobby or the server (a matchmaking status, the found match, the acceptance); then the match
    // is not found.
    static constexpr double kJoinSilenceSeconds = 30.0;

    std::string _pvpContextTag, _pveContextTag, _pveMapContextTag, _emptySceneContextTag;
    // Real seconds of the last event message or of Ready; -1 while the watchdog is disarmed.
    double lastSimulationTime = -1;
    // Real seconds by which the next word of the join must come; -1 once the server has accepted.
    double joinDeadline = -1;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("_pvpContextTag", _pvpContextTag);
        v("_pveContextTag", _pveContextTag);
        v("_pveMapContextTag", _pveMapContextTag);
        v("_emptySceneContextTag", _emptySceneContextTag);
    }

    rt::Event<const SimulationEvents&>& onPredictionReceived() override { return _onPredictionReceived; }
    rt::Event<const SimulationEvents&>& onMessageReceived() override { return _onMessageReceived; }
    void Ready() override;
    void PlayCard(int32_t cardIndex, rt::Vector2 position) override;
    void PlayPower(rt::Vector2 position) override;
    void StartTutorialStep(int32_t tutorialStepId) override;
    void SetAIDisabled(bool disable) override;
    void EndPreGameTutorial() override;
    void Disconnect() override;

    void OnInitialize() override;
    void OnFixedUpdate(float deltaTime) override;
    void OnDispose() override;

    // Unregisters this session (the null session takes its place) and returns to the menus.
    void ExitGameContext();

    const std::string& PlayerId() const { return _playerId; }
    const std::string& SessionId() const { return _sessionId; }
    const SimulationEventBatches& Batches() const { return _batches; }

private:
    void OnMatchFound(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgFoundMatch& message);
    void OnFindMatchStatus(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgFindMatchStatus& message);
    void OnFindMatchFailed();
    void GameServerConnectedCallback();
    void OnMsgAcceptClientReceived(const Kyr::Mobile::Messaging::ClientGameServer::MsgAcceptClient& message);
    void OnMsgSimulationEventMessageReceived(SimulationType type,
                                             std::shared_ptr<const Messages::SimulationEvent> e);
    void Send(const Kyr::Mobile::Core::KyMessage& message);
    double Now() const;

    rt::Event<const SimulationEvents&> _onPredictionReceived, _onMessageReceived;
    std::string _playerId, _sessionId;
    SimulationEventBatches _batches{false};
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    rt::Subscription _lobbyDisconnected, _foundMatch, _findMatchStatus, _gameServerConnected;
    std::vector<rt::Subscription> _gameServerHandlers;
};

// The server-side build's replay file; nothing in the client sets or reads it.
class GameLiftServer
    : public CobbalEngine::Core::ScriptableService<GameLiftServer, CobbalEngine::Core::IGameLiftServer> {
    RT_OBJECT(GameLiftServer, CobbalEngine::Core::BaseScriptableService, "GameLiftServer")
public:
    std::string ReplayFilePath() const override { return _replayFilePath; }

private:
    std::string _replayFilePath;
};

}  // namespace ProjectVantor::Session
