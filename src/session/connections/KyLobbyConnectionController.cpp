/*
 * Carries the lobby link from finding an address to handling its loss. Awake builds the connection
 * manager and subscribes to its events; Start subscribes to the title-storage slot and then calls
 * ConnectToLobby, which dials the fallback address at once or waits for the slot's answer. Both
 * ways meet in ConnectTo, which sets LobbyConnectionId; the manager's callbacks are matched
 * against that id, so events of a replaced attempt are dropped. LastHeartbeatTime is shared by the
 * connect, heartbeat and Update steps, and -1 switches the silence check off.
 */
#include "KyLobbyConnectionController.h"

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "Time.h"
#include "TitleStorageConfig.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/debugging/KyUILogger.h"
#include "net/core/KyEnum.h"
#include "net/messaging/ClientVantorLobby.h"
#include "session/devtools/DeveloperBuild.h"
#include "session/devtools/IpConfig.h"
#include "session/devtools/PingEndpoints.h"
#include "session/errors/ConnectionErrorPopup.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;
using Kyr::Mobile::Core::EnumToString;
using Kyr::Mobile::Core::KyUILogger;
using Kyr::Mobile::Network::KyConnection;
using Kyr::Mobile::Network::KyConnectionManager;
namespace MobileLobby = Kyr::Mobile::Messaging::ClientMobileLobby;
namespace VantorLobby = Kyr::Mobile::Messaging::ClientVantorLobby;

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

// Only the host is replaced, so the port of the fallback entry stays in force. The override
// matters only where the fallback is dialled: at once under BYPASS, or after a storage failure
// under FALLBACK. An address loaded from title storage is not touched by it.
void KyLobbyConnectionController::ApplyCustomLobbyAddress(TitleStorageConfig& config) {
    auto& store = rt::KeyValueStore::Default();
    if (!store.HasKey(KY_PLAYER_PREFS_CUSTOM_LOBBY_IP)) return;
    std::string host = store.GetString(KY_PLAYER_PREFS_CUSTOM_LOBBY_IP);
    if (!DeveloperBuild::IsDeveloperBuild()) {
        Debug::LogWarning(
            "[KyServicesManagerValidator] A custom lobby address is stored; ignored outside developer "
            "builds");
        return;
    }
    if (IsBlank(host)) return;
    Debug::LogWarning("[KyServicesManagerValidator] Using the custom lobby address " + host);
    config.FallbackConnectionInfo.hostname = host;
}

void KyLobbyConnectionController::Awake() {
    KyMonoSingleton::Awake();
    // A duplicate copy stops here without a manager, which is one reason why other methods test
    // ConnectionManager before using it.
    if (_isDuplicate) return;
    ConnectionManager = std::make_unique<KyConnectionManager>();
    _connectedToken =
        ConnectionManager->OnConnectedCallback.Subscribe([this](KyConnection& c) { OnConnected(c); });
    _disconnectedToken = ConnectionManager->OnDisconnectedCallback.Subscribe(
        [this](int32_t id, DisconnectReason reason) { OnDisconnected(id, reason); });
}

void KyLobbyConnectionController::Start() {
    if (_isDuplicate) return;
    TitleStorageConfig* config = TitleStorageConfig::Current();
    // Subscribing has to come before ConnectToLobby: with no storage service, MakeRequest raises
    // its failure before it returns, and that answer would find no listener.
    if (auto* storage = config ? config->ConnectionInfoStorage() : nullptr) {
        _fileLoadedToken =
            storage->OnFileLoaded.Subscribe([this](KyTitleStorage<ConnectionInfo>& s) { OnFileLoaded(s); });
        _storageFailureToken = storage->OnTitleStorageFailure.Subscribe(
            [this](orbit::OrbitError error) { OnTitleStorageFailure(static_cast<uint64_t>(error)); });
    }
    ConnectToLobby();
}

bool KyLobbyConnectionController::IsConnectedToLobby() const {
    // An id of 0 or more only says that an attempt was made; whether the link is up is the
    // manager's answer.
    return ConnectionManager && LobbyConnectionId >= 0 && ConnectionManager->IsConnected(LobbyConnectionId);
}

void KyLobbyConnectionController::SendMessageToLobby(const Kyr::Mobile::Core::KyMessage& message,
                                                     std::function<void()> onFailure) {
    // Without a manager the failure action runs here, before the call returns; otherwise it is
    // handed on with the message.
    if (!ConnectionManager) {
        if (onFailure) onFailure();
        return;
    }
    ConnectionManager->SendMessage(LobbyConnectionId, message, std::move(onFailure));
}

void KyLobbyConnectionController::ConnectToLobby() {
    // A new attempt starts with the silence check off; OnConnected sets the clock going again.
    LastHeartbeatTime = -1;
    // An offline client has no lobby: dialling the fallback would only end in the lobby popup.
    auto* player = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    // A missing player service counts as a player without a lobby, so with the flag set nothing is
    // dialled.
    if (DialOnlyForALobbyPlayer && !(player && player->ShouldConnectToLobby())) {
        Debug::Log("[KyLobbyConnectionController] The player service plays without a lobby: not connecting");
        return;
    }
    TitleStorageConfig* config = TitleStorageConfig::Current();
    if (!config) return;
    if (config->TitleStorageUsage() == TitleStorageUsageType::BYPASS) {
        // Must be set before ConnectTo, which creates a pinger only when it finds the flag set.
        pingEnabled = config->DiagnosticsEnabled();
        ConnectTo(&config->FallbackConnectionInfo);
        return;
    }
    if (config->DiagnosticsEnabled()) pingEnabled = true;
    if (auto* storage = config->ConnectionInfoStorage()) {
        // The dialling happens in OnFileLoaded or OnTitleStorageFailure, possibly after this
        // method has returned.
        storage->MakeRequest();
    } else {
        Debug::LogError("[KyLobbyConnectionController] The title-storage configuration has no lobby slot");
    }
}

void KyLobbyConnectionController::OnFileLoaded(KyTitleStorage<ConnectionInfo>& storage) {
    // An address that arrives while the lobby is connected is ignored, since ConnectTo would close
    // the working link and dial again.
    if (IsConnectedToLobby()) return;
    ConnectTo(&storage.DeserializedObject);
}

void KyLobbyConnectionController::OnTitleStorageFailure(uint64_t raw) {
    auto error = static_cast<orbit::OrbitError>(raw);
    // A late answer must not tear a working connection down with a popup.
    if (IsConnectedToLobby()) {
        Debug::LogWarning("Failed to get title storage while connected to the lobby: " +
                          orbit::OrbitErrorName(error));
        return;
    }
    TitleStorageConfig* config = TitleStorageConfig::Current();
    // Only FALLBACK turns a storage failure into a connection attempt; with another usage, or no
    // configuration, the popup is shown and nothing is dialled.
    if (!config || config->TitleStorageUsage() != TitleStorageUsageType::FALLBACK) {
        ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::LobbyConnectionFailed,
                                   DisconnectReason::ConnectionFailed);
        return;
    }
    Debug::LogWarning("Failed to get title storage: " + orbit::OrbitErrorName(error));
    ConnectTo(&config->FallbackConnectionInfo);
}

void KyLobbyConnectionController::ConnectTo(const ConnectionInfo* info) {
    if (!info) {
        Debug::LogError("Connection info null");
        return;
    }
    ConnectTo(info->hostname, info->port);
}

void KyLobbyConnectionController::ConnectTo(std::string host, int32_t port) {
    if (!ConnectionManager) return;
    // A pinger belongs to one attempt, so the old one goes before the next is made.
    DestroyPinger();
    if (pingEnabled) {
        ping = PingEndpoints::CreatePingObject();
        ping->AddIpOrHostname(host);
    }
    if (!IsBlank(IpConfig::m_ipAddress)) {
        Debug::Log(fmt::format("***Debug: Replacing hostname {} with IPConfig setting {}!*** ", host,
                               IpConfig::m_ipAddress));
        // A non-blank setting wins over the host from storage, fallback or custom address, while
        // the port is kept: host A on port 7000 with setting B dials B on port 7000.
        host = IpConfig::m_ipAddress;
    }
    KyUILogger::Log(fmt::format("Attempting Connection to:{}", host), KyUILogger::LogType::Lobby);
    // One lobby link at a time: a new attempt replaces any earlier one that is still open.
    if (LobbyConnectionId >= 0 && ConnectionManager->GetConnection(LobbyConnectionId)) {
        ConnectionManager->IntendedClose(LobbyConnectionId);
    }
    auto connection = ConnectionManager->ConnectTo(host, port);
    if (!connection) return;
    _sendFailedToken = connection->MessageSendingFailed().Subscribe([](const KyConnection::SendFailure& f) {
        Debug::LogError(fmt::format("Lobby message sending failed: {}, error: {}", f.messageName, f.error));
    });
    // OnConnected recognises the attempt by this id, so the code relies on the manager reporting
    // the connection after this assignment; an earlier report would be dropped as another
    // attempt's.
    LobbyConnectionId = connection->ConnectionId();
    connection->RegisterIncomingMessageBufferHandler(
        &MobileLobby::ClientMobileLobbyMessageHandler::HandleBuffer);
    connection->RegisterIncomingMessageBufferHandler(
        &VantorLobby::ClientVantorLobbyMessageHandler::HandleBuffer);
    // These events are reached through static functions, not through the connection. Overwriting
    // the stored tokens ends the previous subscriptions, so a second attempt does not answer each
    // heartbeat twice.
    _heartbeatToken = MobileLobby::MessageHandlers::OnMsgHeartbeatReceived().Subscribe(
        [this](const MobileLobby::MsgHeartbeat& m) { OnHeartbeat(m); });
    _disconnectToken = MobileLobby::MessageHandlers::OnMsgDisconnectReceived().Subscribe(
        [this](const MobileLobby::MsgDisconnect& m) { HandleDisconnectMessage(m); });
}

void KyLobbyConnectionController::OnConnected(KyConnection& connection) {
    if (connection.ConnectionId() != LobbyConnectionId) return;
    // The clock starts at connection, not at the first heartbeat, so a lobby that never sends one
    // is also closed once the timeout has passed.
    LastHeartbeatTime = rt::Time::GetRealtimeSinceStartup();
    KyUILogger::Log("Socket connection succeeded!", KyUILogger::LogType::Lobby);
    Debug::Log("KyLobbyConnectionController - Lobby Connection SUCCESSFUL!");
    OnLobbyConnected().Invoke();
}

void KyLobbyConnectionController::OnHeartbeat(const MobileLobby::MsgHeartbeat&) {
    LastHeartbeatTime = rt::Time::GetRealtimeSinceStartup();
    SendMessageToLobby(MobileLobby::MsgHeartbeat{});
}

// Shows no popup itself: the lobby's reason goes to the manager, and the popup follows only if the
// manager's disconnected event reaches OnDisconnected.
void KyLobbyConnectionController::HandleDisconnectMessage(const MobileLobby::MsgDisconnect& message) {
    KyUILogger::Log("Disconnected from lobby: " + EnumToString(message.reason), KyUILogger::LogType::Lobby);
    if (ConnectionManager) ConnectionManager->OnClosedMessageReceived(LobbyConnectionId, message.reason);
}

void KyLobbyConnectionController::Update() {
    if (!ConnectionManager) return;
    ConnectionManager->UpdateOnMainThread();
    // The manager runs first, so a heartbeat handled in that call renews the clock before its age
    // is measured. The comparison is strict: with the last heartbeat at 100 s, 160 s is still in
    // time and the first frame after it closes the link.
    if (LastHeartbeatTime >= 0 && IsConnectedToLobby() &&
        rt::Time::GetRealtimeSinceStartup() - LastHeartbeatTime > HeartbeatTimeout) {
        // Cleared before the close, so the next frame cannot report the same silence again.
        LastHeartbeatTime = -1;
        ConnectionManager->HeartbeatMissedClose(LobbyConnectionId);
    }
}

void KyLobbyConnectionController::OnDisconnected(int32_t connectionId, DisconnectReason reason) {
    // An attempt replaced by a newer one is nobody's concern.
    if (connectionId != LobbyConnectionId) return;
    if (pingEnabled) {
        // Cleared so that one loss gives one round of pings; ConnectToLobby can set the flag again
        // from the configuration.
        pingEnabled = false;
        // One last round shows what was reachable when the link went; a pinger made for it goes after it.
        if (ping) {
            ping->ForcePing(false);
        } else {
            PingEndpoints::CreatePingObject()->ForcePing(true);
        }
    }
    // These two reasons end here without a popup and without OnLobbyDisconnected, so listeners of
    // that event hear only of the other reasons.
    if (reason == DisconnectReason::Logout || reason == DisconnectReason::Intended) return;
    ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::LobbyConnectionFailed, reason);
    OnLobbyDisconnected().Invoke();
}

void KyLobbyConnectionController::OnApplicationQuit() {
    if (ConnectionManager) ConnectionManager->OnApplicationQuit();
    KyMonoSingleton::OnApplicationQuit();
}

void KyLobbyConnectionController::DestroyPinger() {
    if (ping) rt::Destroy(ping->GetGameObject());
    ping = nullptr;
}

void KyLobbyConnectionController::OnDestroy() {
    DestroyPinger();
    // The handlers, apart from the send-failure one, capture this, so the subscriptions go before
    // the manager does and nothing it raises while being destroyed can call back into the
    // controller. _disconnectedToken is for the manager's event, _disconnectToken for the lobby's
    // own message.
    _connectedToken.Reset();
    _disconnectedToken.Reset();
    _heartbeatToken.Reset();
    _disconnectToken.Reset();
    _fileLoadedToken.Reset();
    _storageFailureToken.Reset();
    _sendFailedToken.Reset();
    ConnectionManager.reset();
    KyMonoSingleton::OnDestroy();
}

}  // namespace ProjectVantor::Session
