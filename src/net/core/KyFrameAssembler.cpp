/*
 * Received bytes go in at the end of one buffer, through PrepareWrite and Commit or through
 * Append, and Pop hands out whole frames from its front as views into that buffer. The unread
 * bytes lie between start_ and size_. Reserve may move or replace them, which ends the life of
 * earlier views.
 */
#include "net/core/KyFrameAssembler.h"

#include <algorithm>
#include <cstring>

namespace Kyr::Mobile::Core {

void KyFrameAssembler::Reserve(size_t extra) {
    size_t unread = size_ - start_;
    if (unread == 0 && capacity_ > kKeepCapacity) {
        data_.reset();
        capacity_ = 0;
    }
    if (size_ + extra <= capacity_) return;
    if (unread + extra <= capacity_) {
        // Moving the unread tail down is cheap next to reading it, and keeps the buffer from growing.
        std::memmove(data_.get(), data_.get() + start_, unread);
    } else {
        // At least doubling keeps repeated growth rare: 100 unread bytes and 500 more in a
        // 256-byte buffer give max(512, 600) = 600.
        size_t capacity = std::max(capacity_ * 2, unread + extra);
        auto bigger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
        if (unread) std::memcpy(bigger.get(), data_.get() + start_, unread);
        data_ = std::move(bigger);
        capacity_ = capacity;
    }
    start_ = 0;
    size_ = unread;
}

std::span<uint8_t> KyFrameAssembler::PrepareWrite(size_t size) {
    Reserve(size);
    offered_ = size;
    return {data_.get() + size_, size};
}

void KyFrameAssembler::Commit(size_t written) {
    // Clamped to the room last offered, so size_ cannot pass it; a second Commit adds nothing.
    size_ += std::min(written, offered_);
    offered_ = 0;
}

void KyFrameAssembler::Append(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    Reserve(bytes.size());
    std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

KyFrameAssembler::Next KyFrameAssembler::Pop(std::span<const uint8_t>& body) {
    if (failed_) return Next::BadLength;
    size_t available = size_ - start_;
    if (available < 4) return Next::NeedMore;
    const uint8_t* p = data_.get() + start_;
    // Read as signed, as the peer's receiver does: 2^31 and above count as negative.
    int32_t length =
        static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
    if (length <= 0 || static_cast<uint32_t>(length) > maxFrameLength_) {
        failed_ = true;
        badLength_ = length;
        return Next::BadLength;
    }
    // available is at least 4 here, so the subtraction cannot wrap. start_ has not moved, so the
    // next call reads the same length again.
    if (available - 4 < static_cast<uint32_t>(length)) return Next::NeedMore;
    body = std::span<const uint8_t>(p + 4, static_cast<size_t>(length));
    start_ += 4 + static_cast<size_t>(length);
    return Next::Frame;
}

}  // namespace Kyr::Mobile::Core
