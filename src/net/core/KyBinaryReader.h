// Decoder of the protocol's field types from a byte view, read in place: integers big-endian, floating-point
// values little-endian, strings as a uint16 count, the UTF-8 bytes and one terminator byte that is skipped
// unread. A read that needs more bytes than remain fails, consumes nothing and leaves its target unchanged;
// every read operation says so in its result. One thread at a time. The viewed bytes must outlive the reads.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/core/KyBinaryWriter.h"

namespace Kyr::Mobile::Core {

class KyBinaryReader {
public:
    KyBinaryReader() = default;
    explicit KyBinaryReader(std::span<const uint8_t> bytes) : data_(bytes) {}

    // Reads these bytes from position 0 on; one reader serves frame after frame.
    void SetBuffer(std::span<const uint8_t> bytes) {
        data_ = bytes;
        position_ = 0;
    }
    size_t Position() const { return position_; }
    // Clamped to the length.
    void SetPosition(size_t position) { position_ = position < data_.size() ? position : data_.size(); }
    size_t Length() const { return data_.size(); }
    size_t Remaining() const { return data_.size() - position_; }

    [[nodiscard]] bool ReadValue(bool& out);
    [[nodiscard]] bool ReadValue(uint8_t& out) { return ReadRaw(out); }
    [[nodiscard]] bool ReadValue(int8_t& out) { return ReadRaw(out); }
    [[nodiscard]] bool ReadValue(uint16_t& out) { return ReadBig(out); }
    [[nodiscard]] bool ReadValue(int16_t& out) { return ReadBig(out); }
    [[nodiscard]] bool ReadValue(uint32_t& out) { return ReadBig(out); }
    [[nodiscard]] bool ReadValue(int32_t& out) { return ReadBig(out); }
    [[nodiscard]] bool ReadValue(uint64_t& out) { return ReadBig(out); }
    [[nodiscard]] bool ReadValue(int64_t& out) { return ReadBig(out); }
    [[nodiscard]] bool ReadValue(float& out);
    [[nodiscard]] bool ReadValue(double& out);
    // Invalid UTF-8 sequences come out as U+FFFD, so a received text is always valid UTF-8.
    [[nodiscard]] bool ReadValue(std::string& out);
    // One UTF-8 encoded character of one to three bytes; an invalid sequence reads as U+FFFD.
    [[nodiscard]] bool ReadValue(char32_t& out);
    // Exactly count raw bytes.
    [[nodiscard]] bool ReadBytes(size_t count, std::vector<uint8_t>& out);

    std::optional<bool> ReadBoolean() { return Read<bool>(); }
    std::optional<uint8_t> ReadByte() { return Read<uint8_t>(); }
    std::optional<int8_t> ReadSByte() { return Read<int8_t>(); }
    std::optional<int16_t> ReadInt16() { return Read<int16_t>(); }
    std::optional<uint16_t> ReadUInt16() { return Read<uint16_t>(); }
    std::optional<int32_t> ReadInt32() { return Read<int32_t>(); }
    std::optional<uint32_t> ReadUInt32() { return Read<uint32_t>(); }
    std::optional<int64_t> ReadInt64() { return Read<int64_t>(); }
    std::optional<uint64_t> ReadUInt64() { return Read<uint64_t>(); }
    std::optional<float> ReadSingle() { return Read<float>(); }
    std::optional<double> ReadDouble() { return Read<double>(); }
    std::optional<std::string> ReadString() { return Read<std::string>(); }
    std::optional<char32_t> ReadChar() { return Read<char32_t>(); }
    std::optional<std::vector<uint8_t>> ReadBytes(size_t count) {
        std::vector<uint8_t> out;
        if (!ReadBytes(count, out)) return std::nullopt;
        return out;
    }

private:
    template <class T>
    std::optional<T> Read() {
        T value{};
        if (!ReadValue(value)) return std::nullopt;
        return value;
    }
    template <class T>
    bool ReadRaw(T& out) {
        if (Remaining() < sizeof(T)) return false;
        std::memcpy(&out, data_.data() + position_, sizeof(T));
        position_ += sizeof(T);
        return true;
    }
    template <class T>
    bool ReadBig(T& out) {
        using U = std::make_unsigned_t<T>;
        U raw;
        if (!ReadRaw(raw)) return false;
        out = static_cast<T>(detail::ToBigEndian(raw));
        return true;
    }

    std::span<const uint8_t> data_;
    size_t position_ = 0;
};

}  // namespace Kyr::Mobile::Core
