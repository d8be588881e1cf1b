/*
 * Encode packs three bytes into 24 bits and cuts them into four 6-bit indexes into the alphabet.
 * Decode reverses this through a 256-entry table built at compile time from the same alphabet, and
 * refuses malformed text with an empty optional.
 */
#include "content/tables/Base64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The three markers are negative so that they cannot collide with the digit values 0 to 63.
constexpr int8_t kSkip = -2;
constexpr int8_t kInvalid = -1;
constexpr int8_t kPad = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    table[' '] = table['\t'] = table['\r'] = table['\n'] = kSkip;
    table['='] = kPad;
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // One or two bytes are left. The missing ones count as zero bits and "=" fills their places:
    // the single byte 0x4D becomes "TQ==".
    uint32_t v = uint32_t(bytes[i]) << 16;
    if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[v >> 18]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int count = 0;    // characters in the current group, padding included
    int padding = 0;  // "=" seen; only more "=" and white space may follow
    for (char c : text) {
        // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
        int8_t v = kDecode[static_cast<unsigned char>(c)];
        if (v == kSkip) continue;
        if (v == kInvalid) return std::nullopt;
        if (v == kPad) {
            // "=" may only close the third or fourth place of the last group.
            if (count < 2) return std::nullopt;
            ++padding;
            ++count;
        } else {
            if (padding) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(v);
            ++count;
        }
        if (count < 4) continue;
        // Moves a padded group up to its full 24 bits: "TQ==" collects 0x4D0, shifted by 12 to
        // 0x4D0000, and only the top byte is written.
        group <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
        group = 0;
        count = 0;
        if (padding) padding = 4;  // marks the end: any further character is refused
    }
    // Text that stops inside a group is refused.
    if (count != 0) return std::nullopt;
    return out;
}
