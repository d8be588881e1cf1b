// StringZipper: the compressed-text form of the content server (the bundle map): Base64 of a 32-bit
// little-endian byte count L followed by a bzip2 stream (block size 9) of the text's L UTF-8 bytes.
//
// Decoding is for downloaded text: it never allocates more than the declared length, refuses a declared
// length that is negative or above MaxUnzippedLength(), stops the bzip2 stream once L bytes are out (bytes
// beyond L are ignored), and refuses a stream that ends before L bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class StringZipper {
public:
    // The largest declared length UnzipString accepts unless changed: 64 MiB, some ten times the largest
    // bundle map the content server publishes.
    static constexpr int32_t kDefaultMaxUnzippedLength = 64 * 1024 * 1024;

    enum class UnzipStatus {
        Ok,
        NotBase64,         // the text is not Base64
        NoLength,          // fewer than four bytes
        NegativeLength,    // the declared length is below 0
        LengthOverLimit,   // the declared length is above MaxUnzippedLength()
        NotBzip2,          // no bzip2 stream header behind the length
        CorruptStream,     // the decompressor refused the stream
        StreamEndedEarly,  // the stream or its bytes ended before the declared length
    };

    struct UnzipResult {
        UnzipStatus status = UnzipStatus::Ok;
        std::string text;  // the text when status is Ok, else empty
        bool Ok() const { return status == UnzipStatus::Ok; }
    };

    // The compressed text of sBuffer (UTF-8). Throws std::length_error above 2^31 - 1 bytes.
    static std::string ZipString(std::string_view sBuffer);
    // The text, with invalid UTF-8 sequences replaced by U+FFFD; a refusal is logged with its reason.
    static UnzipResult UnzipString(std::string_view compbytes);

    static int32_t MaxUnzippedLength();
    // Main thread only, like every caller. Values below 0 count as 0.
    static void SetMaxUnzippedLength(int32_t bytes);

    static const char* ToString(UnzipStatus status);
};
