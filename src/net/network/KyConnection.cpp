/*
 * Drives one non-blocking TCP socket, whether outgoing, listening or accepted, through its life.
 * The poll side asks WaitRequest what to wait for and calls PollStep, which finishes connects,
 * accepts, reads frames, flushes the send queue or drains a closing link, depending on the state
 * flags. Receive cuts the bytes into frames, lets the registered handlers decode them and queues
 * the messages at the manager. SendMessage frames on the caller's thread and queues under
 * sendingLock_ what the socket does not take. Callbacks of messages that fail under that lock are
 * stored and run later by RunSendingFailedCallbacks.
 */
#include "net/network/KyConnection.h"

#include <sys/socket.h>
#include <algorithm>
#include <cerrno>

#include <fmt/format.h>

#include "net/core/NetLog.h"
#include "net/network/KyConnectionManager.h"

namespace Kyr::Mobile::Network {
namespace {

using Core::NetLog::Error;
using Core::NetLog::Info;

std::atomic<int32_t> s_lastConnectionId{0};

constexpr size_t kReceiveChunk = 64u << 10;

}  // namespace

KyConnection::KyConnection(KyConnectionManager& manager, rt::Socket socket, Options options)
    : manager_(manager),
      id_(s_lastConnectionId.fetch_add(1) + 1),
      options_(options),
      socket_(std::move(socket)),
      assembler_(options.maxFrameLength) {}

KyConnection::~KyConnection() = default;

// Returns a connection even when the attempt fails; the outcome is told through the callbacks.
// Either can run before this call returns, so a callback has to use the connection it is given,
// not the caller's still unset result.
std::shared_ptr<KyConnection> KyConnection::Connect(KyConnectionManager& manager, const std::string& host,
                                                    int32_t port, ConnectedCallback onConnected,
                                                    ConnectionFailedCallback onFailed, Options options) {
    // Owned by a shared_ptr from the start, because FailConnect calls shared_from_this.
    std::shared_ptr<KyConnection> connection(new KyConnection(manager, rt::Socket(), options));
    connection->onConnected_ = std::move(onConnected);
    connection->onConnectionFailed_ = std::move(onFailed);

    rt::HostLookup lookup = rt::ResolveFirstIPv4(host);
    if (lookup.status == rt::HostLookup::Status::Failed) {
        Error("[KyConnection] " + lookup.error);
        connection->FailConnect("CouldntResolveHost");
        return connection;
    }
    if (lookup.status == rt::HostLookup::Status::NoIPv4) {
        connection->FailConnect("ipHostInfoAddressesIsEmpty");
        return connection;
    }
    // Checked before the cast to uint16_t below, which would turn 65616 into port 80.
    if (port < 0 || port > 65535) {
        Error(fmt::format("[KyConnection] Port {} is outside 0 to 65535", port));
        connection->FailConnect(rt::SocketErrorName(EINVAL));
        return connection;
    }
    int error = 0;
    connection->socket_ = rt::Socket::Create(rt::Socket::Kind::Tcp, &error);
    if (!connection->socket_.Valid()) {
        connection->FailConnect(rt::SocketErrorName(error));
        return connection;
    }
    int rc = connection->socket_.Connect(lookup.address, static_cast<uint16_t>(port));
    if (rc == 0) {
        connection->connected_.store(true, std::memory_order_release);
        if (connection->onConnected_) connection->onConnected_(connection);
    } else if (rc == EINPROGRESS) {
        // Set before the manager gets the connection, because PollStep and WaitRequest choose
        // their branch by the state flags.
        connection->connecting_.store(true, std::memory_order_release);
        manager.AddConnecting(connection);
    } else {
        connection->FailConnect(rt::SocketErrorName(rc));
    }
    return connection;
}

std::shared_ptr<KyConnection> KyConnection::Listen(KyConnectionManager& manager, int32_t port,
                                                   ConnectedCallback onAccepted, Options options,
                                                   const std::string& bindAddress, int& error) {
    uint32_t address = 0;
    // Port 0 passes; by socket convention the system then picks a free port. A failure in this
    // method gives null and an errno value in error, with no callback.
    if (port < 0 || port > 65535 || !rt::ParseIPv4(bindAddress, address)) {
        error = EINVAL;
        return nullptr;
    }
    rt::Socket socket = rt::Socket::Create(rt::Socket::Kind::Tcp, &error);
    if (!socket.Valid()) return nullptr;
    if ((error = socket.Bind(address, static_cast<uint16_t>(port))) != 0) return nullptr;
    if ((error = socket.Listen(100)) != 0) return nullptr;
    std::shared_ptr<KyConnection> listener(new KyConnection(manager, std::move(socket), options));
    listener->listener_ = true;
    listener->onConnected_ = std::move(onAccepted);
    return listener;
}

std::shared_ptr<KyConnection> KyConnection::FromAccepted(KyConnectionManager& manager, rt::Socket socket,
                                                         Options options) {
    std::shared_ptr<KyConnection> connection(new KyConnection(manager, std::move(socket), options));
    connection->connected_.store(true, std::memory_order_release);
    return connection;
}

void KyConnection::FailConnect(std::string_view error) {
    connecting_.store(false, std::memory_order_release);
    if (onConnectionFailed_) onConnectionFailed_(shared_from_this(), error);
}

void KyConnection::RegisterIncomingMessageBufferHandler(MessageBufferHandler handler) {
    std::lock_guard lock(handlersLock_);
    // A changed copy replaces the list and the old vector is left alone, so Receive can walk its
    // snapshot without the lock while handlers are added or removed. Registering a handler twice
    // makes it run twice per frame.
    auto next = std::make_shared<std::vector<MessageBufferHandler>>(
        handlers_ ? *handlers_ : std::vector<MessageBufferHandler>{});
    next->push_back(handler);
    handlers_ = std::move(next);
}

void KyConnection::UnregisterIncomingMessageBufferHandler(MessageBufferHandler handler) {
    std::lock_guard lock(handlersLock_);
    if (!handlers_) return;
    // Of duplicates the latest goes. With {A, B, A}, removing A finds the last entry: its distance
    // to rend is 3, minus 1 gives index 2, and {A, B} remains.
    auto last = std::find(handlers_->rbegin(), handlers_->rend(), handler);
    if (last == handlers_->rend()) return;
    auto next = std::make_shared<std::vector<MessageBufferHandler>>(*handlers_);
    next->erase(next->begin() + (std::distance(last, handlers_->rend()) - 1));
    handlers_ = std::move(next);
}

std::shared_ptr<const std::vector<KyConnection::MessageBufferHandler>> KyConnection::Handlers() const {
    std::lock_guard lock(handlersLock_);
    return handlers_;
}

void KyConnection::SendMessage(const Core::KyMessage& message, FailureCallback onFailure) {
    if (listener_ || !IsConnected()) {
        // The one failure whose callback runs directly on the caller's thread, before sendingLock_
        // is taken; the others wait for RunSendingFailedCallbacks.
        sendingFailed_.Raise(SendFailure{message.GetUShortMsgType(), message.MessageName(), "NotConnected"});
        if (onFailure) onFailure();
        return;
    }
    std::lock_guard lock(sendingLock_);
    // Framed now, on the caller's thread, so that a cap error reaches the caller and the queue holds bytes.
    message.Serialize(writer_);
    // A view into writer_, which the next Serialize reuses; the lock has to be held until the
    // frame is sent or copied.
    auto frame = writer_.Data();
    size_t sent = 0;
    // Writing directly past a non-empty queue would put this frame ahead of older ones, or inside
    // a half-sent one.
    if (sendQueue_.empty()) {
        // Nothing in flight: write straight from the writer; only what the socket does not take is copied.
        ssize_t n = socket_.Send(frame);
        // An error leaves sent at 0, so the whole frame is queued, and FlushLocked below tries
        // again and reports an error that lasts. Of a 1000-byte frame with 600 taken, the last 400
        // are queued.
        if (n >= 0) sent = static_cast<size_t>(n);
        if (sent == frame.size()) return;
    }
    const size_t rest = frame.size() - sent;
    const size_t queued = queuedSendBytes_.load(std::memory_order_relaxed);
    // Counts unsent bytes only: with a cap of 1000 and 900 queued, 100 more fit and 101 close the
    // connection.
    if (queued + rest > options_.maxQueuedSendBytes) {
        Error(fmt::format(
            "[KyConnection] The send queue of connection {} would hold {} bytes, more than its cap "
            "of {}; closing the connection",
            id_, queued + rest, options_.maxQueuedSendBytes));
        FailLocked(Outgoing{{}, message.GetUShortMsgType(), message.MessageName(), std::move(onFailure)},
                   "SendQueueFull");
        FailQueueLocked("SendQueueFull");
        Disconnect();
        return;
    }
    sendQueue_.push_back(
        Outgoing{std::vector<uint8_t>(frame.begin() + static_cast<ptrdiff_t>(sent), frame.end()),
                 message.GetUShortMsgType(), message.MessageName(), std::move(onFailure)});
    // Stored before the flush, which subtracts what it sends; the other way round the unsigned
    // counter could wrap.
    queuedSendBytes_.store(queued + rest, std::memory_order_release);
    FlushLocked();
}

// Needs sendingLock_. Sends from the head until the queue is empty or the socket is full;
// headSent_ remembers how far the head got, so the next poll goes on at that byte.
void KyConnection::FlushLocked() {
    while (!sendQueue_.empty()) {
        Outgoing& head = sendQueue_.front();
        ssize_t sent = socket_.Send(std::span<const uint8_t>(head.frame).subspan(headSent_));
        if (sent == -EAGAIN) break;
        if (sent >= 0) {
            headSent_ += static_cast<size_t>(sent);
            queuedSendBytes_.fetch_sub(static_cast<size_t>(sent), std::memory_order_acq_rel);
            if (headSent_ < head.frame.size()) continue;  // a partial write: the rest goes next
        } else {
            // The socket is broken; this message is lost, the next ones are still tried and reported.
            connected_.store(false, std::memory_order_release);
            // Takes off the part not sent: a 400-byte frame that failed after 150 bytes leaves 250
            // to subtract.
            queuedSendBytes_.fetch_sub(head.frame.size() - headSent_, std::memory_order_acq_rel);
            Outgoing failed = std::move(head);
            sendQueue_.pop_front();
            headSent_ = 0;
            FailLocked(std::move(failed), rt::SocketErrorName(static_cast<int>(-sent)));
            continue;
        }
        sendQueue_.pop_front();
        headSent_ = 0;
    }
    pendingSends_.store(!sendQueue_.empty(), std::memory_order_release);
}

// Needs sendingLock_. The event is raised at once, but the callback is only stored: run here, one
// that sends again would come back for a lock already held.
void KyConnection::FailLocked(Outgoing item, std::string_view error) {
    sendingFailed_.Raise(SendFailure{item.msgType, item.messageName, std::string(error)});
    if (!item.onFailure) return;
    std::lock_guard lock(failedCallbacksLock_);
    failedCallbacks_.push_back(std::move(item.onFailure));
}

void KyConnection::FailQueueLocked(std::string_view error) {
    while (!sendQueue_.empty()) {
        Outgoing item = std::move(sendQueue_.front());
        sendQueue_.pop_front();
        headSent_ = 0;
        FailLocked(std::move(item), error);
    }
    queuedSendBytes_.store(0, std::memory_order_release);
    pendingSends_.store(false, std::memory_order_release);
}

void KyConnection::AbandonSends(std::string_view error) {
    std::lock_guard lock(sendingLock_);
    FailQueueLocked(error);
}

void KyConnection::RunSendingFailedCallbacks() {
    std::vector<FailureCallback> callbacks;
    {
        std::lock_guard lock(failedCallbacksLock_);
        // Swapped out so the callbacks run without a lock and may send again; failures stored
        // meanwhile wait for the next call.
        callbacks.swap(failedCallbacks_);
    }
    for (auto& callback : callbacks) callback();
}

bool KyConnection::IsDataAvailable() const {
    return socket_.Valid() && socket_.BytesAvailable() > 0;
}

void KyConnection::Disconnect() {
    // The exchange lets one caller through, so the socket is shut down once even if two threads
    // disconnect together. An attempt still connecting is left alone.
    if (!connected_.exchange(false, std::memory_order_acq_rel)) return;
    int error = socket_.Shutdown();
    if (error != 0) Error(fmt::format("Socket shudwown exception caught!\n{}", rt::SocketErrorName(error)));
    Info("Socket disconnected");
}

std::chrono::steady_clock::time_point KyConnection::Now() const {
    return options_.now ? options_.now() : std::chrono::steady_clock::now();
}

void KyConnection::CloseForProtocolError(const std::string& why) {
    Error(why);
    Disconnect();
}

// Runs on each poll of an open link, also when nothing was read, so a peer that goes silent in
// mid-frame is still noticed.
void KyConnection::CheckIncompleteFrame() {
    const size_t buffered = incompleteFrameBytes_.load(std::memory_order_acquire);
    if (buffered == 0 || !IsConnected()) return;
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Now() - frameStarted_);
    if (waited < options_.incompleteFrameTimeout) return;
    CloseForProtocolError(
        fmt::format("[KyConnection] A frame from connection {} stayed incomplete for {} ms "
                    "({} bytes received); closing the connection",
                    id_, waited.count(), buffered));
}

void KyConnection::MarkUnregistered() {
    auto deadline = Now() + options_.closeTimeout;
    // Stored before the flag, whose release store publishes it. Nothing closes here: PollStep
    // first sends what is queued, up to this deadline.
    closeDeadline_.store(deadline.time_since_epoch().count(), std::memory_order_relaxed);
    unregistered_.store(true, std::memory_order_release);
}

rt::Socket::Wait KyConnection::WaitRequest() const {
    rt::Socket::Wait wait;
    if (!socket_.Valid()) return wait;
    if (listener_) {
        wait.wantRead = !IsUnregistered();
    } else if (IsDraining()) {
        wait.wantRead = true;
    } else if (IsConnecting()) {
        wait.wantWrite = true;
    } else if (IsConnected()) {
        auto handlers = Handlers();
        // Without handlers Receive leaves the bytes in the socket, and asking for read would wake
        // the poll again and again.
        wait.wantRead = handlers && !handlers->empty();
        wait.wantWrite = HasPendingSends();
    }
    if (wait.wantRead || wait.wantWrite) wait.handle = socket_.Handle();
    return wait;
}

bool KyConnection::PollStep() {
    if (listener_) return IsUnregistered() ? false : PollAccept();
    if (IsDraining()) return Drain();
    if (IsConnecting()) return PollConnect();

    bool active = IsConnected() && Receive();
    CheckIncompleteFrame();
    if (HasPendingSends()) {
        std::lock_guard lock(sendingLock_);
        FlushLocked();
    }
    if (IsUnregistered() && IsConnected()) {
        bool drained;
        {
            std::lock_guard lock(sendingLock_);
            auto now = Now().time_since_epoch().count();
            // Once the deadline passes, the remaining messages fail with ETIMEDOUT, which empties
            // the queue and lets the close go ahead.
            if (!sendQueue_.empty() && now >= closeDeadline_.load(std::memory_order_relaxed))
                FailQueueLocked(rt::SocketErrorName(ETIMEDOUT));
            drained = sendQueue_.empty();
        }
        if (drained) CloseGracefully();
    }
    return active;
}

void KyConnection::CloseGracefully() {
    // Closing a socket that still holds unread bytes resets the link, and a peer that is still sending then
    // fails its send and may drop what it had not read yet, the leave message with it. So only the sending
    // side ends here; the bytes that still arrive are read and dropped until the peer ends its side.
    if (::shutdown(socket_.Handle(), SHUT_WR) != 0) {
        Disconnect();
        return;
    }
    drainDeadline_ = Now() + options_.drainTimeout;
    draining_.store(true, std::memory_order_release);
    manager_.AddClosing(shared_from_this());
    // Cleared last: draining_ is already set, so there is no moment in which the connection looks
    // neither open nor closing.
    connected_.store(false, std::memory_order_release);
    Info("Socket disconnected");
}

bool KyConnection::Drain() {
    uint8_t scratch[16384];
    ssize_t received = socket_.Receive(scratch);
    const bool more = received > 0 || received == -EINTR;
    if (more && Now() < drainDeadline_) return true;
    if (received == -EAGAIN && Now() < drainDeadline_) return false;
    // End of stream, a socket error or the time limit: nothing more is waited for.
    socket_.Shutdown();  // the link is over either way; a peer that reset it already leaves nothing to end
    draining_.store(false, std::memory_order_release);
    return true;
}

bool KyConnection::PollConnect() {
    int result = socket_.ConnectResult();
    if (result == EINPROGRESS) return false;
    if (result != 0) {
        FailConnect(rt::SocketErrorName(result));
        return true;
    }
    // Set before connecting_ is cleared, so another thread does not find both flags false on a
    // connect that worked.
    connected_.store(true, std::memory_order_release);
    connecting_.store(false, std::memory_order_release);
    if (onConnected_) onConnected_(shared_from_this());
    return true;
}

bool KyConnection::PollAccept() {
    bool accepted = false;
    for (;;) {
        int error = 0;
        // Takes all waiting connections in one poll; EAGAIN is the normal end, and another error
        // is logged and ends the loop too.
        rt::Socket socket = socket_.Accept(error);
        if (!socket.Valid()) {
            if (error != EAGAIN)
                Error(fmt::format("[KyConnection] Accept failed: {}", rt::SocketErrorName(error)));
            return accepted;
        }
        accepted = true;
        auto connection = manager_.RegisterSocket(std::move(socket));
        if (onConnected_) onConnected_(connection);
    }
}

bool KyConnection::Receive() {
    auto handlers = Handlers();
    if (!handlers || handlers->empty())
        return false;  // bytes wait in the socket until someone can decode them

    std::span<uint8_t> room = assembler_.PrepareWrite(kReceiveChunk);
    ssize_t received = socket_.Receive(room);
    if (received <= 0) {
        assembler_.Commit(0);
        if (received == -EAGAIN) return false;
        if (received == 0) {
            Info(fmt::format("[KyConnection] Connection {} was closed by the peer", id_));
        } else {
            Error("Socket read error: " + rt::SocketErrorName(static_cast<int>(-received)));
        }
        connected_.store(false, std::memory_order_release);
        return false;
    }
    assembler_.Commit(static_cast<size_t>(received));
    bool completed = false;
    // completed turns true after the first frame is popped, also for one dropped below, because
    // continue runs the loop's step.
    for (;; completed = true) {
        std::span<const uint8_t> body;
        Core::KyFrameAssembler::Next next = assembler_.Pop(body);
        if (next == Core::KyFrameAssembler::Next::NeedMore) break;
        if (next == Core::KyFrameAssembler::Next::BadLength) {
            CloseForProtocolError(
                fmt::format("[KyConnection] Frame length {} from connection {} is outside 1 to {}; closing "
                            "the connection",
                            assembler_.BadLengthValue(), id_, assembler_.MaxFrameLength()));
            return true;
        }
        // Length 0 already ended as BadLength, so this catches bodies of one byte.
        if (body.size() < 2) {
            Error(fmt::format(
                "[KyConnection] Dropped a frame of {} byte from connection {}: too short for a type id",
                body.size(), id_));
            continue;
        }
        for (MessageBufferHandler handler : *handlers) {
            // Reset for each handler, as the one before may have read part of the body. An empty
            // result means the handler produced no message; the loop goes on to the next handler
            // after a hit as well.
            reader_.SetBuffer(body);
            Core::DecodedMessage decoded = handler(reader_);
            if (!decoded) continue;
            if (!decoded.result) {
                Error(fmt::format("[KyConnection] Dropped {} 0x{:04X} from connection {}: {}",
                                  decoded.message->MessageName(), decoded.message->GetUShortMsgType(), id_,
                                  decoded.result.ToString()));
                continue;
            }
            decoded.message->ConnectionId = id_;
            if (!manager_.EnqueueMessage(std::move(decoded.message), body.size())) {
                CloseForProtocolError(fmt::format(
                    "[KyConnection] The incoming queue is over its cap of {} messages or {} bytes; closing "
                    "connection {}",
                    manager_.GetOptions().maxIncomingMessages, manager_.GetOptions().maxIncomingBytes, id_));
                return true;
            }
        }
    }
    // The time limit runs from a frame's first byte: the bytes left over belong to a frame that began in
    // this read when one completed before them.
    const size_t buffered = assembler_.Buffered();
    // A frame still incomplete after a further read keeps its start time; restarting it at each
    // read would let slowly arriving bytes put off the time limit for ever.
    if (buffered > 0 && (completed || incompleteFrameBytes_.load(std::memory_order_relaxed) == 0))
        frameStarted_ = Now();
    incompleteFrameBytes_.store(buffered, std::memory_order_release);
    // A read that filled the room may have left more in the socket, so true reports that another
    // step is worthwhile.
    return static_cast<size_t>(received) == room.size();
}

}  // namespace Kyr::Mobile::Network
