// PeerWire: the transport of the scripted peers: a loopback listener, one accepted client at a time, frames
// in and out (uint32 big-endian length, then the type id and fields), and the faults a peer can inject
// (raw garbage, an oversized length, closing). Single-threaded; every wait is bounded.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "net/core/KyBinaryReader.h"
#include "net/core/KyBinaryWriter.h"
#include "net/core/KyMessage.h"

namespace Peers {

using Bytes = std::vector<uint8_t>;

struct Frame {
    uint16_t type = 0;
    Bytes body;  // the frame without its length prefix (type id first)

    // Decodes the frame as M; false when it is another type or does not decode whole.
    template <class M>
    bool As(M& out) const {
        if (type != M::TypeId) return false;
        Kyr::Mobile::Core::KyBinaryReader reader(body);
        uint16_t id;
        if (!reader.ReadValue(id)) return false;
        return static_cast<bool>(out.DeserializeFields(reader));
    }
};

class PeerListener {
public:
    // Binds 127.0.0.1 on the port (0: any free port). Throws std::runtime_error on failure.
    explicit PeerListener(uint16_t port);
    ~PeerListener();
    uint16_t Port() const { return port_; }
    // An accepted client's descriptor within the wait, or -1.
    int Accept(std::chrono::milliseconds wait);

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

class PeerConnection {
public:
    explicit PeerConnection(int fd);
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    bool Open() const { return fd_ >= 0; }
    // Reads what arrived within the wait and returns the complete frames. A length of 0 or one over
    // maxFrame closes the connection.
    std::vector<Frame> Receive(std::chrono::milliseconds wait, uint32_t maxFrame = 16u << 20);
    bool Send(const Kyr::Mobile::Core::KyMessage& message);
    bool SendRaw(const Bytes& bytes);
    void Close();

    static Bytes FrameOf(const Kyr::Mobile::Core::KyMessage& message);

private:
    int fd_ = -1;
    Bytes buffer_;
};

}  // namespace Peers
