// Owns a set of connections by id, polls all of them on one background thread, and hands everything that
// happened (connects, connect failures, decoded messages, failed sends, lost and closed connections) to the
// main thread through UpdateOnMainThread, which its owner calls once per frame.
//
// Order within one pump: connect results, then the messages in the order their frames completed, then per
// connection the failure callbacks of its sends and, for a connection that has gone, its disconnect report.
// A message decoded before its connection was lost is dispatched before the loss is reported.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Event.h"
#include "net/network/KyConnection.h"
#include "net/shared/UlmMessageEnums.h"

namespace Kyr::Mobile::Network {

class KyConnectionManager {
public:
    using DisconnectReason = Ulm::UlmMessageEnums::DisconnectReason;

    struct Options {
        KyConnection::Options connection;
        // How long the background loop waits for bytes when none arrived in its last pass.
        std::chrono::milliseconds idleWait{5};
        // Decoded messages waiting for the pump (counted with the bytes of their frames). A main thread that
        // stops pumping would otherwise let them grow without end; the connection whose message goes past
        // a cap is closed as a protocol error.
        size_t maxIncomingMessages = 65536;
        size_t maxIncomingBytes = 32u << 20;
    };

    // Starts the background loop at once.
    KyConnectionManager();
    explicit KyConnectionManager(Options options);
    // Stops the loop and releases every connection (their sockets close with them).
    ~KyConnectionManager();
    KyConnectionManager(const KyConnectionManager&) = delete;
    KyConnectionManager& operator=(const KyConnectionManager&) = delete;

    // Creates an outgoing connection; its host lookup blocks this thread. The connection is registered on the
    // pump after its connect succeeds, but its id is final now: register its factories and its send-failure
    // subscriber at once. A failure is reported as OnDisconnectedCallback (id, ConnectionFailed).
    std::shared_ptr<KyConnection> ConnectTo(const std::string& host, int32_t port);
    // A registered listener; each accepted socket becomes a registered connection handed to onAccepted on
    // the background loop. Empty when the port cannot be bound (logged).
    std::shared_ptr<KyConnection> ListenForConnections(int32_t port,
                                                       KyConnection::ConnectedCallback onAccepted,
                                                       const std::string& bindAddress = "0.0.0.0");
    // Adds it under its id unless the manager is terminating; an id already present stays as it was.
    void RegisterConnection(std::shared_ptr<KyConnection> connection);
    std::shared_ptr<KyConnection> RegisterSocket(rt::Socket accepted);
    // The connections' receive path; false (the message dropped) when the queue would go past a cap.
    bool EnqueueMessage(std::unique_ptr<Core::KyMessage> message, size_t frameBytes);

    // Sends on that connection; with no registered connection of that id, logs the error and calls the
    // failure callback at once. Throws std::out_of_range when a field breaks its cap.
    void SendMessage(int32_t connectionId, const Core::KyMessage& message,
                     KyConnection::FailureCallback onFailure = {});
    bool IsConnected(int32_t connectionId) const;
    std::shared_ptr<KyConnection> GetConnection(int32_t connectionId) const;

    // Closes with reason Intended or Heartbeat, sending the leave message (if any) first.
    void IntendedClose(int32_t connectionId, const Core::KyMessage* leaveMessage = nullptr);
    void HeartbeatMissedClose(int32_t connectionId, const Core::KyMessage* leaveMessage = nullptr);
    // The peer announced that it closes: close with its reason and no leave message.
    void OnClosedMessageReceived(int32_t connectionId, DisconnectReason reason);
    // No connection is registered afterwards; every registered one closes with reason Intended.
    void OnApplicationQuit();

    // The per-frame pump; main thread.
    void UpdateOnMainThread();

    // Main thread: raised from the pump.
    rt::Event<KyConnection&> OnConnectedCallback;
    rt::Event<int32_t, DisconnectReason> OnDisconnectedCallback;

    size_t ConnectionCount() const;
    const Options& GetOptions() const { return options_; }

private:
    friend class KyConnection;

    void Close(int32_t connectionId, const Core::KyMessage* leaveMessage, DisconnectReason reason);
    void QueueMainThread(std::function<void()> callback);
    void AddConnecting(std::shared_ptr<KyConnection> connection);
    void AddClosing(std::shared_ptr<KyConnection> connection);
    void BackgroundLoop();
    // Once stopping: true while a close begun before is still sending its last messages or draining, until
    // the linger deadline.
    bool ClosesInFlight() const;
    std::vector<std::shared_ptr<KyConnection>> Snapshot() const;
    void Snapshot(std::vector<std::shared_ptr<KyConnection>>& out) const;
    void Pump(std::vector<std::function<void()>>& callbacks,
              std::vector<std::shared_ptr<KyConnection>>& connections, std::vector<char>& gone,
              std::vector<std::unique_ptr<Core::KyMessage>>& messages);
    void PumpNested();

    Options options_;
    std::atomic<bool> terminating_{false};
    std::atomic<bool> stop_{false};
    std::chrono::steady_clock::time_point lingerUntil_;  // set before stop_

    mutable std::mutex connectionsLock_;
    std::map<int32_t, std::shared_ptr<KyConnection>> connections_;
    std::vector<std::shared_ptr<KyConnection>> connecting_;  // polled until their connect completes
    std::vector<std::shared_ptr<KyConnection>> closing_;     // polled until their drain ends

    // Swapped with the pump's list each frame: as vectors both keep their capacity (a deque gives its blocks
    // back when cleared, and the receive thread would allocate them again).
    std::mutex messagesLock_;
    std::vector<std::unique_ptr<Core::KyMessage>> incoming_;
    size_t incomingBytes_ = 0;

    std::mutex callbacksLock_;
    std::vector<std::function<void()>> connectionCallbacks_;

    std::mutex reasonsLock_;
    std::map<int32_t, DisconnectReason> disconnectionReasons_;

    // The pump's lists (main thread).
    bool pumping_ = false;
    std::vector<std::function<void()>> pumpCallbacks_;
    std::vector<std::shared_ptr<KyConnection>> pumpConnections_;
    std::vector<char> pumpGone_;
    std::vector<std::unique_ptr<Core::KyMessage>> pumpMessages_;

    std::thread updateTask_;
};

}  // namespace Kyr::Mobile::Network
