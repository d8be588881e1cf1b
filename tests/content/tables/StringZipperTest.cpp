/*
 * Checks the Base64 codec and the zipped text format built on it, which is a four-byte length
 * followed by a bzip2 stream, all encoded as Base64. Round trips use ZipString and UnzipString
 * together. The other cases build their input with Bzip2 and Framed, so that the declared length
 * and the stream can disagree. A refused text gives a status, an empty result and one log line.
 * The length limit is static, so the test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include <bzlib.h>

#include <random>

#include "LogCapture.h"
#include "content/tables/Base64.h"
#include "content/tables/StringZipper.h"

namespace {

using Status = StringZipper::UnzipStatus;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A raw bzip2 stream of the text, for building compressed texts with a chosen length field.
std::vector<uint8_t> Bzip2(std::string_view text) {
    // The bzip2 library guarantees that the output fits if the buffer is 1% larger than the input
    // plus 600 bytes. The variable goes in as that capacity and comes back as the number of bytes
    // written, which the resize below relies on.
    unsigned size = static_cast<unsigned>(text.size() + text.size() / 100 + 600);
    std::vector<uint8_t> out(size);
    EXPECT_EQ(
        BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size, const_cast<char*>(text.data()),
                                 static_cast<unsigned>(text.size()), 9, 0, 0),
        BZ_OK);
    out.resize(size);
    return out;
}

// The length is written lowest byte first, whatever the machine's byte order. Converting to
// unsigned before the shift keeps negative lengths well defined: -1 becomes four 0xFF bytes, and
// 300 (0x12C) becomes 2C 01 00 00.
std::string Framed(int32_t length, const std::vector<uint8_t>& stream) {
    std::vector<uint8_t> bytes(4);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return Base64::Encode(bytes);
}

TEST(Base64, EncodesAndDecodesTheStandardForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
    // Whitespace is skipped wherever it stands, even between the two padding signs.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg= =\t"), Bytes("foob"));
}

// The refused texts cover incomplete groups, too much padding, padding before the end, and
// characters outside the alphabet.
TEST(Base64, RefusesWhatIsNotWholeGroups) {
    for (const char* bad :
         {"Zm9", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zg=a", "=Zm9", "Zm9v\xC3\xA9", "Zg==="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(StringZipper, RoundTripsEmptyMultiByteAndMultiBlockTexts) {
    // A fixed seed gives the same text on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string large;
    const char* words[] = {"bundle", "card", "héros", "地図", "🎮", "\"crc\": ", "0123456789", "\n"};
    while (large.size() < 3'000'000) large += words[random() % 8];
    for (const std::string& text :
         {std::string(), std::string("a"), std::string("Ünïcødé ✓ 世界 🎮"), large}) {
        std::string zipped = StringZipper::ZipString(text);
        // The encoded text is one unbroken line.
        EXPECT_EQ(zipped.find_first_of("\r\n"), std::string::npos);
        auto result = StringZipper::UnzipString(zipped);
        ASSERT_TRUE(result.Ok()) << StringZipper::ToString(result.status);
        EXPECT_EQ(result.text, text);
    }
}

TEST(StringZipper, LayoutIsALittleEndianLengthThenABzip2Stream) {
    auto empty = Base64::Decode(StringZipper::ZipString(""));
    // An empty text still carries a length and a stream header. The size check also guards the
    // eight-byte range taken below.
    ASSERT_TRUE(empty && empty->size() > 8);
    EXPECT_EQ((std::vector<uint8_t>(empty->begin(), empty->begin() + 8)),
              (std::vector<uint8_t>{0, 0, 0, 0, 'B', 'Z', 'h', '9'}));

    auto ascii = Base64::Decode(StringZipper::ZipString(std::string(300, 'x')));
    ASSERT_TRUE(ascii);
    EXPECT_EQ((std::vector<uint8_t>(ascii->begin(), ascii->begin() + 4)),
              (std::vector<uint8_t>{0x2C, 0x01, 0x00, 0x00}));
    // The length counts UTF-8 bytes, not characters.
    auto multi = Base64::Decode(StringZipper::ZipString("é"));
    // One character, two UTF-8 bytes.
    EXPECT_EQ((*multi)[0], 2);
}

TEST(StringZipper, ExtraBytesInTheStreamAreIgnoredAndInvalidUtf8IsReplaced) {
    // The stream holds 11 bytes and the length says 5, so the text ends after "hello" and the rest
    // is not an error.
    auto cut = StringZipper::UnzipString(Framed(5, Bzip2("hello world")));
    ASSERT_TRUE(cut.Ok());
    EXPECT_EQ(cut.text, "hello");
    // The literal is split because a hex escape would otherwise take the following "b" as another
    // digit. The one bad byte becomes a three-byte replacement character, so the result is longer
    // than the declared length.
    auto replaced = StringZipper::UnzipString(Framed(3, Bzip2("a\xFF"
                                                              "b")));
    ASSERT_TRUE(replaced.Ok());
    EXPECT_EQ(replaced.text,
              "a\xEF\xBF\xBD"
              "b");
}

TEST(StringZipper, RefusesBadInputWithAReason) {
    auto good = Bzip2("hello");
    std::vector<uint8_t> corrupt = good;
    // The exclusive or with a non-zero value always changes the byte. Only the middle is touched,
    // so the stream still starts with a valid bzip2 header.
    corrupt[corrupt.size() / 2] ^= 0x55;
    // Cut inside the block data; a stream cut only in its end marker still yields every byte.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    // Each text is built to pass the earlier checks and fail at one stage. "AAA=" is valid Base64
    // but decodes to two bytes, too few for a length.
    const struct {
        std::string text;
        Status status;
        const char* line;
    } cases[] = {
        {"not base64!", Status::NotBase64, "[StringZipper.UnzipString] The text is not Base64"},
        {"AAA=", Status::NoLength, "[StringZipper.UnzipString] The data is too short to hold a length"},
        {Framed(-1, good), Status::NegativeLength,
         "[StringZipper.UnzipString] The declared length is negative: -1"},
        {Framed(INT32_MAX, good), Status::LengthOverLimit,
         "[StringZipper.UnzipString] The declared length is above the limit: 2147483647 > 67108864 bytes"},
        {Framed(5, Bytes("PK\x03\x04zip")), Status::NotBzip2,
         "[StringZipper.UnzipString] No bzip2 stream follows the length"},
        {Framed(5, corrupt), Status::CorruptStream, "[StringZipper.UnzipString] The bzip2 stream is corrupt"},
        {Framed(6, good), Status::StreamEndedEarly,
         "[StringZipper.UnzipString] The bzip2 stream ends before the declared length"},
        {Framed(5, truncated), Status::StreamEndedEarly,
         "[StringZipper.UnzipString] The bzip2 stream ends before the declared length"},
    };
    for (const auto& c : cases) {
        rt::LogCapture log;
        auto result = StringZipper::UnzipString(c.text);
        EXPECT_EQ(result.status, c.status) << c.line;
        // No partial text is returned, even in the case where all five bytes of "hello" were
        // available but six were declared.
        EXPECT_TRUE(result.text.empty());
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
    }
}

// The limit is inclusive: 101 bytes are refused at a limit of 100 and accepted at 101.
TEST(StringZipper, TheLengthLimitIsASetting) {
    ASSERT_EQ(StringZipper::MaxUnzippedLength(), StringZipper::kDefaultMaxUnzippedLength);
    std::string zipped = StringZipper::ZipString(std::string(101, 'z'));
    StringZipper::SetMaxUnzippedLength(100);
    auto refused = StringZipper::UnzipString(zipped);
    StringZipper::SetMaxUnzippedLength(101);
    auto accepted = StringZipper::UnzipString(zipped);
    // The default returns before the results are checked, so later tests see the usual limit
    // whatever the outcome.
    StringZipper::SetMaxUnzippedLength(StringZipper::kDefaultMaxUnzippedLength);
    EXPECT_EQ(refused.status, Status::LengthOverLimit);
    EXPECT_TRUE(accepted.Ok());
}

}  // namespace
