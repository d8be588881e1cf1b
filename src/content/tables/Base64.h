// Base64 of RFC 4648 (alphabet with "+" and "/", "=" padding, no line breaks when encoding).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Spaces, tabs and line breaks anywhere are skipped. Empty when the rest is not whole groups of four
    // alphabet characters with at most two closing "=".
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
