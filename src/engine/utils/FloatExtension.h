// FloatExtension: the signed fractional part of a float and the two-digit hexadecimal form of a colour
// channel.
#pragma once

#include <string>

namespace CobbalEngine {

struct FloatExtension {
    // x minus its integer part (truncated toward zero): Trim(3.75) is 0.75, Trim(-2.5) is -0.5.
    static float Trim(float x);
    // Two lowercase hexadecimal digits of v * 255 truncated: 1 gives "ff", 0.5 gives "7f". A value whose
    // scaled channel falls outside 0 .. 255 is a programming error (std::out_of_range).
    static std::string ToColorHex(float v);
};

}  // namespace CobbalEngine
