/*
 * Turns text into a Base64 string holding a length prefix and a bzip2 stream, and back again.
 * Encode builds prefix and stream as raw bytes and passes them to Base64Encode in one piece;
 * Decode undoes the steps in reverse and checks each before the next relies on it. Encode throws
 * when it cannot do its work, while the decoding side reports bad input by returning false. No
 * state is kept between calls.
 */
#include "CompressedText.h"

#include <bzlib.h>

#include <cstdint>
#include <stdexcept>

namespace packer {
namespace {

// A character's position is its six-bit value. Sextet computes the inverse from ranges, so the two
// must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for every other character, "=" and line breaks included, so padding has to be handled
// before this is called.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string CompressedText::Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte of 0x80 or more would otherwise widen to a
        // negative number and overwrite the bits of its neighbours.
        uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    size_t rest = bytes.size() - i;
    // One byte left over gives two characters and "==". "M" is 0x4D: its top six bits are 19, "T",
    // its low two bits shifted up are 16, "Q", so the result is "TQ==".
    if (rest == 1) {
        uint32_t v = uint8_t(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool CompressedText::Base64Decode(std::string_view text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the last two places of the final group. The shift keeps the
            // earlier bits in position, so "TQ==" still yields 0x4D in the top byte, and two pads
            // drop the other two bytes.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            int s = Sextet(c);
            // A character after a pad is refused too, as in "TQ=A".
            if (s < 0 || pad > 0) return false;
            v = (v << 6) | static_cast<uint32_t>(s);
        }
        bytes += static_cast<char>((v >> 16) & 0xFF);
        if (pad < 2) bytes += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1) bytes += static_cast<char>(v & 0xFF);
    }
    return true;
}

std::string CompressedText::Encode(std::string_view text) {
    if (text.size() > INT32_MAX) throw std::length_error("text too long for the compressed form");
    auto length = static_cast<uint32_t>(text.size());
    std::string buffer(4, '\0');
    // Lowest byte first: a length of 300, 0x012C, is stored as 2C 01 00 00.
    for (int k = 0; k < 4; ++k) buffer[k] = static_cast<char>((length >> (8 * k)) & 0xFF);

    // bzip2's documented worst case: 1% larger plus 600 bytes.
    auto capacity = static_cast<unsigned>(text.size() + text.size() / 100 + 600);
    std::string stream(capacity, '\0');
    int rc = BZ2_bzBuffToBuffCompress(stream.data(), &capacity, const_cast<char*>(text.data()),
                                      static_cast<unsigned>(text.size()), 9, 0, 0);
    if (rc != BZ_OK) throw std::runtime_error("bzip2 compression failed");
    // The compressor has replaced capacity with the size it really used; the unused tail must go
    // before encoding.
    stream.resize(capacity);
    return Base64Encode(buffer + stream);
}

bool CompressedText::Decode(std::string_view compressed, std::string& text, size_t maxBytes) {
    std::string bytes;
    if (!Base64Decode(compressed, bytes) || bytes.size() < 4) return false;
    uint32_t raw = 0;
    for (int k = 0; k < 4; ++k) raw |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])) << (8 * k);
    auto length = static_cast<int32_t>(raw);
    // Checked before the buffer is allocated, so a recorded length above maxBytes costs no memory.
    if (length < 0 || static_cast<size_t>(length) > maxBytes) return false;

    text.assign(static_cast<size_t>(length), '\0');
    bz_stream s{};
    if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) return false;
    s.next_in = bytes.data() + 4;
    s.avail_in = static_cast<unsigned>(bytes.size() - 4);
    s.next_out = text.data();
    s.avail_out = static_cast<unsigned>(text.size());
    int rc = BZ_OK;
    while (rc == BZ_OK && s.avail_out > 0) {
        // A call that neither takes input nor gives output leaves this sum unchanged. Without the
        // test, a truncated stream would keep returning BZ_OK and loop forever.
        unsigned before = s.avail_in + s.avail_out;
        rc = BZ2_bzDecompress(&s);
        if (rc == BZ_OK && s.avail_in + s.avail_out == before) break;  // input ran out mid-stream
    }
    BZ2_bzDecompressEnd(&s);
    // Text beyond the recorded length is ignored; a stream that ends before it is refused.
    return (rc == BZ_OK && s.avail_out == 0) || (rc == BZ_STREAM_END && s.avail_out == 0);
}

}  // namespace packer
