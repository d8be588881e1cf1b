// The 32-bit string hash that keys content ids, decks, protocol messages and the type tables.
// Client and servers must agree on it bit for bit, so it works on UTF-16 code units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Hash of the text's UTF-16 code units up to the first zero unit. Invalid UTF-8 bytes count as U+FFFD.
int32_t StringHash(std::string_view utf8);

// The one UTF-8 decoder: the code point starting at byte i, advancing i past it. A malformed sequence
// (overlong, surrogate, above U+10FFFF, cut short) gives U+FFFD and valid false. i < utf8.size().
char32_t DecodeUtf8(std::string_view utf8, size_t& i, bool* valid = nullptr);
// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view utf8);

// UTF-8 to UTF-16 code units; invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace rt
