// The engine layer's own TCP connection, independent of the protocol: payloads travel in frames of the
// ASCII tag "@@HH", an int32 little-endian length of the whole frame (these 8 header bytes included) and
// the payload. One thread reads and hands each complete payload to the handlers; another sends the queued
// payloads one at a time. Both poll every 8 ms. Each thread is started through
// ThreadScheduling: the process is kept on the second processor and raised above normal priority, and the
// thread raises its own (a refusal is logged and the socket goes on).
//
// The three locks are shared by every socket of the process (handlers of all sockets run under one read
// lock). A frame with another tag, a length under 8 or above kMaxFrameLength stops reading and closes the
// connection.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "Event.h"
#include "net/Socket.h"

namespace CobbalEngine::Networking {

class TCPSocket {
public:
    static constexpr char HEADER_TAG[] = "@@HH";
    static constexpr int32_t HEADER_LENGTH = 8;
    static constexpr uint8_t HEADER_BYTES[4] = {'@', '@', 'H', 'H'};
    static constexpr int32_t kMaxFrameLength = 4 << 20;

    // Called on the listening thread with each payload and its length.
    using MessageHandler = std::function<void(const std::vector<uint8_t>& payload, int32_t length)>;

    // Around a client accepted by TCPConnectionServer.
    TCPSocket(rt::Socket client, int32_t bufferSize);
    // Listens on any IPv4 address (or bindAddress) at the port and takes the first client that connects.
    TCPSocket(int32_t listeningPort, int32_t bufferSize, const std::string& bindAddress = "0.0.0.0");
    // Connects to the address (dotted text or host name) and port.
    TCPSocket(const std::string& address, int32_t port, int32_t bufferSize);
    // Stops both threads and closes the client.
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    bool IsConnected() const;
    // Adds a handler; the first one starts the listening thread.
    void ListenForStream(MessageHandler handler);
    // Queues a payload for the sending thread. Any thread.
    void WriteToStream(std::vector<uint8_t> payload);
    // Stops; the client closes now, or when the listening thread ends if one runs.
    void Disconnect();
    // The local port (of the listening socket while waiting for its client).
    uint16_t LocalPort() const;

    static std::vector<uint8_t> AddHeader(std::span<const uint8_t> payload);
    // The payload of a whole frame; empty when the frame is not one.
    static std::optional<std::vector<uint8_t>> RemoveHeader(std::span<const uint8_t> frame);

    // Hands each whole frame at the front of the received bytes to the handlers and removes it, leaving a
    // frame not yet complete; false (logged) at a frame with another tag or a length out of range.
    static bool TakeFrames(std::vector<uint8_t>& inHand, const std::vector<MessageHandler>& handlers);

    // The read lock, under which every socket's handlers run.
    static std::mutex& Mutex();
    // Subscribes the quit handler to the application's quitting notification (once).
    static void StaticInit(rt::Event<>& applicationQuitting);
    // Disconnects every socket whose sending thread has started.
    static void OnApplicationQuitting();

private:
    enum class Setup { Ready, Accept, Connect };

    void Start(Setup setup);
    bool Establish(Setup setup);
    void SendingLoop(Setup setup);
    void ListeningLoop();
    bool SendAll(std::span<const uint8_t> bytes);
    void CloseClient();

    int32_t bufferSize_;
    rt::Socket client_;     // under the connection lock
    rt::Socket listening_;  // the one-client listener, until its client arrives
    uint32_t connectAddress_ = 0;
    uint16_t connectPort_ = 0;
    bool connected_ = false;  // under the connection lock
    std::atomic<bool> closingSocket_{false};
    std::atomic<bool> listeningRunning_{false};

    std::vector<MessageHandler> handlers_;             // under the read lock
    std::deque<std::vector<uint8_t>> queuedMessages_;  // under the write lock
    bool writingInStream_ = false;                     // under the write lock

    std::thread listeningThread_;
    std::thread sendingThread_;
};

}  // namespace CobbalEngine::Networking
