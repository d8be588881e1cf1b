/*
 * Runs a listener and one accepting thread. The constructor subscribes the callback, binds,
 * listens and only then starts the thread; AcceptLoop wraps each client and raises the event until
 * Stop sets the flag. A failed setup is logged and leaves the object not listening, with no
 * thread.
 */
#include "net/sockets/TCPConnectionServer.h"

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace CobbalEngine::Networking {

TCPConnectionServer::TCPConnectionServer(int32_t listeningPort, int32_t bufferSize,
                                         ClientConnected onClientConnected, const std::string& bindAddress)
    : bufferSize_(bufferSize) {
    if (onClientConnected) callback_ = onClientConnected_.Subscribe(std::move(onClientConnected));
    uint32_t address = 0;
    // Stands when the address does not parse or the port is out of range, so those cases are
    // reported without creating a socket.
    int error = EINVAL;
    if (rt::ParseIPv4(bindAddress, address) && listeningPort >= 0 && listeningPort <= 65535) {
        server_ = rt::Socket::Create(rt::Socket::Kind::Tcp, &error);
        if (server_.Valid() && (error = server_.Bind(address, static_cast<uint16_t>(listeningPort))) == 0)
            error = server_.Listen(100);
    }
    if (error != 0) {
        Kyr::Mobile::Core::NetLog::Error(fmt::format("[TCPConnectionServer] Cannot listen on port {}: {}",
                                                     listeningPort, rt::SocketErrorName(error)));
        server_.Close();
        return;
    }
    // Read back because port 0 lets the system choose.
    port_ = server_.LocalPort();
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TCPConnectionServer::~TCPConnectionServer() {
    Stop();
}

// The thread uses server_, so it is joined before the close. Must not be called from a subscriber,
// which runs on that very thread.
void TCPConnectionServer::Stop() {
    stopping_.store(true);
    if (acceptThread_.joinable()) acceptThread_.join();
    server_.Close();
}

void TCPConnectionServer::AcceptLoop() {
    while (!stopping_.load()) {
        int error = 0;
        rt::Socket client = server_.Accept(error);
        if (!client.Valid()) {
            if (error != EAGAIN)
                Kyr::Mobile::Core::NetLog::Error(
                    fmt::format("[TCPConnectionServer] Accept failed: {}", rt::SocketErrorName(error)));
            rt::Socket::Wait wait{server_.Handle(), true, false};
            rt::Socket::WaitAny(std::span(&wait, 1), 8);
            continue;
        }
        if (onClientConnected_.Count() == 0) continue;  // nobody takes it: the client closes here
        // A subscriber must keep a copy of the pointer: without one the socket is destroyed at the
        // end of this pass.
        auto socket = std::make_shared<TCPSocket>(std::move(client), bufferSize_);
        onClientConnected_.Raise(socket);
    }
}

}  // namespace CobbalEngine::Networking
