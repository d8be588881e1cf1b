// LocalHostNetworkingManager: the developer session. It joins a game server on this machine
// ("127.0.0.1":7777) one scaled second after registration, with no lobby and no matchmaking. Joining,
// loadout, commands, batching and the bounds on a silent server are the production session's: the join
// ends after 30 s without the server's acceptance and the match after 10 s without an event message, both
// by closing the server link (whose popup tells the player); a broken match leaves the game context as
// the production session does. Disposal cancels a connect not yet made and withdraws every handler; the
// server is left once, by the connection controller's close. Main thread only, except FromServer.
#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "Clock.h"
#include "GameContextExit.h"
#include "SimulationEventBatches.h"
#include "engine/core/DelayedActionHandle.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ScriptableService.h"
#include "net/core/KyMessage.h"

namespace ProjectVantor::Session {

class LocalHostNetworkingManager
    : public CobbalEngine::Core::ScriptableService<LocalHostNetworkingManager,
                                                   CobbalEngine::Core::INetworkingManager> {
    RT_OBJECT(LocalHostNetworkingManager, CobbalEngine::Core::BaseScriptableService,
              "LocalHostNetworkingManager")
public:
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr int32_t kPort = 7777;
    // Buffers kept by FromServer; older ones are dropped.
    static constexpr size_t kMaxQueuedBuffers = 64;

    // The local server's port; kPort unless a developer (or a test's peer) serves elsewhere. Read when the
    // delayed connect runs.
    int32_t _port = kPort;
    // The menus a broken match returns to; the production session's, set where the session is chosen.
    GameContextExit _exit;
    // The clock the server's silence is measured on: the machine's, the local server's own (a test's manual
    // clock runs frames faster than a server answers). Tests point it at a clock of their own; not owned.
    const rt::Clock* _serverClock = &MachineClock();
    // Seconds of _serverClock at the last event message or at Ready; -1 while the watchdog is disarmed.
    double lastSimulationTime = -1;
    // Seconds of _serverClock by which the server must accept the join; -1 before the connect and once
    // accepted.
    double joinDeadline = -1;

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

    // Any thread.
    void FromServer(std::vector<uint8_t> bytes, int32_t messageSize);
    size_t QueuedBuffers() const;

private:
    void GameServerConnectedCallback();
    void OnAcknowledge();
    void Send(const Kyr::Mobile::Core::KyMessage& message);
    double Now() const;
    static const rt::Clock& MachineClock();

    rt::Event<const SimulationEvents&> _onPredictionReceived, _onMessageReceived;
    SimulationEventBatches _batches{true};
    CobbalEngine::Core::DelayedActionHandle _connectStep;
    bool _connectRequested = false;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    rt::Subscription _gameServerConnected;
    std::vector<rt::Subscription> _joinHandlers, _eventHandlers;

    mutable std::mutex _mutex;
    std::deque<std::vector<uint8_t>> _messages;
    bool _droppedLogged = false;
};

}  // namespace ProjectVantor::Session
