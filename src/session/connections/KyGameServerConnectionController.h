// KyGameServerConnectionController: the TCP connection to the dedicated game server of the current match.
// The session services tell it where to connect, send through it and ask it to close; it reports connection
// and disconnection, turns the server's refusal and drop messages into closes with their reasons, and opens
// the connection error popup when the server is lost before the match is over. Each Connect closes the
// previous connection (reason Intended) before it opens the next one. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "net/core/KyMessage.h"
#include "net/messaging/ClientGameServer.h"
#include "net/network/KyConnectionManager.h"

namespace ProjectVantor::Session {

class KyGameServerConnectionController
    : public Kyr::Mobile::Services::KyMonoSingleton<KyGameServerConnectionController> {
    RT_OBJECT(KyGameServerConnectionController,
              Kyr::Mobile::Services::KyMonoSingleton<KyGameServerConnectionController>,
              "KyGameServerConnectionController")
public:
    using DisconnectReason = Kyr::Ulm::UlmMessageEnums::DisconnectReason;

    std::unique_ptr<Kyr::Mobile::Network::KyConnectionManager> ConnectionManager;
    std::shared_ptr<Kyr::Mobile::Network::KyConnection> GameServerConnection;
    int32_t GameServerConnectionId = -1;

    void Connect(const std::string& host, int32_t port);
    // Closes the current connection with reason Intended, sending MsgDisconnect first.
    void Disconnect();
    // Closes with reason Heartbeat, sending MsgDisconnect first.
    void OnPredictionMissing();
    // A connection no longer connected runs onFailure (and logs the send failure).
    void SendMessageToGameServer(const Kyr::Mobile::Core::KyMessage& message,
                                 std::function<void()> onFailure = {});
    bool IsConnectedToGameServer() const;

    [[nodiscard]] rt::Subscription RegisterForGameServerConnected(std::function<void()> callback) {
        return OnGameServerConnected.Subscribe(std::move(callback));
    }
    [[nodiscard]] rt::Subscription RegisterForGameServerDisconnected(std::function<void()> callback) {
        return OnGameServerDiconnected.Subscribe(std::move(callback));
    }
    rt::Event<> OnGameServerConnected;
    rt::Event<> OnGameServerDiconnected;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnDisconnected(int32_t connectionId, DisconnectReason reason);
    void OnBatchBegin(const Kyr::Mobile::Messaging::ClientGameServer::MsgSimulationEventBatchBegin& message);
    void CloseCurrent(DisconnectReason reason);

    rt::Subscription _connectedToken, _disconnectedToken, _refuseToken, _disconnectClientToken,
        _batchBeginToken;
    rt::Subscription _sendFailedToken;
};

// The listening side: accepts game clients on ports (a process that plays the server). Not used by the
// client itself. Listening again on a port that is already open is refused with a log line.
class KyClientConnectionsController
    : public Kyr::Mobile::Services::KyMonoSingleton<KyClientConnectionsController> {
    RT_OBJECT(KyClientConnectionsController,
              Kyr::Mobile::Services::KyMonoSingleton<KyClientConnectionsController>,
              "KyClientConnectionsController")
public:
    std::unique_ptr<Kyr::Mobile::Network::KyConnectionManager> ConnectionManager;
    std::map<int32_t, int32_t> ListenerConnections;  // port -> listening connection id
    // Raised on the main thread with each accepted connection, already registered.
    rt::Event<const std::shared_ptr<Kyr::Mobile::Network::KyConnection>&> OnClientConnected;

    // False when the port is already listening (logged) or cannot be bound.
    bool ListenForConnections(int32_t port);
    void StopListening(int32_t port);
    void StopListening();
    void UnregisterConnection(int32_t connectionId);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    struct Accepted;
    std::shared_ptr<Accepted> _accepted;
};

}  // namespace ProjectVantor::Session
