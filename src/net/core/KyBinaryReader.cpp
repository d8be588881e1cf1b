#include "net/core/KyBinaryReader.h"

#include <bit>
#include <cstring>

#include "StringHash.h"

namespace Kyr::Mobile::Core {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one (overlong forms, surrogates and
// values above U+10FFFF are invalid, as the standard decoder has them).
size_t ValidSequenceLength(const uint8_t* s, size_t n, size_t i) {
    uint8_t b0 = s[i];
    if (b0 < 0x80) return 1;
    size_t len;
    uint32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > n) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool IsValidUtf8(const uint8_t* s, size_t n) {
    size_t i = 0;
    // Wire texts are nearly all ASCII: eight bytes at a time until the first that is not.
    while (i + 8 <= n) {
        uint64_t word;
        std::memcpy(&word, s + i, 8);
        if (word & 0x8080808080808080ull) break;
        i += 8;
    }
    while (i < n) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        size_t len = ValidSequenceLength(s, n, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace

bool KyBinaryReader::ReadValue(bool& out) {
    uint8_t b;
    if (!ReadRaw(b)) return false;
    out = b != 0;
    return true;
}

bool KyBinaryReader::ReadValue(float& out) {
    uint32_t raw;
    if (!ReadRaw(raw)) return false;
    out = std::bit_cast<float>(detail::ToLittleEndian(raw));
    return true;
}

bool KyBinaryReader::ReadValue(double& out) {
    uint64_t raw;
    if (!ReadRaw(raw)) return false;
    out = std::bit_cast<double>(detail::ToLittleEndian(raw));
    return true;
}

bool KyBinaryReader::ReadValue(std::string& out) {
    size_t start = position_;
    uint16_t count;
    if (!ReadValue(count)) return false;
    // The text and its terminator must both be there.
    if (Remaining() < size_t{count} + 1) {
        position_ = start;
        return false;
    }
    const uint8_t* text = data_.data() + position_;
    if (IsValidUtf8(text, count)) {
        out.assign(reinterpret_cast<const char*>(text), count);
    } else {
        std::string_view raw(reinterpret_cast<const char*>(text), count);
        out = rt::Utf16ToUtf8(rt::Utf8ToUtf16(raw));
    }
    position_ += size_t{count} + 1;
    return true;
}

bool KyBinaryReader::ReadValue(char32_t& out) {
    if (Remaining() == 0) return false;
    const uint8_t* s = data_.data();
    uint8_t lead = s[position_];
    size_t expected = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 1;
    if (Remaining() < expected) return false;
    size_t len = ValidSequenceLength(s, position_ + expected, position_);
    if (len != expected) {
        // Not a character of one to three bytes: one byte is consumed, as the standard decoder does.
        out = 0xFFFD;
        position_ += 1;
        return true;
    }
    uint32_t cp = len == 1 ? lead : len == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[position_ + k] & 0x3F);
    out = static_cast<char32_t>(cp);
    position_ += len;
    return true;
}

bool KyBinaryReader::ReadBytes(size_t count, std::vector<uint8_t>& out) {
    if (Remaining() < count) return false;
    out.assign(data_.begin() + static_cast<ptrdiff_t>(position_),
               data_.begin() + static_cast<ptrdiff_t>(position_ + count));
    position_ += count;
    return true;
}

}  // namespace Kyr::Mobile::Core
