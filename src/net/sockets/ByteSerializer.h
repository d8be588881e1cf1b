// Writes values into, and reads them from, a byte array that the caller sizes, at a position that the
// caller holds and that each operation advances. Independent of the protocol codec: here floating-point
// values are big-endian too, and a text is a big-endian int32 count of UTF-16 code units followed by one
// byte per unit (its low 8 bits). A value that does not fit at the position throws std::out_of_range; the
// array is never grown.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CobbalEngine::Networking {

// A 2D vector with float components x and y (the game's own vector type, or any with that shape).
template <class V>
concept ByteSerializerVector2 = requires(V v) {
    { v.x } -> std::convertible_to<float>;
    { v.y } -> std::convertible_to<float>;
};

class ByteSerializer {
public:
    static void WriteByte(std::span<uint8_t> array, int32_t& position, uint8_t value);
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, uint16_t value);
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, int16_t value);
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, uint32_t value);
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, int32_t value);
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, float value);
    // Exactly bool, so that a text literal never lands here.
    template <std::same_as<bool> B>
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, B value) {
        WriteByte(array, position, value ? 1 : 0);
    }
    template <ByteSerializerVector2 V>
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, const V& vector) {
        WriteBytes(array, position, static_cast<float>(vector.x));
        WriteBytes(array, position, static_cast<float>(vector.y));
    }
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, std::string_view utf8);
    // Each text in turn, with no count before them.
    static void WriteBytes(std::span<uint8_t> array, int32_t& position, std::span<const std::string> texts);

    // Copies source into the array at the position, reversed on a little-endian machine; the position is
    // not moved.
    static void WriteBytes(std::span<const uint8_t> source, std::span<uint8_t> array, int32_t position);
    // The size bytes at the position, reversed on a little-endian machine.
    static std::vector<uint8_t> GetEndianBytes(std::span<const uint8_t> array, int32_t position,
                                               int32_t size);

    static uint8_t ReadByte(std::span<const uint8_t> array, int32_t& position);
    static uint16_t ReadUShort(std::span<const uint8_t> array, int32_t& position);
    static int16_t ReadShort(std::span<const uint8_t> array, int32_t& position);
    static uint32_t ReadUInt(std::span<const uint8_t> array, int32_t& position);
    static int32_t ReadInt(std::span<const uint8_t> array, int32_t& position);
    static float ReadFloat(std::span<const uint8_t> array, int32_t& position);
    static bool ReadBool(std::span<const uint8_t> array, int32_t& position);
    template <ByteSerializerVector2 V>
    static V ReadVector2(std::span<const uint8_t> array, int32_t& position) {
        V vector{};
        vector.x = ReadFloat(array, position);
        vector.y = ReadFloat(array, position);
        return vector;
    }
    // Each byte becomes the character with that code (0 to 255), in UTF-8.
    static std::string ReadString(std::span<const uint8_t> array, int32_t& position);
};

}  // namespace CobbalEngine::Networking
