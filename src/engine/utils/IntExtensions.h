// IntExtensions: bit-flag tests on 32 and 64-bit sets, and the countdown and timer texts of a number of
// seconds. A flag is a bit number, taken modulo 32 for the 32-bit form and modulo 64 for the 64-bit forms.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace CobbalEngine {

struct IntExtensions {
    static constexpr bool ContainsFlag(int32_t set, int32_t flag) {
        return (static_cast<uint32_t>(set) & (1u << (flag & 31))) != 0;
    }
    static constexpr bool ContainsFlag(uint64_t set, int32_t flag) { return (set & Bit(flag)) != 0; }
    // At least one bit of the mask is set.
    static constexpr bool ContainsFlags(uint64_t set, uint64_t flags) { return (set & flags) != 0; }
    static constexpr bool ContainsAllFlags(uint64_t set, uint64_t flags) { return (set & flags) == flags; }
    // No bit outside the mask is set (an empty set qualifies).
    static constexpr bool ContainsFlagsOnly(uint64_t set, uint64_t flags) { return (set & ~flags) == 0; }
    // The same tests with the mask made of the numbered bits (a repeated number names the same bit).
    static bool ContainsFlags(uint64_t set, std::span<const int32_t> flags) {
        return ContainsFlags(set, Mask(flags));
    }
    static bool ContainsAllFlags(uint64_t set, std::span<const int32_t> flags) {
        return ContainsAllFlags(set, Mask(flags));
    }
    static bool ContainsFlagsOnly(uint64_t set, std::span<const int32_t> flags) {
        return ContainsFlagsOnly(set, Mask(flags));
    }

    // "00:05", "12:34", "01:02:05", "1d01:01:01"; a negative number gives "-" and its absolute value's text.
    static std::string ToTimeString(int32_t seconds);
    // Minutes without hours: "0:07", "1:00", "75:00"; negative numbers as ToTimeString.
    static std::string ToShortTimeString(int32_t seconds);

private:
    static constexpr uint64_t Bit(int32_t flag) { return uint64_t{1} << (flag & 63); }
    static uint64_t Mask(std::span<const int32_t> flags) {
        uint64_t mask = 0;
        for (int32_t f : flags) mask |= Bit(f);
        return mask;
    }
};

}  // namespace CobbalEngine
