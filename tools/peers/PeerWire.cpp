/*
 * Carries length-prefixed messages over a loopback TCP socket. The listener hands out a plain
 * descriptor, and the PeerConnection built from it owns and closes it. Receive gathers bytes in
 * buffer_ across calls and cuts whole frames from it, while Send serializes a message and passes
 * the bytes to SendRaw. Errors end in Close, after which fd_ is -1, Receive returns nothing and
 * sends report false.
 */
#include "PeerWire.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Peers {

PeerListener::PeerListener(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
    // Lets a restarted peer bind the same port while connections of the previous run still linger
    // in TIME_WAIT.
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 4) != 0) {
        // The error text is taken before close, which may overwrite errno. The descriptor is
        // closed by hand because a destructor does not run for an object whose constructor throws.
        std::string error = std::strerror(errno);
        ::close(fd_);
        throw std::runtime_error("bind/listen on port " + std::to_string(port) + ": " + error);
    }
    // With port 0 the kernel picks the port, so the bound address is read back to learn it.
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
}

PeerListener::~PeerListener() {
    if (fd_ >= 0) ::close(fd_);
}

int PeerListener::Accept(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return -1;
    int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) {
        // Sends small frames at once instead of holding them back to be joined with later ones.
        int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return client;
}

PeerConnection::PeerConnection(int fd) : fd_(fd) {}

PeerConnection::~PeerConnection() {
    Close();
}

void PeerConnection::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
}

// Each call does at most one read of 64 KiB, so a larger frame builds up over several calls.
std::vector<Frame> PeerConnection::Receive(std::chrono::milliseconds wait, uint32_t maxFrame) {
    std::vector<Frame> frames;
    if (fd_ < 0) return frames;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) > 0) {
        uint8_t chunk[65536];
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
        // A read of 0 means the client closed its side. Earlier calls already cut out the whole
        // frames, so at most an unfinished one is dropped.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            Close();
            return frames;
        }
        if (n > 0) buffer_.insert(buffer_.end(), chunk, chunk + n);
    }
    size_t at = 0;
    while (buffer_.size() - at >= 4) {
        uint32_t length = (uint32_t{buffer_[at]} << 24) | (uint32_t{buffer_[at + 1]} << 16) |
                          (uint32_t{buffer_[at + 2]} << 8) | buffer_[at + 3];
        // A frame needs two bytes for the type id read below. Frames cut before the bad length are
        // still returned, so a caller can receive frames from a connection that is already closed.
        if (length < 2 || length > maxFrame) {
            Close();
            return frames;
        }
        // With a length of 10 and only 7 bytes after the prefix, the 11 bytes stay in buffer_ for
        // the next call.
        if (buffer_.size() - at - 4 < length) break;
        Frame f;
        f.body.assign(buffer_.begin() + static_cast<long>(at + 4), buffer_.begin() + static_cast<long>(at + 4 + length));
        f.type = static_cast<uint16_t>((f.body[0] << 8) | f.body[1]);
        frames.push_back(std::move(f));
        at += 4 + length;
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(at));
    return frames;
}

Bytes PeerConnection::FrameOf(const Kyr::Mobile::Core::KyMessage& message) {
    Kyr::Mobile::Core::KyBinaryWriter writer;
    message.Serialize(writer);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

bool PeerConnection::Send(const Kyr::Mobile::Core::KyMessage& message) {
    return SendRaw(FrameOf(message));
}

// The send does not block and may take only part of the bytes, so the loop goes on from sent. A
// client that stops reading is waited for in steps of 50 ms, up to five seconds for the whole
// call, and is then closed.
bool PeerConnection::SendRaw(const Bytes& bytes) {
    size_t sent = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (fd_ >= 0 && sent < bytes.size()) {
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, 50);
            continue;
        }
        Close();
        return false;
    }
    return fd_ >= 0;
}

}  // namespace Peers
