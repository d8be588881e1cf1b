#include "engine/utils/FloatExtension.h"

#include <cmath>
#include <stdexcept>

namespace CobbalEngine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

float FloatExtension::Trim(float x) {
    // The integer part in float: no int conversion that could overflow for large values.
    const float i = std::trunc(x);
    if (i == 0.0f) return x;
    return std::fmod(x, i);
}

std::string FloatExtension::ToColorHex(float v) {
    const float scaled = v * 255.0f;
    if (!(scaled > -1.0f && scaled < 256.0f))
        throw std::out_of_range("ToColorHex: " + std::to_string(v) + " is not a colour channel");
    const int n = static_cast<int>(scaled);
    return {kHex[n / 16], kHex[n % 16]};
}

}  // namespace CobbalEngine
