// Accepts TCP clients on a port and wraps each in a TCPSocket handed to the subscribers of
// OnClientConnected, on the accepting thread. A client that arrives with no subscriber is closed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "net/Socket.h"
#include "net/core/ConcurrentEvent.h"
#include "net/sockets/TCPSocket.h"

namespace CobbalEngine::Networking {

class TCPConnectionServer {
public:
    using ClientConnected = std::function<void(const std::shared_ptr<TCPSocket>&)>;

    // Listens on any IPv4 address (or bindAddress) at the port; the callback, if any, is subscribed first.
    TCPConnectionServer(int32_t listeningPort, int32_t bufferSize, ClientConnected onClientConnected,
                        const std::string& bindAddress = "0.0.0.0");
    ~TCPConnectionServer();
    TCPConnectionServer(const TCPConnectionServer&) = delete;
    TCPConnectionServer& operator=(const TCPConnectionServer&) = delete;

    // Subscribe and unsubscribe from any thread.
    Kyr::Mobile::Core::ConcurrentEvent<const std::shared_ptr<TCPSocket>&>& OnClientConnected() {
        return onClientConnected_;
    }
    bool IsListening() const { return server_.Valid(); }
    uint16_t LocalPort() const { return port_; }
    // Stops accepting and closes the listener.
    void Stop();

private:
    void AcceptLoop();

    int32_t bufferSize_;
    rt::Socket server_;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    Kyr::Mobile::Core::ConcurrentEvent<const std::shared_ptr<TCPSocket>&> onClientConnected_;
    rt::Subscription callback_;
    std::thread acceptThread_;
};

}  // namespace CobbalEngine::Networking
