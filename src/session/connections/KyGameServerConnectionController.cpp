/*
 * Two singletons own TCP links through a KyConnectionManager: one holds the client's link to the
 * game server, the other listens for clients. Both depend on Update to drive their manager. On the
 * client side, events from the manager and closing messages from the server are matched against
 * GameServerConnectionId, and OnDisconnected decides from the reason whether the player sees an
 * error. On the listening side, accepted connections are queued under a lock and handed to
 * subscribers in Update.
 */
#include "KyGameServerConnectionController.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "TitleStorageConfig.h"
#include "engine/debugging/Debug.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/services/MatchControllerLink.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;
using Kyr::Mobile::Network::KyConnection;
using Kyr::Mobile::Network::KyConnectionManager;
namespace GameServer = Kyr::Mobile::Messaging::ClientGameServer;

namespace {

bool DiagnosticsEnabled() {
    const TitleStorageConfig* config = TitleStorageConfig::Current();
    return config && config->DiagnosticsEnabled();
}

}  // namespace

void KyGameServerConnectionController::Awake() {
    KyMonoSingleton::Awake();
    // A duplicate instance gets no manager and no subscriptions, which is why the methods below
    // test ConnectionManager before using it.
    if (_isDuplicate) return;
    ConnectionManager = std::make_unique<KyConnectionManager>();
    // The id test drops a late report about a link that Connect has since replaced.
    _connectedToken = ConnectionManager->OnConnectedCallback.Subscribe([this](KyConnection& c) {
        if (c.ConnectionId() == GameServerConnectionId) OnGameServerConnected.Invoke();
    });
    _disconnectedToken = ConnectionManager->OnDisconnectedCallback.Subscribe(
        [this](int32_t id, DisconnectReason reason) { OnDisconnected(id, reason); });
    // The server's drop and refusal messages keep separate reasons, RemoteIntended and
    // ClientRefused. Neither is Intended, so OnDisconnected can show them to the player.
    _disconnectClientToken =
        GameServer::MessageHandlers::OnMsgDisconnectClientReceived().Subscribe([this](const auto&) {
            Debug::Log("Disconnect message received from gameserver.");
            if (ConnectionManager)
                ConnectionManager->OnClosedMessageReceived(GameServerConnectionId,
                                                           DisconnectReason::RemoteIntended);
        });
    _refuseToken = GameServer::MessageHandlers::OnMsgRefuseClientReceived().Subscribe([this](const auto&) {
        Debug::Log("RefuseClient message received from gameserver.");
        if (ConnectionManager)
            ConnectionManager->OnClosedMessageReceived(GameServerConnectionId,
                                                       DisconnectReason::ClientRefused);
    });
    // The setting is read here and again for each batch. Switching diagnostics off later stops the
    // replies, but switching them on later has no effect on this instance, as nothing was
    // subscribed.
    if (DiagnosticsEnabled()) {
        _batchBeginToken = GameServer::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
            [this](const GameServer::MsgSimulationEventBatchBegin& m) { OnBatchBegin(m); });
    }
}

void KyGameServerConnectionController::Connect(const std::string& host, int32_t port) {
    if (!ConnectionManager) return;
    // A new match never shares the server link of the previous one.
    if (GameServerConnection && ConnectionManager->GetConnection(GameServerConnectionId)) {
        ConnectionManager->IntendedClose(GameServerConnectionId);
    }
    GameServerConnection = ConnectionManager->ConnectTo(host, port);
    if (!GameServerConnection) return;
    GameServerConnectionId = GameServerConnection->ConnectionId();
    // Assigning the token also ends the subscription to the previous connection's failures.
    _sendFailedToken =
        GameServerConnection->MessageSendingFailed().Subscribe([](const KyConnection::SendFailure& f) {
            Debug::LogError(
                fmt::format("Gameserver message sending failed: {}, error: {}", f.messageName, f.error));
        });
    GameServerConnection->RegisterIncomingMessageBufferHandler(
        &GameServer::ClientGameServerMessageHandler::HandleBuffer);
}

void KyGameServerConnectionController::CloseCurrent(DisconnectReason reason) {
    // The id starts at -1, so closing before the first successful Connect does nothing.
    if (!ConnectionManager || GameServerConnectionId < 0) return;
    GameServer::MsgDisconnect leave;
    // The reason chosen here decides what the player sees. Disconnect passes Intended and ends
    // without a popup; OnPredictionMissing passes Heartbeat, which OnDisconnected treats as a lost
    // server.
    if (reason == DisconnectReason::Heartbeat)
        ConnectionManager->HeartbeatMissedClose(GameServerConnectionId, &leave);
    else
        ConnectionManager->IntendedClose(GameServerConnectionId, &leave);
}

void KyGameServerConnectionController::Disconnect() {
    CloseCurrent(DisconnectReason::Intended);
}

void KyGameServerConnectionController::OnPredictionMissing() {
    CloseCurrent(DisconnectReason::Heartbeat);
}

void KyGameServerConnectionController::SendMessageToGameServer(const Kyr::Mobile::Core::KyMessage& message,
                                                               std::function<void()> onFailure) {
    // With no connection object the failure is logged and onFailure runs at once, before this call
    // returns. The callback is tested first because calling an empty std::function throws.
    if (!GameServerConnection) {
        Debug::LogError(
            fmt::format("Gameserver message sending failed: {}, error: NotConnected", message.MessageName()));
        if (onFailure) onFailure();
        return;
    }
    GameServerConnection->SendMessage(message, std::move(onFailure));
}

bool KyGameServerConnectionController::IsConnectedToGameServer() const {
    return ConnectionManager && GameServerConnectionId >= 0 &&
           ConnectionManager->IsConnected(GameServerConnectionId);
}

void KyGameServerConnectionController::OnDisconnected(int32_t connectionId, DisconnectReason reason) {
    // A link replaced by a newer one belongs to no match any more.
    if (connectionId != GameServerConnectionId) return;
    // Subscribers hear of the loss whatever its reason; the two tests below hold back the popup
    // alone, for a close we asked for and for a match already over.
    OnGameServerDiconnected.Invoke();
    if (reason == DisconnectReason::Intended) return;
    if (MatchControllerLink::Get().IsGameOver()) return;
    ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::ServerConnectionFailed, reason);
}

void KyGameServerConnectionController::OnBatchBegin(const GameServer::MsgSimulationEventBatchBegin& message) {
    if (!DiagnosticsEnabled()) return;
    GameServer::MsgNetworkRoundtripMeasurementResponse response;
    // The server's time goes back unchanged beside the client's own simulation time: a batch
    // stamped 1200 that arrives when the local clock shows 1185 is answered with 1200 and 1185.
    response.serverSentAtSimulationTime = message.currentServerSimulationTime;
    response.clientTime = MatchControllerLink::Get().SimulationTime();
    static const std::function<void()> onFailure = [] {
        Debug::LogError("Failed to send roundtrip measurement response");
    };
    SendMessageToGameServer(response, onFailure);
}

void KyGameServerConnectionController::Update() {
    if (ConnectionManager) ConnectionManager->UpdateOnMainThread();
}

void KyGameServerConnectionController::OnApplicationQuit() {
    if (ConnectionManager) ConnectionManager->OnApplicationQuit();
    KyMonoSingleton::OnApplicationQuit();
}

void KyGameServerConnectionController::OnDestroy() {
    // The tokens go first because their callbacks capture this and use the manager; after that no
    // event can reach a half-dismantled object.
    _connectedToken.Reset();
    _disconnectedToken.Reset();
    _refuseToken.Reset();
    _disconnectClientToken.Reset();
    _batchBeginToken.Reset();
    _sendFailedToken.Reset();
    GameServerConnection.reset();
    ConnectionManager.reset();
    KyMonoSingleton::OnDestroy();
}

// Listening side.

struct KyClientConnectionsController::Accepted {
    // Guards pending, which the accept callback fills and Update empties.
    std::mutex lock;
    std::vector<std::shared_ptr<KyConnection>> pending;
};

void KyClientConnectionsController::Awake() {
    KyMonoSingleton::Awake();
    if (_isDuplicate) return;
    ConnectionManager = std::make_unique<KyConnectionManager>();
    _accepted = std::make_shared<Accepted>();
}

bool KyClientConnectionsController::ListenForConnections(int32_t port) {
    if (!ConnectionManager) return false;
    if (auto it = ListenerConnections.find(port); it != ListenerConnections.end()) {
        // Stopping a port leaves its entry in the map, so an entry alone does not prove the port
        // is open. If the manager no longer knows the id, the entry is stale and is dropped so the
        // port can be opened again.
        if (ConnectionManager->GetConnection(it->second)) {
            Debug::LogError(
                fmt::format("[KyClientConnectionsController] Already listening on port {}", port));
            return false;
        }
        ListenerConnections.erase(it);
    }
    // A weak pointer keeps the callback from prolonging the queue's life; once the controller has
    // released it, a newly accepted connection is simply not queued.
    std::weak_ptr<Accepted> accepted = _accepted;
    auto listener =
        ConnectionManager->ListenForConnections(port, [accepted](const std::shared_ptr<KyConnection>& c) {
            // Set before the connection is queued, so its incoming messages already have a handler
            // when subscribers first see it.
            c->RegisterIncomingMessageBufferHandler(
                &GameServer::ClientGameServerMessageHandler::HandleBuffer);
            if (auto a = accepted.lock()) {
                std::lock_guard guard(a->lock);
                a->pending.push_back(c);
            }
        });
    if (!listener) return false;
    ListenerConnections[port] = listener->ConnectionId();
    return true;
}

void KyClientConnectionsController::StopListening(int32_t port) {
    auto it = ListenerConnections.find(port);
    // An unknown port is ignored. The map entry stays until ListenForConnections next looks at
    // this port.
    if (it != ListenerConnections.end() && ConnectionManager) ConnectionManager->IntendedClose(it->second);
}

void KyClientConnectionsController::StopListening() {
    for (auto& [port, id] : ListenerConnections)
        if (ConnectionManager) ConnectionManager->IntendedClose(id);
}

void KyClientConnectionsController::UnregisterConnection(int32_t connectionId) {
    if (ConnectionManager) ConnectionManager->IntendedClose(connectionId);
}

void KyClientConnectionsController::Update() {
    // Awake creates the queue together with the manager, so this test covers _accepted as well.
    if (!ConnectionManager) return;
    ConnectionManager->UpdateOnMainThread();
    std::vector<std::shared_ptr<KyConnection>> ready;
    {
        std::lock_guard guard(_accepted->lock);
        // The swap empties the queue under the lock, and the event is raised after the lock is
        // released. A slow subscriber therefore does not hold up the accept callback, and
        // connections accepted meanwhile wait for the next Update.
        ready.swap(_accepted->pending);
    }
    for (auto& c : ready) OnClientConnected.Invoke(c);
}

void KyClientConnectionsController::OnApplicationQuit() {
    if (ConnectionManager) ConnectionManager->OnApplicationQuit();
    KyMonoSingleton::OnApplicationQuit();
}

}  // namespace ProjectVantor::Session
