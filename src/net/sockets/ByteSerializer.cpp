/*
 * Moves values between memory and a big-endian byte array. The multi-byte numbers go through
 * WriteValue and ReadValue, which copy the raw bytes and let the three-argument WriteBytes and
 * GetEndianBytes put them in order. Check guards the array before it is touched, and the position
 * moves only after that, so a number that does not fit leaves both array and position as they
 * were. Text is built on the int32 operations and adds its own checks.
 */
#include "net/sockets/ByteSerializer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "StringHash.h"

namespace CobbalEngine::Networking {
namespace {

// The sum is taken in 64 bits, so a position near the int32 limit cannot wrap and pass. In an
// array of 8, 4 bytes fit at position 4 (8 is not above 8) but not at 5.
void Check(size_t arraySize, int32_t position, int64_t size) {
    if (position < 0 || size < 0 || static_cast<int64_t>(position) + size > static_cast<int64_t>(arraySize))
        throw std::out_of_range(
            fmt::format("{} bytes at position {} do not fit in an array of {}", size, position, arraySize));
}

template <class T>
void WriteValue(std::span<uint8_t> array, int32_t& position, T value) {
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // The const source span comes first, which picks the overload that takes the position by
    // value; the advance is therefore done here, after the copy has succeeded.
    ByteSerializer::WriteBytes(std::span<const uint8_t>(bytes, sizeof(T)), array, position);
    position += sizeof(T);
}

template <class T>
T ReadValue(std::span<const uint8_t> array, int32_t& position) {
    std::vector<uint8_t> bytes = ByteSerializer::GetEndianBytes(array, position, sizeof(T));
    T value;
    // Copying through memcpy works for float too and needs no alignment in the array.
    std::memcpy(&value, bytes.data(), sizeof(T));
    position += sizeof(T);
    return value;
}

}  // namespace

// On a little-endian machine the uint32 0x01020304 lies in memory as 04 03 02 01 and comes out as
// 01 02 03 04.
void ByteSerializer::WriteBytes(std::span<const uint8_t> source, std::span<uint8_t> array, int32_t position) {
    Check(array.size(), position, static_cast<int64_t>(source.size()));
    auto out = array.begin() + position;
    if constexpr (std::endian::native == std::endian::little)
        std::reverse_copy(source.begin(), source.end(), out);
    else
        std::copy(source.begin(), source.end(), out);
}

std::vector<uint8_t> ByteSerializer::GetEndianBytes(std::span<const uint8_t> array, int32_t position,
                                                    int32_t size) {
    Check(array.size(), position, size);
    std::vector<uint8_t> bytes(array.begin() + position, array.begin() + position + size);
    if constexpr (std::endian::native == std::endian::little) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

void ByteSerializer::WriteByte(std::span<uint8_t> array, int32_t& position, uint8_t value) {
    Check(array.size(), position, 1);
    array[static_cast<size_t>(position++)] = value;
}

void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position, uint16_t value) {
    WriteValue(array, position, value);
}
void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position, int16_t value) {
    WriteValue(array, position, value);
}
void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position, uint32_t value) {
    WriteValue(array, position, value);
}
void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position, int32_t value) {
    WriteValue(array, position, value);
}
void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position, float value) {
    WriteValue(array, position, value);
}

// The count is in UTF-16 units, not UTF-8 bytes: U+00E9 is two bytes in utf8 but one unit, so it
// takes 4 + 1 = 5 bytes here.
void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position, std::string_view utf8) {
    std::u16string units = rt::Utf8ToUtf16(utf8);
    // Check the whole text first, so that a text that does not fit writes nothing.
    Check(array.size(), position, 4 + static_cast<int64_t>(units.size()));
    WriteBytes(array, position, static_cast<int32_t>(units.size()));
    for (char16_t unit : units) array[static_cast<size_t>(position++)] = static_cast<uint8_t>(unit & 0xFF);
}

void ByteSerializer::WriteBytes(std::span<uint8_t> array, int32_t& position,
                                std::span<const std::string> texts) {
    // Each text is checked on its own: when one does not fit, those before it are already written
    // and the position stands after them.
    for (const std::string& text : texts) WriteBytes(array, position, std::string_view(text));
}

uint8_t ByteSerializer::ReadByte(std::span<const uint8_t> array, int32_t& position) {
    Check(array.size(), position, 1);
    return array[static_cast<size_t>(position++)];
}

uint16_t ByteSerializer::ReadUShort(std::span<const uint8_t> array, int32_t& position) {
    return ReadValue<uint16_t>(array, position);
}
int16_t ByteSerializer::ReadShort(std::span<const uint8_t> array, int32_t& position) {
    return ReadValue<int16_t>(array, position);
}
uint32_t ByteSerializer::ReadUInt(std::span<const uint8_t> array, int32_t& position) {
    return ReadValue<uint32_t>(array, position);
}
int32_t ByteSerializer::ReadInt(std::span<const uint8_t> array, int32_t& position) {
    return ReadValue<int32_t>(array, position);
}
float ByteSerializer::ReadFloat(std::span<const uint8_t> array, int32_t& position) {
    return ReadValue<float>(array, position);
}
bool ByteSerializer::ReadBool(std::span<const uint8_t> array, int32_t& position) {
    return ReadByte(array, position) != 0;
}

// Throws with the position back at the count when the count is negative or runs past the array, so
// the caller can tell where the text began. A count of 0 gives an empty text.
std::string ByteSerializer::ReadString(std::span<const uint8_t> array, int32_t& position) {
    int32_t start = position;
    int32_t count = ReadInt(array, position);
    if (count < 0) {
        position = start;
        throw std::out_of_range(fmt::format("Text count {} at position {} is negative", count, start));
    }
    try {
        // Checked before the reserve below, so a huge count is refused without asking for memory.
        Check(array.size(), position, count);
    } catch (...) {
        position = start;
        throw;
    }
    std::u16string units;
    units.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) units.push_back(array[static_cast<size_t>(position++)]);
    return rt::Utf16ToUtf8(units);
}

}  // namespace CobbalEngine::Networking
