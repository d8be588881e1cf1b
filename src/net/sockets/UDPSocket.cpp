/*
 * Runs one UDP socket that a constructor sets up and two sides then use: the caller sends on its
 * own thread while a single background thread receives. Both share client_ and the stopping_ flag,
 * which Disconnect sets before it waits for that thread. A constructor that fails throws nothing
 * itself; it logs the reason, and the caller notices when Send returns false.
 */
#include "net/sockets/UDPSocket.h"

#include <cerrno>

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace CobbalEngine::Networking {
namespace {

using Kyr::Mobile::Core::NetLog::Error;

constexpr size_t kMaxDatagram = 65536;

}  // namespace

UDPSocket::UDPSocket(int32_t listeningPort, const std::string& bindAddress) {
    uint32_t address = 0;
    // Starting from EINVAL sends a bad address or a port outside 0 to 65535 straight to the log
    // below. Without the range test the cast would turn 70000 into port 4464.
    int error = EINVAL;
    if (rt::ParseIPv4(bindAddress, address) && listeningPort >= 0 && listeningPort <= 65535) {
        client_ = rt::Socket::Create(rt::Socket::Kind::Udp, &error);
        if (client_.Valid()) error = client_.Bind(address, static_cast<uint16_t>(listeningPort));
    }
    if (error != 0) {
        Error(fmt::format("[UDPSocket] Cannot bind port {}: {}", listeningPort, rt::SocketErrorName(error)));
        client_.Close();
    }
}

UDPSocket::UDPSocket(const std::string& address, int32_t port) {
    uint32_t parsed = 0;
    if (!rt::ParseIPv4(address, parsed) || port < 0 || port > 65535) {
        Error(fmt::format("[UDPSocket] {}:{} is not an IPv4 address and port", address, port));
        return;
    }
    int error = 0;
    client_ = rt::Socket::Create(rt::Socket::Kind::Udp, &error);
    if (client_.Valid()) error = client_.Connect(parsed, static_cast<uint16_t>(port));
    if (error != 0) {
        Error(fmt::format("[UDPSocket] Cannot connect to {}:{}: {}", address, port,
                          rt::SocketErrorName(error)));
        client_.Close();
        return;
    }
    connected_.store(true);
}

UDPSocket::~UDPSocket() {
    Disconnect();
}

bool UDPSocket::Send(std::span<const uint8_t> bytes) {
    if (!client_.Valid()) return false;
    ssize_t sent = client_.Send(bytes);
    if (sent == static_cast<ssize_t>(bytes.size())) return true;
    if (sent < 0)
        Error(fmt::format("[UDPSocket] Send failed: {}", rt::SocketErrorName(static_cast<int>(-sent))));
    return false;
}

void UDPSocket::Receive(Handler handler) {
    // A second call is ignored and the first handler stays, since assigning to a joinable
    // std::thread ends the program.
    if (!client_.Valid() || receiveThread_.joinable()) return;
    handler_ = std::move(handler);
    receiveThread_ = std::thread([this] { ReceiveLoop(); });
}

void UDPSocket::ReceiveLoop() {
    std::vector<uint8_t> buffer(kMaxDatagram);
    while (!stopping_.load()) {
        ssize_t n = client_.Receive(buffer);
        // Zero is an empty datagram, not an end of stream, and is handed over too.
        if (n >= 0) {
            handler_(std::vector<uint8_t>(buffer.begin(), buffer.begin() + n));
            continue;
        }
        // Nothing is waiting, or a connected socket reports the refusal of an earlier send;
        // neither ends the loop.
        if (n != -EAGAIN && n != -ECONNREFUSED) {
            Error(fmt::format("[UDPSocket] Receive failed: {}", rt::SocketErrorName(static_cast<int>(-n))));
            return;
        }
        rt::Socket::Wait wait{client_.Handle(), true, false};
        rt::Socket::WaitAny(std::span(&wait, 1), 8);
    }
}

void UDPSocket::Disconnect() {
    stopping_.store(true);
    // From the handler itself the loop just ends after it returns; the destructor joins it.
    if (receiveThread_.get_id() == std::this_thread::get_id()) return;
    // Joining before Close keeps the loop from using a closed handle.
    if (receiveThread_.joinable()) receiveThread_.join();
    connected_.store(false);
    client_.Close();
}

}  // namespace CobbalEngine::Networking
