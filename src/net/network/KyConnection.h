// One TCP connection of the protocol. It connects to a host by name or address (first IPv4 address), or
// listens on a port and turns each accepted socket into a connection of its own; it reassembles the frames
// that arrive, decodes each through the family factories registered on it and hands the messages that
// decoded whole to its manager; it sends frames one at a time in the order of the SendMessage calls,
// finishing partial writes, and queues the others meanwhile. What a peer can make it hold is bounded: the
// send queue by a byte cap, a frame by its maximum length and by the time it may stay incomplete, the
// decoded messages by the manager's caps; past any of them the connection is closed with an error line.
//
// Threads: the manager's background loop is the only one that receives, polls and shuts the socket down;
// SendMessage may be called from any thread; everything a send touches is guarded by the sending lock.
// Connect results and failed sends are reported through callbacks and events as documented below.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "net/Socket.h"
#include "net/core/KyBinaryReader.h"
#include "net/core/KyBinaryWriter.h"
#include "net/core/KyFrameAssembler.h"
#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Network {

class KyConnectionManager;

class KyConnection : public std::enable_shared_from_this<KyConnection> {
public:
    using ConnectedCallback = std::function<void(const std::shared_ptr<KyConnection>&)>;
    using ConnectionFailedCallback =
        std::function<void(const std::shared_ptr<KyConnection>&, std::string_view error)>;
    // A family factory (Core::KyMessageFactory<...>::HandleBuffer).
    using MessageBufferHandler = Core::DecodedMessage (*)(Core::KyBinaryReader&);
    using FailureCallback = std::function<void()>;

    struct SendFailure {
        uint16_t msgType = 0;
        std::string_view messageName;  // static text of the message class
        std::string error;             // "NotConnected" or the socket error's name
    };

    // The connection's clock (steady time); empty reads std::chrono::steady_clock. Called from any thread.
    using NowFunction = std::function<std::chrono::steady_clock::time_point()>;

    struct Options {
        uint32_t maxFrameLength = Core::KyFrameAssembler::kDefaultMaxFrameLength;
        // How long a closing connection may wait for its queued sends before they are given up.
        std::chrono::milliseconds closeTimeout{5000};
        // How long a closed connection goes on reading, after its last send, for the peer to end its side.
        std::chrono::milliseconds drainTimeout{500};
        // Frame bytes waiting to be sent. A peer that stops reading would otherwise grow the queue without
        // end: a send past the cap closes the connection as a protocol error and fails every queued send.
        size_t maxQueuedSendBytes = 32u << 20;
        // How long a frame may stay incomplete from its first byte; past it the connection is closed (a
        // peer that announces a frame and then goes silent would otherwise hold it open for ever).
        std::chrono::milliseconds incompleteFrameTimeout{60000};
        NowFunction now;
    };

    ~KyConnection();
    KyConnection(const KyConnection&) = delete;
    KyConnection& operator=(const KyConnection&) = delete;

    // An outgoing connection: resolves the host (blocking) and starts a non-blocking connect. Resolution
    // failures call onFailed at once, on this thread ("CouldntResolveHost", "ipHostInfoAddressesIsEmpty").
    static std::shared_ptr<KyConnection> Connect(KyConnectionManager& manager, const std::string& host,
                                                 int32_t port, ConnectedCallback onConnected,
                                                 ConnectionFailedCallback onFailed, Options options);
    // A listener on the port; onAccepted runs on the manager's background loop with each new connection,
    // already registered. Errors of binding or listening are returned in `error` and give an empty pointer.
    static std::shared_ptr<KyConnection> Listen(KyConnectionManager& manager, int32_t port,
                                                ConnectedCallback onAccepted, Options options,
                                                const std::string& bindAddress, int& error);
    // Wraps a socket accepted by a listener; connected from the start.
    static std::shared_ptr<KyConnection> FromAccepted(KyConnectionManager& manager, rt::Socket socket,
                                                      Options options);

    int32_t ConnectionId() const { return id_; }
    bool IsConnected() const { return connected_.load(std::memory_order_acquire); }
    bool IsListenerSocket() const { return listener_; }
    bool IsUnregistered() const { return unregistered_.load(std::memory_order_acquire); }
    // The local port of the socket (the one a listener on port 0 was given); 0 without a socket.
    uint16_t LocalPort() const { return socket_.Valid() ? socket_.LocalPort() : 0; }

    // Adds a factory at the end of the list, or removes its last registration. Any thread.
    void RegisterIncomingMessageBufferHandler(MessageBufferHandler handler);
    void UnregisterIncomingMessageBufferHandler(MessageBufferHandler handler);

    // Raised on the thread that noticed the failure: the sending thread for "NotConnected" and for errors
    // that the socket reports at once, the background loop (under the sending lock) for errors of a send
    // that went on. Any thread may subscribe.
    Core::ConcurrentEvent<const SendFailure&>& MessageSendingFailed() { return sendingFailed_; }

    // Frames the message now and sends it after those already queued. Not connected: MessageSendingFailed
    // with "NotConnected" and the failure callback at once, on this thread. A send that fails later raises
    // MessageSendingFailed and queues the failure callback for the manager's pump; the queue goes on with
    // the next message. A send that would take the queue past maxQueuedSendBytes closes the connection:
    // it and every queued send fail with "SendQueueFull" (callbacks on the pump). Throws std::out_of_range,
    // sending nothing, when a field breaks its cap.
    void SendMessage(const Core::KyMessage& message, FailureCallback onFailure = {});

    // True when the socket has at least one byte ready to read.
    bool IsDataAvailable() const;
    // Shuts the socket down in both directions; it then counts as disconnected. The descriptor itself is
    // released with the connection, so no other thread can ever see it reused.
    void Disconnect();

    // Manager's side.
    // One step of connecting, accepting, receiving, sending and closing; true when it moved bytes or more
    // may be waiting. Background loop only.
    bool PollStep();
    // What the background loop should wait for.
    rt::Socket::Wait WaitRequest() const;
    bool IsConnecting() const { return connecting_.load(std::memory_order_acquire); }
    // Closed, but still reading and discarding what arrives until the peer ends its side or the drain
    // timeout passes. It no longer counts as connected meanwhile.
    bool IsDraining() const { return draining_.load(std::memory_order_acquire); }
    // Marks the connection closing: once its queued sends are out (or the close timeout passed) it ends its
    // sending side and drains.
    void MarkUnregistered();
    // Runs the failure callbacks of sends that failed in the background, oldest first. Main thread.
    void RunSendingFailedCallbacks();
    // Gives up every queued send of a connection that has gone: each is reported as failed.
    void AbandonSends(std::string_view error);
    // Frame bytes queued for sending; bytes received of a frame not yet complete. Any thread.
    size_t QueuedSendBytes() const { return queuedSendBytes_.load(std::memory_order_acquire); }
    size_t IncompleteFrameBytes() const { return incompleteFrameBytes_.load(std::memory_order_acquire); }

private:
    struct Outgoing {
        std::vector<uint8_t> frame;
        uint16_t msgType;
        std::string_view messageName;
        FailureCallback onFailure;
    };

    KyConnection(KyConnectionManager& manager, rt::Socket socket, Options options);

    void FailConnect(std::string_view error);
    // Under the sending lock: raises MessageSendingFailed for the message, then queues its callback for the
    // pump, so that the event of a failed send always comes before its callback and neither can be lost.
    void FailLocked(Outgoing item, std::string_view error);
    void FailQueueLocked(std::string_view error);
    bool PollConnect();
    bool PollAccept();
    bool Receive();
    void DispatchFrame(std::span<const uint8_t> body);
    // Writes as much of the queue as the socket takes.
    void FlushLocked();
    bool HasPendingSends() const { return pendingSends_.load(std::memory_order_acquire); }
    std::chrono::steady_clock::time_point Now() const;
    // Closes the connection for what the peer did: one error line, then every queued send fails.
    void CloseForProtocolError(const std::string& why);
    // Background loop: closes the connection when its current frame has been incomplete for too long.
    void CheckIncompleteFrame();
    // Background loop: the close of a connection whose sends are out, and its drain steps.
    void CloseGracefully();
    bool Drain();

    KyConnectionManager& manager_;
    const int32_t id_;
    const Options options_;
    rt::Socket socket_;
    bool listener_ = false;
    std::atomic<bool> connected_{false};
    std::atomic<bool> connecting_{false};
    std::atomic<bool> unregistered_{false};
    std::atomic<std::chrono::steady_clock::rep> closeDeadline_{0};
    std::atomic<bool> draining_{false};
    std::chrono::steady_clock::time_point drainDeadline_;  // background loop only

    ConnectedCallback onConnected_;
    ConnectionFailedCallback onConnectionFailed_;

    // Replaced whole under handlersLock_, so the receive path always sees a complete list.
    std::shared_ptr<const std::vector<MessageBufferHandler>> Handlers() const;
    mutable std::mutex handlersLock_;
    std::shared_ptr<const std::vector<MessageBufferHandler>> handlers_;
    Core::ConcurrentEvent<const SendFailure&> sendingFailed_;

    // Receive side: background loop only.
    Core::KyFrameAssembler assembler_;
    Core::KyBinaryReader reader_;
    std::chrono::steady_clock::time_point frameStarted_;  // of the incomplete frame, when there is one
    std::atomic<size_t> incompleteFrameBytes_{0};

    // Send side: under sendingLock_, which is re-entrant because MessageSendingFailed is raised under it
    // and a subscriber may send again.
    mutable std::recursive_mutex sendingLock_;
    Core::KyBinaryWriter writer_;
    std::deque<Outgoing> sendQueue_;
    size_t headSent_ = 0;                     // bytes of the oldest queued frame already written
    std::atomic<size_t> queuedSendBytes_{0};  // unsent bytes of the queue
    std::atomic<bool> pendingSends_{false};

    std::mutex failedCallbacksLock_;
    std::vector<FailureCallback> failedCallbacks_;
};

}  // namespace Kyr::Mobile::Network
