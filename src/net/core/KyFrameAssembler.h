// Reassembles the TCP frames of the protocol from the bytes of a stream, however they are split: a frame is
// a uint32 big-endian length L (the bytes that follow: type id and fields) and L bytes. A length that is not
// above zero when read as a signed value, or that is above the configured maximum, is a protocol error: the
// stream can no longer be trusted to be in step, so the assembler stops there for good.
// Memory grows with the bytes received, never with a length the peer announces. One thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Kyr::Mobile::Core {

class KyFrameAssembler {
public:
    static constexpr uint32_t kDefaultMaxFrameLength = 4u << 20;

    enum class Next {
        Frame,      // body holds one frame's type id and fields
        NeedMore,   // the next frame is not complete yet
        BadLength,  // protocol error; see BadLengthValue
    };

    explicit KyFrameAssembler(uint32_t maxFrameLength = kDefaultMaxFrameLength)
        : maxFrameLength_(maxFrameLength) {}

    // Room for up to `size` received bytes at the end of the buffer; Commit the number actually written.
    std::span<uint8_t> PrepareWrite(size_t size);
    void Commit(size_t written);
    void Append(std::span<const uint8_t> bytes);

    // The next complete frame. The body stays valid until the next PrepareWrite or Append.
    Next Pop(std::span<const uint8_t>& body);

    int64_t BadLengthValue() const { return badLength_; }
    uint32_t MaxFrameLength() const { return maxFrameLength_; }
    size_t Buffered() const { return size_ - start_; }
    size_t Capacity() const { return capacity_; }

private:
    // Buffers above this are given back once empty, so one large frame does not pin its memory.
    static constexpr size_t kKeepCapacity = 256u << 10;

    void Reserve(size_t extra);

    uint32_t maxFrameLength_;
    std::unique_ptr<uint8_t[]> data_;
    size_t capacity_ = 0;
    size_t size_ = 0;   // bytes received
    size_t start_ = 0;  // first byte not yet handed out
    size_t offered_ = 0;
    bool failed_ = false;
    int64_t badLength_ = 0;
};

}  // namespace Kyr::Mobile::Core
