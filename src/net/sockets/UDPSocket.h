// A thin datagram wrapper of the engine layer: bound to a port to receive, or connected to an address
// (parsed, never looked up) to send. Received datagrams go to the handler on the receiving thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "net/Socket.h"

namespace CobbalEngine::Networking {

class UDPSocket {
public:
    using Handler = std::function<void(const std::vector<uint8_t>& datagram)>;

    // Bound to any IPv4 address (or bindAddress) at the port.
    explicit UDPSocket(int32_t listeningPort, const std::string& bindAddress = "0.0.0.0");
    // Connected to that dotted IPv4 address and port.
    UDPSocket(const std::string& address, int32_t port);
    ~UDPSocket();
    UDPSocket(const UDPSocket&) = delete;
    UDPSocket& operator=(const UDPSocket&) = delete;

    // The whole array as one datagram; false when it could not be sent.
    bool Send(std::span<const uint8_t> bytes);
    // Starts receiving: each datagram is handed over, and the next receive begins at once.
    void Receive(Handler handler);
    void Disconnect();
    bool IsConnected() const { return connected_.load(); }
    uint16_t LocalPort() const { return client_.Valid() ? client_.LocalPort() : 0; }

private:
    void ReceiveLoop();

    rt::Socket client_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> stopping_{false};
    Handler handler_;
    std::thread receiveThread_;
};

}  // namespace CobbalEngine::Networking
