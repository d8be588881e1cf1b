// IPv4 TCP and UDP sockets over POSIX: the platform's socket layer as the protocol code needs it. A Socket
// owns its descriptor (closed on destruction) and is always non-blocking; no call throws or raises a signal.
// Calls report failures as errno values; SocketErrorName gives the platform's name for one.
// A socket may be used from several threads only as its owner arranges (one reader, sends under a lock).
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

struct HostLookup {
    enum class Status { Ok, Failed, NoIPv4 };
    Status status = Status::Failed;
    uint32_t address = 0;  // host byte order; valid when Ok
    std::string error;     // the resolver's message when Failed
};

// Blocking lookup of a host name or dotted address; the first IPv4 address among its entries.
HostLookup ResolveFirstIPv4(const std::string& host);
// A dotted IPv4 address in host byte order; false when the text is not one.
bool ParseIPv4(std::string_view text, uint32_t& address);
// The platform name of a socket error ("ConnectionRefused", "TimedOut", "NotConnected" ...).
std::string SocketErrorName(int error);

class Socket {
public:
    enum class Kind { Tcp, Udp };

    Socket() = default;
    ~Socket() { Close(); }
    Socket(Socket&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // A new non-blocking IPv4 socket; not Valid when the platform refuses (error in `error`).
    static Socket Create(Kind kind, int* error = nullptr);

    bool Valid() const { return handle_ >= 0; }
    int Handle() const { return handle_; }

    // 0 when connected at once, EINPROGRESS while the connect goes on, otherwise the error.
    int Connect(uint32_t address, uint16_t port);
    // The outcome of a connect that went on: 0 once connected, EINPROGRESS while pending, else the error.
    int ConnectResult() const;
    // Bytes sent or received (0 from Receive: the peer closed its end), or -errno (-EAGAIN: not now).
    ssize_t Send(std::span<const uint8_t> bytes);
    ssize_t Receive(std::span<uint8_t> into);
    // Bytes waiting to be read; -1 when the query fails.
    int BytesAvailable() const;
    // Ends both directions; 0 or the error.
    int Shutdown();
    void Close();

    int Bind(uint32_t address, uint16_t port);
    int Listen(int backlog);
    // The next pending connection (not Valid when none; error EAGAIN then).
    Socket Accept(int& error);
    uint16_t LocalPort() const;

    // Datagrams: SendTo with an explicit peer, or Send after Connect.
    ssize_t SendTo(std::span<const uint8_t> bytes, uint32_t address, uint16_t port);

    struct Wait {
        int handle = -1;
        bool wantRead = false;
        bool wantWrite = false;
        bool readable = false;  // also set at end of stream and on errors
        bool writable = false;
    };
    // Waits until one of the sockets is ready or the timeout passes; returns how many are ready.
    static int WaitAny(std::span<Wait> sockets, int timeoutMs);

private:
    explicit Socket(int handle) : handle_(handle) {}
    int handle_ = -1;
};

}  // namespace rt
