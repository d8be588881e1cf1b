#include <gtest/gtest.h>

#include "Fnv1a.h"
#include "StringHash.h"

namespace {

TEST(StringHash, KnownVectors) {
    struct Case {
        const char* text;
        int32_t hash;
    };
    const Case cases[] = {
        {"", 371857150},
        {"NoTrapArea12", -386606728},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::StringHash(c.text), c.hash) << '"' << c.text << '"';
}

TEST(StringHash, StopsAtFirstZeroUnit) {
    using namespace std::string_literals;
    EXPECT_EQ(rt::StringHash("abc\0def"s), rt::StringHash("abc"));
    EXPECT_NE(rt::StringHash("abcdef"), rt::StringHash("abc"));
}

TEST(StringHash, NonAsciiHashesUtf16Units) {
    // "é" is one UTF-16 unit (0xE9): hashing it must equal hashing the unit directly, not its two UTF-8
    // bytes.
    uint32_t h1 = 5381, h2 = 5381;
    h1 = (h1 * 33u) ^ 0xE9u;
    EXPECT_EQ(rt::StringHash("\xC3\xA9"), static_cast<int32_t>(h1 + h2 * 1566083941u));
    // A character outside the basic plane is two units, one per accumulator.
    h1 = 5381, h2 = 5381;
    h1 = (h1 * 33u) ^ 0xD83Du;
    h2 = (h2 * 33u) ^ 0xDE00u;
    EXPECT_EQ(rt::StringHash("\xF0\x9F\x98\x80"), static_cast<int32_t>(h1 + h2 * 1566083941u));
}

TEST(StringHash, Utf16RoundTrip) {
    const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80 z";
    EXPECT_EQ(rt::Utf16ToUtf8(rt::Utf8ToUtf16(text)), text);
    EXPECT_EQ(rt::Utf8ToUtf16("\xFF"), std::u16string(1, u'\xFFFD'));
}

TEST(StringHash, Fnv1a64KnownVectors) {
    EXPECT_EQ(rt::Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(rt::Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(rt::Fnv1a64("foobar"), 0x85944171f73967e8ull);
    EXPECT_EQ(rt::Fnv1a64(std::string_view("\0a", 2)), 0x08326707b4eb37daull);
}

}  // namespace
