// The byte serializer against fixed bytes.
#include <gtest/gtest.h>

#include "net/sockets/ByteSerializer.h"

namespace {

using CobbalEngine::Networking::ByteSerializer;
using Bytes = std::vector<uint8_t>;

struct TestVector {
    float x = 0;
    float y = 0;
};

// Serializes one value into an array of exactly the given size. Too small a size makes the write
// throw, and too large a one fails the position check, so size states the exact encoded length.
template <class T>
Bytes Written(T value, size_t size) {
    Bytes array(size);
    int32_t position = 0;
    ByteSerializer::WriteBytes(array, position, value);
    EXPECT_EQ(position, static_cast<int32_t>(size));
    return array;
}

TEST(ByteSerializer, GoldenBytes) {
    // Numbers are written with the highest byte first.
    EXPECT_EQ(Written(int32_t{1}, 4), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(Written(1.0f, 4), (Bytes{0x3F, 0x80, 0, 0}));
    EXPECT_EQ(Written(uint16_t{0x0102}, 2), (Bytes{1, 2}));
    EXPECT_EQ(Written(int16_t{-2}, 2), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(Written(uint32_t{0xA0B0C0D0}, 4), (Bytes{0xA0, 0xB0, 0xC0, 0xD0}));
    EXPECT_EQ(Written(true, 1), (Bytes{1}));
    // x comes before y, four bytes each; -2.0f is 0xC0000000.
    EXPECT_EQ(Written(TestVector{1.0f, -2.0f}, 8), (Bytes{0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0}));
    // A string is a four-byte count followed by its characters, here 4 + 3 = 7 bytes.
    EXPECT_EQ(Written(std::string_view("abc"), 7), (Bytes{0, 0, 0, 3, 'a', 'b', 'c'}));
    // One byte per UTF-16 unit: U+0100 keeps only its low byte, U+00E9 survives whole.
    EXPECT_EQ(Written(std::string_view("\xC4\x80\xC3\xA9"), 6), (Bytes{0, 0, 0, 2, 0x00, 0xE9}));
}

// The bytes carry no type tags, so the reads must follow the order of the writes exactly.
TEST(ByteSerializer, ReadsWhatItWrote) {
    Bytes array(64);
    int32_t w = 0;
    ByteSerializer::WriteByte(array, w, 0x7F);
    ByteSerializer::WriteBytes(array, w, uint16_t{65535});
    ByteSerializer::WriteBytes(array, w, int16_t{-300});
    ByteSerializer::WriteBytes(array, w, uint32_t{4000000000u});
    ByteSerializer::WriteBytes(array, w, int32_t{-5});
    ByteSerializer::WriteBytes(array, w, 2.5f);
    ByteSerializer::WriteBytes(array, w, false);
    ByteSerializer::WriteBytes(array, w, TestVector{3.0f, 4.0f});
    std::vector<std::string> texts{"one", "\xC3\xA9t\xC3\xA9"};
    // The list gets no count of its own: two plain string reads consume it, and r ends where w
    // did.
    ByteSerializer::WriteBytes(array, w, std::span<const std::string>(texts));

    int32_t r = 0;
    EXPECT_EQ(ByteSerializer::ReadByte(array, r), 0x7F);
    EXPECT_EQ(ByteSerializer::ReadUShort(array, r), 65535);
    EXPECT_EQ(ByteSerializer::ReadShort(array, r), -300);
    EXPECT_EQ(ByteSerializer::ReadUInt(array, r), 4000000000u);
    EXPECT_EQ(ByteSerializer::ReadInt(array, r), -5);
    EXPECT_EQ(ByteSerializer::ReadFloat(array, r), 2.5f);
    EXPECT_FALSE(ByteSerializer::ReadBool(array, r));
    TestVector v = ByteSerializer::ReadVector2<TestVector>(array, r);
    EXPECT_EQ(v.x, 3.0f);
    EXPECT_EQ(v.y, 4.0f);
    EXPECT_EQ(ByteSerializer::ReadString(array, r), "one");
    EXPECT_EQ(ByteSerializer::ReadString(array, r), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(r, w);
}

TEST(ByteSerializer, AValueThatDoesNotFitThrowsAndWritesNothing) {
    // From position 2 three bytes remain: the int needs four and the string 4 + 2 = 6. The 0xEE
    // filling would reveal a partial write, such as the string's count alone.
    Bytes array(5, 0xEE);
    int32_t position = 2;
    EXPECT_THROW(ByteSerializer::WriteBytes(array, position, int32_t{1}), std::out_of_range);
    EXPECT_THROW(ByteSerializer::WriteBytes(array, position, std::string_view("ab")), std::out_of_range);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(array, Bytes(5, 0xEE));
    int32_t negative = -1;
    EXPECT_THROW(ByteSerializer::ReadByte(array, negative), std::out_of_range);
    Bytes lying{0, 0, 0, 9, 'a'};  // a count beyond the array
    int32_t r = 0;
    EXPECT_THROW(ByteSerializer::ReadString(lying, r), std::out_of_range);
    // The count itself could be read, yet the position does not move past it when the string
    // fails.
    EXPECT_EQ(r, 0);
}

TEST(ByteSerializer, LowLevelCopiesAreReversedOnThisMachine) {
    Bytes array(4);
    Bytes source{1, 2, 3, 4};
    ByteSerializer::WriteBytes(source, array, 0);
    EXPECT_EQ(array, (Bytes{4, 3, 2, 1}));
    // Takes two bytes from offset 1, which are 3 and 2, and returns them reversed.
    EXPECT_EQ(ByteSerializer::GetEndianBytes(array, 1, 2), (Bytes{2, 3}));
}

}  // namespace
