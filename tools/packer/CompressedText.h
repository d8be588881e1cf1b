// The compressed-text form the client reads the bundle map in: Base64 (RFC 4648, padded, no line breaks) of
// the UTF-8 byte count as a 32-bit little-endian integer followed by a bzip2 stream (block size 9) of the
// bytes.
#pragma once

#include <string>
#include <string_view>

namespace packer {

class CompressedText {
public:
    static std::string Encode(std::string_view text);
    // The text back; false when the input is not in the form (bad Base64, negative or oversized length,
    // corrupt stream). Reads at most maxBytes of text.
    static bool Decode(std::string_view compressed, std::string& text, size_t maxBytes = 256u << 20);

    static std::string Base64Encode(std::string_view bytes);
    static bool Base64Decode(std::string_view text, std::string& bytes);
};

}  // namespace packer
