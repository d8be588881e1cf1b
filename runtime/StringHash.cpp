/*
 * Converts text between UTF-8 and UTF-16 and computes two unrelated hashes. DecodeUtf8 does the
 * checking both for validation and for conversion to UTF-16; StringHash reaches it through
 * Utf8ToUtf16 once the text holds a non-ASCII byte. Malformed input does not stop a conversion but
 * turns into U+FFFD, so different broken texts can hash alike.
 */
#include "StringHash.h"

#include "Fnv1a.h"

namespace rt {
char32_t DecodeUtf8(std::string_view s, size_t& i, bool* valid) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // Every failure skips at least one byte, so callers looping to the end of the text always
    // finish.
    auto bad = [&](size_t skip) {
        i += skip;
        if (valid) *valid = false;
        return char32_t{0xFFFD};
    };
    if (valid) *valid = true;
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // The lead byte gives the number of continuation bytes, the first payload bits and the
    // smallest code point allowed at this length. E2 82 AC starts with 2, grows to 0x82, then to
    // 0x20AC.
    int extra;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return bad(1);
    }
    if (i + extra >= s.size()) return bad(1);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        // Stops before the offending byte, which may start a character itself: E2 41 42 gives
        // U+FFFD, then A and B.
        if ((b & 0xC0) != 0x80) return bad(static_cast<size_t>(k));
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return bad(static_cast<size_t>(extra) + 1);
    i += extra + 1;
    return cp;
}

// Relies on the flag, not the returned code point, since a properly encoded U+FFFD is valid. Empty
// text is valid.
bool IsValidUtf8(std::string_view utf8) {
    size_t i = 0;
    bool valid = true;
    while (i < utf8.size() && valid) DecodeUtf8(utf8, i, &valid);
    return valid;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

int32_t StringHash(std::string_view utf8) {
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    bool ascii = true;
    for (char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    auto step = [&](size_t index, uint32_t unit) {
        if (index % 2 == 0)
            h1 = (h1 * 33u) ^ unit;
        else
            h2 = (h2 * 33u) ^ unit;
    };
    if (ascii) {  // the common case: ids and type names, no conversion needed
        // An ASCII byte has the same value and index as its UTF-16 unit, so both loops must keep
        // giving equal hashes.
        for (size_t i = 0; i < utf8.size() && utf8[i] != 0; ++i) step(i, static_cast<unsigned char>(utf8[i]));
    } else {
        std::u16string units = Utf8ToUtf16(utf8);
        for (size_t i = 0; i < units.size() && units[i] != 0; ++i) step(i, units[i]);
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

// Unlike StringHash, this runs on past zero bytes. The unsigned loop variable keeps bytes from
// 0x80 up from sign-extending into h.
uint64_t Fnv1a64(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace rt
