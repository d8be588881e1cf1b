// A small scripted TCP peer on 127.0.0.1 for connection tests: accepts one client and sends or reads raw
// bytes with bounded waits, so no test can hang.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "net/Socket.h"
#include "net/core/KyMessage.h"
#include "net/network/KyConnectionManager.h"

namespace NetTest {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

constexpr uint32_t kLoopback = 0x7F000001;

inline Bytes FrameOf(const Kyr::Mobile::Core::KyMessage& message) {
    Kyr::Mobile::Core::KyBinaryWriter writer;
    message.Serialize(writer);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

class TestPeer {
public:
    TestPeer() = default;
    explicit TestPeer(rt::Socket socket) : socket_(std::move(socket)) {}

    bool Valid() const { return socket_.Valid(); }

    bool Send(const Bytes& bytes, std::chrono::milliseconds timeout = 5s) {
        size_t sent = 0;
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (sent < bytes.size()) {
            ssize_t n = socket_.Send(std::span<const uint8_t>(bytes).subspan(sent));
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n != -EAGAIN || !WaitFor(false, deadline)) {
                return false;
            }
        }
        return true;
    }

    // Each byte alone, with a short pause between, so the receiver sees every split.
    bool SendOneByteAtATime(const Bytes& bytes) {
        for (uint8_t b : bytes) {
            if (!Send(Bytes{b})) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Exactly count bytes, or fewer when the stream ends or the time runs out.
    Bytes Read(size_t count, std::chrono::milliseconds timeout = 5s) {
        Bytes out;
        auto deadline = std::chrono::steady_clock::now() + timeout;
        uint8_t chunk[65536];
        while (out.size() < count) {
            size_t want = std::min(sizeof(chunk), count - out.size());
            ssize_t n = socket_.Receive(std::span<uint8_t>(chunk, want));
            if (n > 0) {
                out.insert(out.end(), chunk, chunk + n);
            } else if (n == 0 || n != -EAGAIN || !WaitFor(true, deadline)) {
                break;
            }
        }
        return out;
    }

    // True when the stream ends (the other side shut it down) within the timeout.
    bool WaitForEnd(std::chrono::milliseconds timeout = 5s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        uint8_t b;
        for (;;) {
            ssize_t n = socket_.Receive(std::span<uint8_t>(&b, 1));
            if (n == 0) return true;
            if (n < 0 && n != -EAGAIN) return true;
            if (n < 0 && !WaitFor(true, deadline)) return false;
        }
    }

    // Closes with a reset instead of an orderly end.
    void Reset() {
        linger l{1, 0};
        ::setsockopt(socket_.Handle(), SOL_SOCKET, SO_LINGER, &l, sizeof(l));
        socket_.Close();
    }
    void Close() { socket_.Close(); }

private:
    bool WaitFor(bool read, std::chrono::steady_clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        rt::Socket::Wait wait{socket_.Handle(), read, !read};
        rt::Socket::WaitAny(std::span(&wait, 1), static_cast<int>(std::min<int64_t>(left.count(), 50)));
        return true;
    }

    rt::Socket socket_;
};

class TestServer {
public:
    TestServer() {
        socket_ = rt::Socket::Create(rt::Socket::Kind::Tcp);
        socket_.Bind(kLoopback, 0);
        socket_.Listen(8);
    }
    uint16_t Port() const { return socket_.LocalPort(); }

    TestPeer Accept(std::chrono::milliseconds timeout = 5s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int error = 0;
            rt::Socket client = socket_.Accept(error);
            if (client.Valid()) return TestPeer(std::move(client));
            rt::Socket::Wait wait{socket_.Handle(), true, false};
            rt::Socket::WaitAny(std::span(&wait, 1), 20);
        }
        return TestPeer();
    }

private:
    rt::Socket socket_;
};

// Pumps the manager as its owner would, once a millisecond, until the condition holds or time runs out.
template <class F>
bool PumpUntil(Kyr::Mobile::Network::KyConnectionManager& manager, F&& condition,
               std::chrono::milliseconds timeout = 5s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        manager.UpdateOnMainThread();
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    manager.UpdateOnMainThread();
    return condition();
}

}  // namespace NetTest
