/*
 * Carries framed payloads over one TCP connection with two threads. Each constructor prepares its
 * part and starts the sending thread, which first obtains the client through Establish and then
 * drains the queue that WriteToStream fills. The first ListenForStream starts the reading thread,
 * which waits for that client, collects bytes and lets TakeFrames call the handlers. Both threads
 * stop at closingSocket_ or when connected_ goes false; the destructor joins them before it
 * releases the client.
 */
#include "net/sockets/TCPSocket.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <fmt/format.h>

#include "net/core/NetLog.h"
#include "net/sockets/ThreadScheduling.h"

namespace CobbalEngine::Networking {
namespace {

using Kyr::Mobile::Core::NetLog::Error;

// Length of an idle wait, after which the loops look at the closing flag again.
constexpr int kPollMs = 8;

// Guards client_ and connected_. As all sockets share it, it is released before any sleep or wait
// for readiness.
std::mutex& ConnectionMutex() {
    static std::mutex m;
    return m;
}
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}
std::mutex& ReadMutex() {
    static std::mutex m;
    return m;
}

// Holds plain pointers and owns no socket. SendingLoop adds an entry and the destructor removes
// it, so a pointer found under the lock belongs to a live socket.
struct SocketRegistry {
    std::mutex lock;
    std::vector<TCPSocket*> sockets;  // those whose sending thread has started
    rt::Subscription quitting;
};
SocketRegistry& Registry() {
    static SocketRegistry* registry = new SocketRegistry();  // lives through static teardown
    return *registry;
}

// False on a timeout as well; the callers ignore the result and simply try their operation again.
bool WaitReady(const rt::Socket& socket, bool read, int timeoutMs) {
    rt::Socket::Wait wait{socket.Handle(), read, !read};
    return rt::Socket::WaitAny(std::span(&wait, 1), timeoutMs) > 0 && (read ? wait.readable : wait.writable);
}

}  // namespace

// A bufferSize below 1 becomes 1: reading into an empty buffer returns 0, which ListeningLoop
// takes for the end of the stream.
TCPSocket::TCPSocket(rt::Socket client, int32_t bufferSize) : bufferSize_(std::max(bufferSize, 1)) {
    {
        std::lock_guard lock(ConnectionMutex());
        client_ = std::move(client);
        connected_ = client_.Valid();
    }
    Start(Setup::Ready);
}

// Binding and listening happen on the calling thread, so LocalPort can answer as soon as this
// returns; the accept is left to the sending thread. On failure no sending thread starts and the
// socket stays unconnected.
TCPSocket::TCPSocket(int32_t listeningPort, int32_t bufferSize, const std::string& bindAddress)
    : bufferSize_(std::max(bufferSize, 1)) {
    uint32_t address = 0;
    listening_ = rt::Socket::Create(rt::Socket::Kind::Tcp);
    int error = 0;
    if (!rt::ParseIPv4(bindAddress, address) || listeningPort < 0 || listeningPort > 65535)
        error = EINVAL;
    else if ((error = listening_.Bind(address, static_cast<uint16_t>(listeningPort))) == 0)
        error = listening_.Listen(1);
    if (error != 0) {
        Error(fmt::format("[TCPSocket] Cannot listen on port {}: {}", listeningPort,
                          rt::SocketErrorName(error)));
        listening_.Close();
        return;
    }
    Start(Setup::Accept);
}

// The name is resolved on the calling thread, while the connection itself is made on the sending
// thread, so IsConnected can still be false after this returns.
TCPSocket::TCPSocket(const std::string& address, int32_t port, int32_t bufferSize)
    : bufferSize_(std::max(bufferSize, 1)) {
    rt::HostLookup lookup = rt::ResolveFirstIPv4(address);
    if (lookup.status != rt::HostLookup::Status::Ok || port < 0 || port > 65535) {
        Error(fmt::format("[TCPSocket] Cannot connect to {}:{}", address, port));
        return;
    }
    connectAddress_ = lookup.address;
    connectPort_ = static_cast<uint16_t>(port);
    Start(Setup::Connect);
}

// The order matters. The sending thread may still be adding this socket to the registry, so it is
// joined before the entry is erased, and both threads use client_, so it is closed last. Must not
// run on either of the socket's own threads, which cannot join themselves.
TCPSocket::~TCPSocket() {
    closingSocket_.store(true);
    if (listeningThread_.joinable()) listeningThread_.join();
    if (sendingThread_.joinable()) sendingThread_.join();
    {
        auto& registry = Registry();
        std::lock_guard lock(registry.lock);
        std::erase(registry.sockets, this);
    }
    std::lock_guard lock(ConnectionMutex());
    client_.Close();
}

void TCPSocket::Start(Setup setup) {
    sendingThread_ = ThreadScheduling::StartSocketThread([this, setup] { SendingLoop(setup); });
}

// Runs on the sending thread and returns true only once client_ is connected. The accept and
// connect paths give up when closingSocket_ is set.
bool TCPSocket::Establish(Setup setup) {
    if (setup == Setup::Accept) {
        while (!closingSocket_.load()) {
            int error = 0;
            rt::Socket client = listening_.Accept(error);
            if (client.Valid()) {
                // Covers the listener's close as well, because LocalPort looks at listening_ under
                // the same lock.
                std::lock_guard lock(ConnectionMutex());
                client_ = std::move(client);
                connected_ = true;
                listening_.Close();  // only that one client is accepted
                return true;
            }
            if (error != EAGAIN) {
                Error(fmt::format("[TCPSocket] Accept failed: {}", rt::SocketErrorName(error)));
                return false;
            }
            WaitReady(listening_, true, kPollMs);
        }
        return false;
    }
    if (setup == Setup::Connect) {
        rt::Socket socket = rt::Socket::Create(rt::Socket::Kind::Tcp);
        int rc = socket.Connect(connectAddress_, connectPort_);
        // The connect goes on in the background: the socket turns writable when it has finished,
        // and ConnectResult then tells how.
        while (rc == EINPROGRESS && !closingSocket_.load()) {
            WaitReady(socket, false, kPollMs);
            rc = socket.ConnectResult();
        }
        if (rc != 0) {
            // A connect abandoned by closing leaves rc at EINPROGRESS, which is not logged as a
            // failure.
            if (!closingSocket_.load())
                Error(fmt::format("[TCPSocket] Connect failed: {}", rt::SocketErrorName(rc)));
            return false;
        }
        // Until here the socket was local, so other threads never see a client that is still
        // connecting.
        std::lock_guard lock(ConnectionMutex());
        client_ = std::move(socket);
        connected_ = true;
        return true;
    }
    return IsConnected();
}

bool TCPSocket::IsConnected() const {
    std::lock_guard lock(ConnectionMutex());
    return connected_ && client_.Valid();
}

// The listener goes first, as it is valid only until its client arrives; 0 when there is neither.
uint16_t TCPSocket::LocalPort() const {
    std::lock_guard lock(ConnectionMutex());
    if (listening_.Valid()) return listening_.LocalPort();
    return client_.Valid() ? client_.LocalPort() : 0;
}

// Must not be called from a handler: handlers run under the read lock, which cannot be taken twice
// by one thread. A thread that has ended is still joinable, so later handlers are added without
// starting another.
void TCPSocket::ListenForStream(MessageHandler handler) {
    std::lock_guard lock(ReadMutex());
    handlers_.push_back(std::move(handler));
    if (listeningThread_.joinable()) return;
    // Set before the thread starts, so that a Disconnect in between leaves the closing to
    // ListeningLoop.
    listeningRunning_.store(true);
    listeningThread_ = ThreadScheduling::StartSocketThread([this] { ListeningLoop(); });
}

// Needs no connection yet: payloads wait in the queue, in order, until Establish succeeds.
// SendingLoop adds the header.
void TCPSocket::WriteToStream(std::vector<uint8_t> payload) {
    std::lock_guard lock(WriteMutex());
    queuedMessages_.push_back(std::move(payload));
}

// Joins nothing and returns at once, so a handler may call it. Payloads still queued are not sent,
// and a frame on its way may be cut short.
void TCPSocket::Disconnect() {
    closingSocket_.store(true);
    if (!listeningRunning_.load()) CloseClient();
}

// Only shuts the connection down, as ListeningLoop may be waiting on the handle outside the lock,
// and a closed descriptor number could be given to something else. A second call does nothing.
void TCPSocket::CloseClient() {
    std::lock_guard lock(ConnectionMutex());
    if (!connected_) return;
    connected_ = false;
    // The descriptor itself is released by the destructor, after both threads have stopped.
    client_.Shutdown();
}

std::vector<uint8_t> TCPSocket::AddHeader(std::span<const uint8_t> payload) {
    std::vector<uint8_t> frame(HEADER_BYTES, HEADER_BYTES + 4);
    // A payload of 300 bytes gives 308, or 0x134, written as 34 01 00 00. No limit is applied
    // here, but TakeFrames refuses a frame over 4194304 bytes, so a payload may have at most
    // 4194296.
    auto length = static_cast<uint32_t>(payload.size() + HEADER_LENGTH);
    for (int i = 0; i < 4; ++i) frame.push_back(static_cast<uint8_t>(length >> (8 * i)));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The stated length must equal the size exactly, so a cut frame and one with bytes after it both
// give nullopt. A bare 8-byte header gives an empty payload, which is not nullopt.
std::optional<std::vector<uint8_t>> TCPSocket::RemoveHeader(std::span<const uint8_t> frame) {
    if (frame.size() < static_cast<size_t>(HEADER_LENGTH) ||
        !std::equal(HEADER_BYTES, HEADER_BYTES + 4, frame.begin()))
        return std::nullopt;
    int32_t length = static_cast<int32_t>(uint32_t{frame[4]} | uint32_t{frame[5]} << 8 |
                                          uint32_t{frame[6]} << 16 | uint32_t{frame[7]} << 24);
    if (length != static_cast<int64_t>(frame.size())) return std::nullopt;
    return std::vector<uint8_t>(frame.begin() + HEADER_LENGTH, frame.end());
}

// Send may take only part: if 60 of 100 bytes go, the next try starts at byte 60. The connection
// lock is taken anew for each try, so other sockets get their turn during the pause.
bool TCPSocket::SendAll(std::span<const uint8_t> bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (closingSocket_.load()) return false;
        ssize_t n;
        {
            std::lock_guard lock(ConnectionMutex());
            if (!connected_) return false;
            n = client_.Send(bytes.subspan(sent));
        }
        if (n > 0) {
            sent += static_cast<size_t>(n);
        } else if (n == -EAGAIN) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            Error(fmt::format("[TCPSocket] Send failed: {}", rt::SocketErrorName(static_cast<int>(-n))));
            return false;
        }
    }
    return true;
}

void TCPSocket::SendingLoop(Setup setup) {
    if (!Establish(setup)) return;
    {
        auto& registry = Registry();
        std::lock_guard lock(registry.lock);
        registry.sockets.push_back(this);
    }
    while (IsConnected() && !closingSocket_.load()) {
        std::optional<std::vector<uint8_t>> frame;
        {
            // The frame is taken under the lock but sent outside it, so a slow peer does not block
            // WriteToStream on any socket.
            std::lock_guard lock(WriteMutex());
            if (!queuedMessages_.empty() && !writingInStream_) {
                writingInStream_ = true;
                frame = AddHeader(queuedMessages_.front());
                queuedMessages_.pop_front();
            }
        }
        if (frame) {
            bool ok = SendAll(*frame);
            std::lock_guard lock(WriteMutex());
            writingInStream_ = false;
            // Part of the frame may be out already, and another frame after it would be read as
            // the rest of this one.
            if (!ok) break;
            continue;  // the next payload goes at once; the pause is for an empty queue
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
}

// Advances an offset and erases once at the end. With 30 bytes holding frames of 12 and 10 and the
// start of a third, two payloads are handed over, 22 bytes are removed and 8 stay. On false, the
// frames before the bad one have been delivered.
bool TCPSocket::TakeFrames(std::vector<uint8_t>& inHand, const std::vector<MessageHandler>& handlers) {
    size_t consumed = 0;
    bool ok = true;
    while (inHand.size() - consumed >= static_cast<size_t>(HEADER_LENGTH)) {
        const uint8_t* p = inHand.data() + consumed;
        if (!std::equal(HEADER_BYTES, HEADER_BYTES + 4, p)) {
            Error("Failed to recognize message header : " + std::string(reinterpret_cast<const char*>(p), 4));
            ok = false;
            break;
        }
        int32_t length = static_cast<int32_t>(uint32_t{p[4]} | uint32_t{p[5]} << 8 | uint32_t{p[6]} << 16 |
                                              uint32_t{p[7]} << 24);
        // Checked before waiting for the rest, so a wild length cannot make inHand grow without
        // end, and a length of 0 cannot stall the loop. Exactly 8 is valid: an empty payload.
        if (length < HEADER_LENGTH || length > kMaxFrameLength) {
            Error(fmt::format("[TCPSocket] Frame length {} is outside {} to {}", length, HEADER_LENGTH,
                              kMaxFrameLength));
            ok = false;
            break;
        }
        if (inHand.size() - consumed < static_cast<size_t>(length)) break;
        // Lives for this pass only; a handler must copy what it wants to keep.
        std::vector<uint8_t> payload(p + HEADER_LENGTH, p + length);
        consumed += static_cast<size_t>(length);
        for (auto& handler : handlers) handler(payload, length - HEADER_LENGTH);
    }
    inHand.erase(inHand.begin(), inHand.begin() + static_cast<ptrdiff_t>(consumed));
    return ok;
}

// Whole frames are handed on as they arrive, while an incomplete one stays in inHand for the next
// read.
void TCPSocket::ListeningLoop() {
    std::vector<uint8_t> buffer(static_cast<size_t>(bufferSize_));
    std::vector<uint8_t> inHand;
    // Wait for the client of a socket that is still connecting or accepting.
    while (!IsConnected() && !closingSocket_.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    while (IsConnected() && !closingSocket_.load()) {
        ssize_t n;
        {
            std::lock_guard lock(ConnectionMutex());
            n = client_.Receive(buffer);
        }
        if (n == 0) break;  // the peer ended the stream
        if (n < 0 && n != -EAGAIN) {
            Error(fmt::format("[TCPSocket] Read failed: {}", rt::SocketErrorName(static_cast<int>(-n))));
            break;
        }
        if (n > 0) inHand.insert(inHand.end(), buffer.begin(), buffer.begin() + n);

        bool inStep;
        {
            // Held while the handlers run, so a slow handler delays delivery on every other socket
            // too.
            std::lock_guard lock(ReadMutex());
            inStep = TakeFrames(inHand, handlers_);
        }
        if (!inStep) break;
        // A full buffer suggests that more is waiting, so the next read follows at once. With 1024
        // bytes, a read of 300 or an EAGAIN waits up to 8 ms for new data.
        if (n < static_cast<ssize_t>(buffer.size())) {
            std::unique_lock lock(ConnectionMutex());
            rt::Socket::Wait wait{client_.Handle(), true, false};
            lock.unlock();
            rt::Socket::WaitAny(std::span(&wait, 1), kPollMs);
        }
    }
    // Closes before clearing the flag: a Disconnect that still sees the flag relies on this call,
    // and a later one finds the client already shut down.
    CloseClient();
    listeningRunning_.store(false);
}

std::mutex& TCPSocket::Mutex() {
    return ReadMutex();
}

void TCPSocket::StaticInit(rt::Event<>& applicationQuitting) {
    auto& registry = Registry();
    // Dropping the earlier subscription first means that a repeated call leaves one handler, not
    // two.
    registry.quitting.Reset();  // subscribed once
    registry.quitting = applicationQuitting.Subscribe([] { OnApplicationQuitting(); });
}

// Takes the connection lock inside the registry's through Disconnect, so code holding the
// connection lock must not ask for the registry's. The threads are not joined here; each
// destructor still does that, and finds its entry already gone.
void TCPSocket::OnApplicationQuitting() {
    auto& registry = Registry();
    // Under the registry's lock, so that no socket is destroyed meanwhile.
    std::lock_guard lock(registry.lock);
    for (TCPSocket* socket : registry.sockets) socket->Disconnect();
    registry.sockets.clear();
}

}  // namespace CobbalEngine::Networking
