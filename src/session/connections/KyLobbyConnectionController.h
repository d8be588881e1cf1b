// KyLobbyConnectionController: the client's one TCP connection to the lobby, for the whole run. It finds the
// lobby's address (title storage, the fallback, or the developer override), connects through its own
// connection manager, answers the lobby's heartbeats, closes a connection silent for more than 60 s, and
// turns every unexpected disconnection into the connection error popup. Reconnection is the popup's decision.
//
// Callbacks registered through RegisterForLobbyConnected / RegisterForLobbyDisconnected stay registered
// while their token lives; dropping the token unregisters (a callback registered twice runs twice).
// Main thread only; the manager's background loop only reads sockets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "net/core/KyMessage.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/network/ConnectionInfo.h"
#include "net/network/KyConnectionManager.h"

class TitleStorageConfig;
namespace ProjectVantor::Session {
class PingEndpoints;
}
template <class T>
class KyTitleStorage;

namespace ProjectVantor::Session {

class KyLobbyConnectionController
    : public Kyr::Mobile::Services::KyMonoSingleton<KyLobbyConnectionController> {
    RT_OBJECT(KyLobbyConnectionController,
              Kyr::Mobile::Services::KyMonoSingleton<KyLobbyConnectionController>,
              "KyLobbyConnectionController")
public:
    using DisconnectReason = Kyr::Ulm::UlmMessageEnums::DisconnectReason;
    using ConnectionInfo = Kyr::Mobile::Network::ConnectionInfo;
    static constexpr float HeartbeatTimeout = 60.0f;
    // The key-value store key of a developer's custom lobby host.
    static constexpr const char* KY_PLAYER_PREFS_CUSTOM_LOBBY_IP = "KY_PLAYER_PREFS_CUSTOM_LOBBY_IP";

    std::unique_ptr<Kyr::Mobile::Network::KyConnectionManager> ConnectionManager;
    int32_t LobbyConnectionId = -1;
    double LastHeartbeatTime = -1;
    bool pingEnabled = false;
    // The current diagnostics pinger, or none.
    rt::Ref<PingEndpoints> ping;
    // Set on the platform-services group's template: then the controller dials only while the
    // player-resources service asks for a lobby (ShouldConnectToLobby), so an offline client never does.
    bool DialOnlyForALobbyPlayer = false;

    template <class V>
    void Reflect(V& v) {
        Kyr::Mobile::Services::KyMonoSingleton<KyLobbyConnectionController>::Reflect(v);
        v("DialOnlyForALobbyPlayer", DialOnlyForALobbyPlayer);
    }

    bool IsConnectedToLobby() const;
    // Without a connection of that id: the manager's error line and the failure action at once.
    void SendMessageToLobby(const Kyr::Mobile::Core::KyMessage& message,
                            std::function<void()> onFailure = {});
    // Does nothing (logged) when DialOnlyForALobbyPlayer is set and the player service wants no lobby.
    void ConnectToLobby();
    void ConnectTo(const ConnectionInfo* info);
    void ConnectTo(std::string host, int32_t port);
    void HandleDisconnectMessage(const Kyr::Mobile::Messaging::ClientMobileLobby::MsgDisconnect& message);

    [[nodiscard]] static rt::Subscription RegisterForLobbyConnected(std::function<void()> callback) {
        return OnLobbyConnected().Subscribe(std::move(callback));
    }
    [[nodiscard]] static rt::Subscription RegisterForLobbyDisconnected(std::function<void()> callback) {
        return OnLobbyDisconnected().Subscribe(std::move(callback));
    }
    static rt::Event<>& OnLobbyConnected() {
        static rt::Event<> event;
        return event;
    }
    static rt::Event<>& OnLobbyDisconnected() {
        static rt::Event<> event;
        return event;
    }

    // The stored custom lobby host replaces the fallback host; honoured only in developer builds. Run once
    // when the boot scene validates the platform services.
    static void ApplyCustomLobbyAddress(TitleStorageConfig& config);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnConnected(Kyr::Mobile::Network::KyConnection& connection);
    void OnDisconnected(int32_t connectionId, DisconnectReason reason);
    void OnHeartbeat(const Kyr::Mobile::Messaging::ClientMobileLobby::MsgHeartbeat& message);
    void OnFileLoaded(KyTitleStorage<ConnectionInfo>& storage);
    void OnTitleStorageFailure(uint64_t error);
    void DestroyPinger();

    rt::Subscription _connectedToken, _disconnectedToken, _heartbeatToken, _disconnectToken;
    rt::Subscription _fileLoadedToken, _storageFailureToken, _sendFailedToken;
};

}  // namespace ProjectVantor::Session
