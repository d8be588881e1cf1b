/*
 * Packs text into Base64 of a four-byte length plus a bzip2 stream, and unpacks it again.
 * Unpacking tests the Base64, the length field, the limit and the stream header in that order, and
 * only then allocates the output and decompresses into it. A refusal is logged and carries an
 * empty text. The limit is a single value for the whole process, so changing it affects every
 * later unpacking.
 */
#include "content/tables/StringZipper.h"

#include <bzlib.h>

#include <stdexcept>
#include <vector>

#include "StringHash.h"
#include "content/tables/Base64.h"
#include "engine/debugging/Debug.h"

namespace {

int32_t gMaxUnzippedLength = StringZipper::kDefaultMaxUnzippedLength;

class Decompressor {
public:
    // The initializer of stream_ has zeroed it by now, which makes bzip2 use its default
    // allocator. A failed start is remembered in ok_: Fill then reports CorruptStream and the
    // destructor has nothing to release.
    Decompressor() { ok_ = BZ2_bzDecompressInit(&stream_, 0, 0) == BZ_OK; }
    ~Decompressor() {
        if (ok_) BZ2_bzDecompressEnd(&stream_);
    }
    // A copy would release the same bzip2 state twice, and that state also remembers the address
    // of the stream it was started with.
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Fills out completely from the stream, or says why it could not.
    StringZipper::UnzipStatus Fill(const uint8_t* in, size_t inSize, char* out, size_t outSize) {
        using Status = StringZipper::UnzipStatus;
        if (!ok_) return Status::CorruptStream;
        stream_.next_in = reinterpret_cast<char*>(const_cast<uint8_t*>(in));
        stream_.next_out = out;
        stream_.avail_out = static_cast<unsigned>(outSize);
        // bzip2 counts its input in unsigned ints: feed it in slices.
        size_t remaining = inSize;
        for (;;) {
            // avail_in starts at 0, so the first pass loads the first slice. next_in is never
            // reset, because bzip2 advances it and the slices are contiguous.
            if (stream_.avail_in == 0 && remaining > 0) {
                unsigned slice = remaining > (1u << 30) ? (1u << 30) : static_cast<unsigned>(remaining);
                stream_.avail_in = slice;
                remaining -= slice;
            }
            int rc = BZ2_bzDecompress(&stream_);
            // A block's checksum is tested as its last byte comes out, so test the code first.
            if (rc != BZ_OK && rc != BZ_STREAM_END) return Status::CorruptStream;
            // Full output is tested before the end of the stream. With 5 bytes declared, a stream
            // of 8 stops after 5 and a stream of exactly 5 is Ok, while a stream of 3 ends with
            // avail_out at 2 and is refused below.
            if (stream_.avail_out == 0) return Status::Ok;
            if (rc == BZ_STREAM_END) return Status::StreamEndedEarly;
            // Without input bzip2 would keep returning BZ_OK and make no progress, so this test is
            // what ends the loop on a truncated stream.
            if (stream_.avail_in == 0 && remaining == 0) return Status::StreamEndedEarly;
        }
    }

private:
    bz_stream stream_{};
    bool ok_ = false;
};

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

StringZipper::UnzipResult Refuse(StringZipper::UnzipStatus status, const std::string& detail = {}) {
    CobbalEngine::Debug::LogError(std::string("[StringZipper.UnzipString] ") +
                                  StringZipper::ToString(status) + detail);
    return {status, {}};
}

}  // namespace

int32_t StringZipper::MaxUnzippedLength() {
    return gMaxUnzippedLength;
}

void StringZipper::SetMaxUnzippedLength(int32_t bytes) {
    // With a limit of 0, only a declared length of 0 still passes UnzipString.
    gMaxUnzippedLength = bytes < 0 ? 0 : bytes;
}

const char* StringZipper::ToString(UnzipStatus status) {
    switch (status) {
        case UnzipStatus::Ok:
            return "Ok";
        case UnzipStatus::NotBase64:
            return "The text is not Base64";
        case UnzipStatus::NoLength:
            return "The data is too short to hold a length";
        case UnzipStatus::NegativeLength:
            return "The declared length is negative";
        case UnzipStatus::LengthOverLimit:
            return "The declared length is above the limit";
        case UnzipStatus::NotBzip2:
            return "No bzip2 stream follows the length";
        case UnzipStatus::CorruptStream:
            return "The bzip2 stream is corrupt";
        case UnzipStatus::StreamEndedEarly:
            return "The bzip2 stream ends before the declared length";
    }
    return "Unknown status";
}

std::string StringZipper::ZipString(std::string_view sBuffer) {
    if (sBuffer.size() > static_cast<size_t>(INT32_MAX))
        throw std::length_error("StringZipper::ZipString: text above 2^31 - 1 bytes");
    const auto length = static_cast<uint32_t>(sBuffer.size());
    // bzip2's documented bound on the compressed size: 1% more plus 600 bytes.
    unsigned capacity = length + length / 100 + 600;
    std::vector<uint8_t> buffer(4 + static_cast<size_t>(capacity));
    // Lowest byte first, whatever the machine's byte order: a length of 300 (0x12C) is stored as
    // 2C 01 00 00.
    for (int i = 0; i < 4; ++i) buffer[i] = static_cast<uint8_t>(length >> (8 * i));
    // capacity goes in as the room available and comes back as the size written, which the resize
    // below uses to cut off the unused tail.
    int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(buffer.data() + 4), &capacity,
                                      const_cast<char*>(sBuffer.data()), length, 9, 0, 0);
    if (rc != BZ_OK)
        throw std::runtime_error("StringZipper::ZipString: bzip2 failed with code " + std::to_string(rc));
    buffer.resize(4 + static_cast<size_t>(capacity));
    return Base64::Encode(buffer);
}

StringZipper::UnzipResult StringZipper::UnzipString(std::string_view compbytes) {
    auto bytes = Base64::Decode(compbytes);
    if (!bytes) return Refuse(UnzipStatus::NotBase64);
    if (bytes->size() < 4) return Refuse(UnzipStatus::NoLength);
    const auto& b = *bytes;
    // The bytes are joined as unsigned values, since shifting a high byte into the sign bit of an
    // int would overflow. FF FF FF FF becomes -1 and is refused as negative.
    const auto length = static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                             uint32_t(b[3]) << 24);
    if (length < 0) return Refuse(UnzipStatus::NegativeLength, ": " + std::to_string(length));
    // Must stay ahead of the allocation of text, whose size comes straight from the declared
    // length.
    if (length > gMaxUnzippedLength)
        return Refuse(UnzipStatus::LengthOverLimit,
                      ": " + std::to_string(length) + " > " + std::to_string(gMaxUnzippedLength) + " bytes");
    // The size test comes first so that b[4] to b[7] exist. The digit after "BZh" is the block
    // size, 1 to 9; any of them is accepted, although ZipString writes 9.
    if (b.size() < 8 || b[4] != 'B' || b[5] != 'Z' || b[6] != 'h' || b[7] < '1' || b[7] > '9')
        return Refuse(UnzipStatus::NotBzip2);

    std::string text(static_cast<size_t>(length), '\0');
    // A declared length of 0 gives the empty text without running bzip2, but the stream header is
    // still required above.
    if (length > 0) {
        Decompressor decompressor;
        UnzipStatus status = decompressor.Fill(b.data() + 4, b.size() - 4, text.data(), text.size());
        if (status != UnzipStatus::Ok) return Refuse(status);
    }
    // ASCII is valid UTF-8 already and skips the round trip through UTF-16 that replaces invalid
    // sequences. After that trip the text may differ in size from the declared length.
    if (!IsAscii(text)) text = rt::Utf16ToUtf8(rt::Utf8ToUtf16(text));
    return {UnzipStatus::Ok, std::move(text)};
}
