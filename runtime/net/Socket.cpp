/*
 * Wraps non-blocking IPv4 sockets, host lookup and readiness polling over POSIX calls. Addresses
 * and ports stay in host byte order at the interface and are swapped only where a sockaddr is
 * built or read. A client goes from Create to Connect, then asks ConnectResult while the answer is
 * EINPROGRESS; a server goes from Create through Bind and Listen to Accept. WaitAny tells when a
 * descriptor is worth another try after EAGAIN. Setup calls return a positive errno, while the
 * transfer calls negate it so that it can share a value with a byte count.
 */
#include "net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <array>
#include <cerrno>

#include <cstring>
#include <span>
#include <vector>

namespace rt {
namespace {

sockaddr_in MakeAddress(uint32_t address, uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(address);
    return sa;
}

}  // namespace

HostLookup ResolveFirstIPv4(const std::string& host) {
    HostLookup result;
    addrinfo hints{};
    // Asking for both families lets a host with only IPv6 entries end as NoIPv4 rather than as a
    // failed lookup.
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc != 0) {
        result.status = HostLookup::Status::Failed;
        // EAI_SYSTEM means the real cause is in errno; other codes have their own texts.
        result.error = rc == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(rc);
        return result;
    }
    result.status = HostLookup::Status::NoIPv4;
    for (addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET) continue;
        result.status = HostLookup::Status::Ok;
        // The address is copied out here because freeaddrinfo releases the entries.
        result.address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
        break;
    }
    freeaddrinfo(list);
    return result;
}

bool ParseIPv4(std::string_view text, uint32_t& address) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    in_addr parsed{};
    if (inet_pton(AF_INET, copy.c_str(), &parsed) != 1) return false;
    address = ntohl(parsed.s_addr);
    return true;
}

// Expects a positive errno, so a result of Send or Receive must be negated first. Codes not listed
// become "SocketError".
std::string SocketErrorName(int error) {
    switch (error) {
        case 0:
            return "Success";
        case ECONNREFUSED:
            return "ConnectionRefused";
        case ETIMEDOUT:
            return "TimedOut";
        case ECONNRESET:
            return "ConnectionReset";
        case ECONNABORTED:
            return "ConnectionAborted";
        case EPIPE:
            return "Shutdown";
        case ENOTCONN:
            return "NotConnected";
        case EISCONN:
            return "IsConnected";
        case EHOSTUNREACH:
            return "HostUnreachable";
        case EHOSTDOWN:
            return "HostDown";
        case ENETUNREACH:
            return "NetworkUnreachable";
        case ENETDOWN:
            return "NetworkDown";
        case ENETRESET:
            return "NetworkReset";
        case EADDRINUSE:
            return "AddressAlreadyInUse";
        case EADDRNOTAVAIL:
            return "AddressNotAvailable";
        case EAFNOSUPPORT:
            return "AddressFamilyNotSupported";
        case EACCES:
            return "AccessDenied";
        // EWOULDBLOCK has the same value on Linux, so a case of its own would not compile.
        case EAGAIN:
            return "WouldBlock";
        case EINPROGRESS:
            return "InProgress";
        case EALREADY:
            return "AlreadyInProgress";
        case EINTR:
            return "Interrupted";
        case EMSGSIZE:
            return "MessageSize";
        case ENOBUFS:
            return "NoBufferSpaceAvailable";
        case EMFILE:
            return "TooManyOpenSockets";
        case EINVAL:
            return "InvalidArgument";
        case EBADF:
            return "OperationAborted";
        case EPROTONOSUPPORT:
            return "ProtocolNotSupported";
        default:
            return "SocketError";
    }
}

Socket& Socket::operator=(Socket&& other) noexcept {
    // Without this check a self-move would close the descriptor and lose it.
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

Socket Socket::Create(Kind kind, int* error) {
    int type = (kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC;
    int handle = ::socket(AF_INET, type, 0);
    if (handle < 0) {
        if (error) *error = errno;
        return Socket();
    }
    if (kind == Kind::Tcp) {
        int one = 1;
        // Frames are small and sent whole; waiting to coalesce them only adds latency.
        ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }
    if (error) *error = 0;
    return Socket(handle);
}

int Socket::Connect(uint32_t address, uint16_t port) {
    sockaddr_in sa = MakeAddress(address, port);
    if (::connect(handle_, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0) return 0;
    // An interrupted connect carries on in the background, so it is reported as pending and
    // ConnectResult gives the outcome.
    return errno == EINTR ? EINPROGRESS : errno;
}

int Socket::ConnectResult() const {
    pollfd p{handle_, POLLOUT, 0};
    int ready = ::poll(&p, 1, 0);
    if (ready < 0) return errno;
    // Not writable yet means the handshake is still running.
    if (ready == 0) return EINPROGRESS;
    int error = 0;
    socklen_t length = sizeof(error);
    // Writable only says that the attempt ended; SO_ERROR says how. Reading it also clears it, so
    // keep the first answer.
    if (::getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
    return error;
}

// May send fewer bytes than given; the caller keeps the rest. MSG_NOSIGNAL turns a write to a
// closed peer into -EPIPE instead of a SIGPIPE.
ssize_t Socket::Send(std::span<const uint8_t> bytes) {
    for (;;) {
        ssize_t sent = ::send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) return sent;
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? -EAGAIN : -errno;
    }
}

// An empty span also yields 0 on a stream, which looks just like the peer's close.
ssize_t Socket::Receive(std::span<uint8_t> into) {
    for (;;) {
        ssize_t received = ::recv(handle_, into.data(), into.size(), MSG_DONTWAIT);
        if (received >= 0) return received;
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? -EAGAIN : -errno;
    }
}

// At end of stream this is 0 too, so only Receive can tell a close from silence.
int Socket::BytesAvailable() const {
    int available = 0;
    if (::ioctl(handle_, FIONREAD, &available) != 0) return -1;
    return available;
}

// The descriptor stays open until Close.
int Socket::Shutdown() {
    return ::shutdown(handle_, SHUT_RDWR) == 0 ? 0 : errno;
}

void Socket::Close() {
    if (handle_ >= 0) ::close(handle_);
    // Resetting the handle makes a second Close, or the destructor after it, do nothing.
    handle_ = -1;
}

int Socket::Bind(uint32_t address, uint16_t port) {
    int one = 1;
    ::setsockopt(handle_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in sa = MakeAddress(address, port);
    return ::bind(handle_, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0 ? 0 : errno;
}

int Socket::Listen(int backlog) {
    return ::listen(handle_, backlog) == 0 ? 0 : errno;
}

Socket Socket::Accept(int& error) {
    for (;;) {
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the
        // flags are given again.
        int handle = ::accept4(handle_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (handle >= 0) {
            int one = 1;
            ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            error = 0;
            return Socket(handle);
        }
        if (errno == EINTR) continue;
        error = errno == EWOULDBLOCK ? EAGAIN : errno;
        return Socket();
    }
}

// After binding to port 0 this gives the port the kernel picked; 0 means the query failed.
uint16_t Socket::LocalPort() const {
    sockaddr_in sa{};
    socklen_t length = sizeof(sa);
    if (::getsockname(handle_, reinterpret_cast<sockaddr*>(&sa), &length) != 0) return 0;
    return ntohs(sa.sin_port);
}

ssize_t Socket::SendTo(std::span<const uint8_t> bytes, uint32_t address, uint16_t port) {
    sockaddr_in sa = MakeAddress(address, port);
    ssize_t sent = ::sendto(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT,
                            reinterpret_cast<const sockaddr*>(&sa), sizeof(sa));
    return sent >= 0 ? sent : -errno;
}

int Socket::WaitAny(std::span<Wait> sockets, int timeoutMs) {
    // A loop waits on a few sockets many times a second: those fit on the stack.
    std::array<pollfd, 16> few{};
    std::vector<pollfd> many;
    std::span<pollfd> fds(few.data(), sockets.size());
    // Up to 16 sockets use the array; a 17th moves the whole set to the heap.
    if (sockets.size() > few.size()) {
        many.resize(sockets.size());
        fds = many;
    }
    for (size_t i = 0; i < sockets.size(); ++i) {
        // poll skips negative descriptors, so an entry with handle -1 never becomes ready.
        fds[i].fd = sockets[i].handle;
        fds[i].events =
            static_cast<short>((sockets[i].wantRead ? POLLIN : 0) | (sockets[i].wantWrite ? POLLOUT : 0));
    }
    int ready = ::poll(fds.data(), fds.size(), timeoutMs);
    // A signal counts as nothing ready, and the wait may end early. The flags are written only
    // after a successful poll; here they keep the caller's values.
    if (ready < 0) return errno == EINTR ? 0 : -errno;
    for (size_t i = 0; i < sockets.size(); ++i) {
        short r = fds[i].revents;
        // poll reports hang-ups and errors even when not asked for; marking them readable leads
        // the caller to Receive, which reveals the end or the error.
        sockets[i].readable = (r & (POLLIN | POLLHUP | POLLERR)) != 0;
        sockets[i].writable = (r & (POLLOUT | POLLERR)) != 0;
    }
    return ready;
}

}  // namespace rt
