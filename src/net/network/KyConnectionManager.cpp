#include "net/network/KyConnectionManager.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace Kyr::Mobile::Network {
namespace {

using Core::NetLog::Error;
using Core::NetLog::Info;
using Core::NetLog::Warning;

}  // namespace

KyConnectionManager::KyConnectionManager() : KyConnectionManager(Options{}) {}

KyConnectionManager::KyConnectionManager(Options options) : options_(options) {
    updateTask_ = std::thread([this] { BackgroundLoop(); });
}

KyConnectionManager::~KyConnectionManager() {
    // Links closed just before may still be handing over their leave messages: they get the drain time,
    // no more, so that quitting right after a close still says goodbye.
    lingerUntil_ = std::chrono::steady_clock::now() + options_.connection.drainTimeout;
    stop_.store(true, std::memory_order_release);
    if (updateTask_.joinable()) updateTask_.join();
}

std::shared_ptr<KyConnection> KyConnectionManager::ConnectTo(const std::string& host, int32_t port) {
    // The callbacks run on the thread where the connect completed and only queue work for the pump.
    auto onConnected = [this](const std::shared_ptr<KyConnection>& connection) {
        QueueMainThread([this, connection] {
            RegisterConnection(connection);
            OnConnectedCallback.Invoke(*connection);
        });
    };
    auto onFailed = [this](const std::shared_ptr<KyConnection>& connection, std::string_view error) {
        Error(fmt::format("Socket connection failed: {}", error));
        int32_t id = connection->ConnectionId();
        QueueMainThread(
            [this, id] { OnDisconnectedCallback.Invoke(id, DisconnectReason::ConnectionFailed); });
    };
    return KyConnection::Connect(*this, host, port, onConnected, onFailed, options_.connection);
}

std::shared_ptr<KyConnection> KyConnectionManager::ListenForConnections(
    int32_t port, KyConnection::ConnectedCallback onAccepted, const std::string& bindAddress) {
    int error = 0;
    auto listener =
        KyConnection::Listen(*this, port, std::move(onAccepted), options_.connection, bindAddress, error);
    if (!listener) {
        Error(fmt::format("[KyConnectionManager] Cannot listen on {}:{}: {}", bindAddress, port,
                          rt::SocketErrorName(error)));
        return nullptr;
    }
    RegisterConnection(listener);
    return listener;
}

void KyConnectionManager::RegisterConnection(std::shared_ptr<KyConnection> connection) {
    if (!connection || terminating_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(connectionsLock_);
    connections_.try_emplace(connection->ConnectionId(), std::move(connection));
}

std::shared_ptr<KyConnection> KyConnectionManager::RegisterSocket(rt::Socket accepted) {
    auto connection = KyConnection::FromAccepted(*this, std::move(accepted), options_.connection);
    RegisterConnection(connection);
    return connection;
}

bool KyConnectionManager::EnqueueMessage(std::unique_ptr<Core::KyMessage> message, size_t frameBytes) {
    std::lock_guard lock(messagesLock_);
    if (incoming_.size() >= options_.maxIncomingMessages ||
        incomingBytes_ + frameBytes > options_.maxIncomingBytes)
        return false;
    incoming_.push_back(std::move(message));
    incomingBytes_ += frameBytes;
    return true;
}

void KyConnectionManager::SendMessage(int32_t connectionId, const Core::KyMessage& message,
                                      KyConnection::FailureCallback onFailure) {
    auto connection = GetConnection(connectionId);
    if (!connection) {
        Error(fmt::format("Message sending failed: {}, there isn't connection with id: {}",
                          message.MessageName(), connectionId));
        if (onFailure) onFailure();
        return;
    }
    connection->SendMessage(message, std::move(onFailure));
}

bool KyConnectionManager::IsConnected(int32_t connectionId) const {
    auto connection = GetConnection(connectionId);
    return connection && connection->IsConnected();
}

std::shared_ptr<KyConnection> KyConnectionManager::GetConnection(int32_t connectionId) const {
    std::lock_guard lock(connectionsLock_);
    auto it = connections_.find(connectionId);
    return it == connections_.end() ? nullptr : it->second;
}

size_t KyConnectionManager::ConnectionCount() const {
    std::lock_guard lock(connectionsLock_);
    return connections_.size();
}

void KyConnectionManager::IntendedClose(int32_t connectionId, const Core::KyMessage* leaveMessage) {
    Close(connectionId, leaveMessage, DisconnectReason::Intended);
}

void KyConnectionManager::HeartbeatMissedClose(int32_t connectionId, const Core::KyMessage* leaveMessage) {
    Close(connectionId, leaveMessage, DisconnectReason::Heartbeat);
}

void KyConnectionManager::OnClosedMessageReceived(int32_t connectionId, DisconnectReason reason) {
    Info("Disconnection started by remote application");
    Close(connectionId, nullptr, reason);
}

void KyConnectionManager::OnApplicationQuit() {
    terminating_.store(true, std::memory_order_release);
    for (const auto& connection : Snapshot())
        Close(connection->ConnectionId(), nullptr, DisconnectReason::Intended);
}

void KyConnectionManager::Close(int32_t connectionId, const Core::KyMessage* leaveMessage,
                                DisconnectReason reason) {
    Info(fmt::format("Close connection: {}, reason: {}", connectionId, Core::EnumToString(reason)));
    auto connection = GetConnection(connectionId);
    if (!connection) return;
    {
        // The first close's reason is the one reported.
        std::lock_guard lock(reasonsLock_);
        disconnectionReasons_.try_emplace(connectionId, reason);
    }
    if (leaveMessage) connection->SendMessage(*leaveMessage);
    connection->MarkUnregistered();
}

void KyConnectionManager::QueueMainThread(std::function<void()> callback) {
    std::lock_guard lock(callbacksLock_);
    connectionCallbacks_.push_back(std::move(callback));
}

void KyConnectionManager::AddConnecting(std::shared_ptr<KyConnection> connection) {
    std::lock_guard lock(connectionsLock_);
    connecting_.push_back(std::move(connection));
}

bool KyConnectionManager::ClosesInFlight() const {
    if (std::chrono::steady_clock::now() >= lingerUntil_) return false;
    std::lock_guard lock(connectionsLock_);
    if (!closing_.empty()) return true;
    for (const auto& [id, connection] : connections_)
        if (!connection->IsListenerSocket() && connection->IsUnregistered() && connection->IsConnected())
            return true;
    return false;
}

void KyConnectionManager::AddClosing(std::shared_ptr<KyConnection> connection) {
    std::lock_guard lock(connectionsLock_);
    closing_.push_back(std::move(connection));
}

std::vector<std::shared_ptr<KyConnection>> KyConnectionManager::Snapshot() const {
    std::vector<std::shared_ptr<KyConnection>> out;
    Snapshot(out);
    return out;
}

void KyConnectionManager::Snapshot(std::vector<std::shared_ptr<KyConnection>>& out) const {
    out.clear();
    std::lock_guard lock(connectionsLock_);
    for (const auto& [id, connection] : connections_) out.push_back(connection);
}

void KyConnectionManager::UpdateOnMainThread() {
    // The pump's lists are members kept between frames (cleared, not freed), so a steady frame allocates
    // nothing here. A callback may pump again: it then works on lists of its own.
    if (pumping_) {
        PumpNested();
        return;
    }
    pumping_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{pumping_};
    Pump(pumpCallbacks_, pumpConnections_, pumpGone_, pumpMessages_);
}

void KyConnectionManager::PumpNested() {
    std::vector<std::function<void()>> callbacks;
    std::vector<std::shared_ptr<KyConnection>> connections;
    std::vector<char> gone;
    std::vector<std::unique_ptr<Core::KyMessage>> messages;
    Pump(callbacks, connections, gone, messages);
}

void KyConnectionManager::Pump(std::vector<std::function<void()>>& callbacks,
                               std::vector<std::shared_ptr<KyConnection>>& connections,
                               std::vector<char>& gone,
                               std::vector<std::unique_ptr<Core::KyMessage>>& messages) {
    struct Clear {
        std::vector<std::function<void()>>& callbacks;
        std::vector<std::shared_ptr<KyConnection>>& connections;
        std::vector<std::unique_ptr<Core::KyMessage>>& messages;
        // Nothing is held past the pump: connections may go, and messages go back to their pools.
        ~Clear() {
            callbacks.clear();
            connections.clear();
            for (auto& message : messages) Core::KyMessage::Recycle(std::move(message));
            messages.clear();
        }
    } clear{callbacks, connections, messages};
    for (;;) {
        {
            std::lock_guard lock(callbacksLock_);
            callbacks.swap(connectionCallbacks_);
        }
        if (callbacks.empty()) break;
        for (auto& callback : callbacks) callback();
        callbacks.clear();
    }

    // Which connections have gone is read before the messages are taken: whatever a connection decoded
    // before it went is then in the queue, and is dispatched before its loss is reported.
    Snapshot(connections);
    gone.assign(connections.size(), 0);
    for (size_t i = 0; i < connections.size(); ++i) {
        const auto& c = connections[i];
        gone[i] = c->IsListenerSocket() ? c->IsUnregistered() : !c->IsConnected();
    }

    {
        std::lock_guard lock(messagesLock_);
        messages.swap(incoming_);
        incomingBytes_ = 0;
    }
    for (auto& message : messages) message->CallHandler();

    for (size_t i = 0; i < connections.size(); ++i) {
        const auto& connection = connections[i];
        connection->RunSendingFailedCallbacks();
        if (!gone[i]) continue;
        int32_t id = connection->ConnectionId();
        if (!connection->IsListenerSocket()) {
            try {
                std::optional<DisconnectReason> reason;
                {
                    std::lock_guard lock(reasonsLock_);
                    if (auto it = disconnectionReasons_.find(id); it != disconnectionReasons_.end()) {
                        reason = it->second;
                        disconnectionReasons_.erase(it);
                    }
                }
                if (!reason) {
                    Warning(fmt::format("Connection lost: {}", id));
                    OnDisconnectedCallback.Invoke(id, DisconnectReason::LostConnection);
                } else {
                    OnDisconnectedCallback.Invoke(id, *reason);
                }
            } catch (const std::exception& e) {
                Error(fmt::format("KyConnectionManager onDisconnection exception:\n{}", e.what()));
            }
            // Nothing queued on a connection that has gone is ever sent: say so rather than lose it quietly.
            connection->AbandonSends("NotConnected");
            connection->RunSendingFailedCallbacks();
        }
        std::lock_guard lock(connectionsLock_);
        connections_.erase(id);
    }
}

void KyConnectionManager::BackgroundLoop() {
    // Kept between turns (cleared, not freed), so an idle or steady loop allocates nothing.
    std::vector<rt::Socket::Wait> waits;
    std::vector<std::shared_ptr<KyConnection>> connecting;
    std::vector<std::shared_ptr<KyConnection>> registered;
    while (!stop_.load(std::memory_order_acquire) || ClosesInFlight()) {
        {
            std::lock_guard lock(connectionsLock_);
            connecting.assign(connecting_.begin(), connecting_.end());
            // Closed connections still draining are stepped with those connecting, also once the pump dropped
            // them.
            connecting.insert(connecting.end(), closing_.begin(), closing_.end());
        }
        Snapshot(registered);
        if (terminating_.load(std::memory_order_acquire) && registered.empty() && connecting.empty()) return;

        bool active = false;
        auto step = [&](const std::shared_ptr<KyConnection>& connection) {
            try {
                active = connection->PollStep() || active;
            } catch (const std::exception& e) {
                Error(fmt::format("KyConnectionManager update exception:\n{}", e.what()));
            }
        };
        for (const auto& connection : connecting) step(connection);
        if (!connecting.empty()) {
            std::lock_guard lock(connectionsLock_);
            std::erase_if(connecting_, [](const auto& c) { return !c->IsConnecting(); });
            std::erase_if(closing_, [](const auto& c) { return !c->IsDraining(); });
        }
        for (const auto& connection : registered) step(connection);
        if (active) {
            connecting.clear();
            registered.clear();
            continue;
        }

        // Nothing moved: wait for a socket to become ready, at most the idle wait.
        waits.clear();
        for (const auto* list : {&connecting, &registered})
            for (const auto& connection : *list)
                if (auto wait = connection->WaitRequest(); wait.handle >= 0) waits.push_back(wait);
        // A closed connection must not be kept alive by the loop while it waits.
        connecting.clear();
        registered.clear();
        rt::Socket::WaitAny(waits, static_cast<int>(options_.idleWait.count()));
    }
}

}  // namespace Kyr::Mobile::Network
