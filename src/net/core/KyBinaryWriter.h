// Encoder of the protocol's field types into a growable byte buffer: integers big-endian whatever the
// machine, floating-point values little-endian, strings as a uint16 big-endian count of their UTF-8 bytes,
// the bytes and one zero byte. One thread at a time; a connection reuses one writer for every frame, so
// Clear keeps the buffer's capacity.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace Kyr::Mobile::Core {

namespace detail {

template <class U>
constexpr U ByteSwap(U value) {
    static_assert(std::is_unsigned_v<U>);
    if constexpr (sizeof(U) == 1) return value;
    if constexpr (sizeof(U) == 2) return static_cast<U>(__builtin_bswap16(value));
    if constexpr (sizeof(U) == 4) return static_cast<U>(__builtin_bswap32(value));
    if constexpr (sizeof(U) == 8) return static_cast<U>(__builtin_bswap64(value));
}

template <class U>
constexpr U ToBigEndian(U value) {
    return std::endian::native == std::endian::big ? value : ByteSwap(value);
}

template <class U>
constexpr U ToLittleEndian(U value) {
    return std::endian::native == std::endian::little ? value : ByteSwap(value);
}

}  // namespace detail

class KyBinaryWriter {
public:
    static constexpr size_t kMaxStringBytes = 65535;

    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(uint8_t value) { buffer_.push_back(value); }
    void WriteSByte(int8_t value) { WriteByte(static_cast<uint8_t>(value)); }
    void WriteInt16(int16_t value) { WriteRaw(detail::ToBigEndian(static_cast<uint16_t>(value))); }
    void WriteUInt16(uint16_t value) { WriteRaw(detail::ToBigEndian(value)); }
    void WriteInt32(int32_t value) { WriteRaw(detail::ToBigEndian(static_cast<uint32_t>(value))); }
    void WriteUInt32(uint32_t value) { WriteRaw(detail::ToBigEndian(value)); }
    void WriteInt64(int64_t value) { WriteRaw(detail::ToBigEndian(static_cast<uint64_t>(value))); }
    void WriteUInt64(uint64_t value) { WriteRaw(detail::ToBigEndian(value)); }
    void WriteSingle(float value) { WriteRaw(detail::ToLittleEndian(std::bit_cast<uint32_t>(value))); }
    void WriteDouble(double value) { WriteRaw(detail::ToLittleEndian(std::bit_cast<uint64_t>(value))); }
    // Throws std::out_of_range, writing nothing, when the text is longer than 65,535 bytes: the count has
    // 16 bits and a cut text would silently change what the peer receives.
    void WriteString(std::string_view utf8);
    // The bytes unchanged, with no count (byte blocks write their count first).
    void WriteBytes(std::span<const uint8_t> bytes) {
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    }

    std::span<const uint8_t> Data() const { return buffer_; }
    size_t Length() const { return buffer_.size(); }
    // Empties the buffer; its capacity stays for the next frame.
    void Clear() { buffer_.clear(); }
    // Overwrites four bytes written earlier (a frame's length prefix) with a big-endian value.
    void PatchUInt32(size_t offset, uint32_t value);

private:
    template <class U>
    void WriteRaw(U value) {
        const size_t at = buffer_.size();
        buffer_.resize(at + sizeof(U));
        std::memcpy(buffer_.data() + at, &value, sizeof(U));
    }

    std::vector<uint8_t> buffer_;
};

}  // namespace Kyr::Mobile::Core
