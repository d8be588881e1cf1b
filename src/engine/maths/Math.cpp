#include "engine/maths/Math.h"

#include <cmath>
#include <limits>

namespace ProjectVantor::Mathematics {

float Math::Min(std::span<const float> values) {
    float result = std::numeric_limits<float>::max();
    for (float v : values)
        if (v < result) result = v;
    return result;
}

float Math::Max(std::span<const float> values) {
    float result = -std::numeric_limits<float>::max();
    for (float v : values)
        if (v > result) result = v;
    return result;
}

float Math::Acos(float v) {
    return static_cast<float>(std::acos(static_cast<double>(v)));
}
float Math::Cos(float v) {
    return static_cast<float>(std::cos(static_cast<double>(v)));
}
float Math::Asin(float v) {
    return static_cast<float>(std::asin(static_cast<double>(v)));
}
float Math::Sin(float v) {
    return static_cast<float>(std::sin(static_cast<double>(v)));
}
float Math::Tan(float v) {
    return static_cast<float>(std::tan(static_cast<double>(v)));
}

float Math::Pow(float x, int32_t y) {
    if (x == 0.0f) return 0.0f;
    if (y == 0) return 1.0f;
    if (y < 2) return x;
    float result = x;
    for (int32_t used = 1; used < y; ++used) {
        result *= x;
        // Once the product is 0, infinite or not-a-number, further factors only flip its sign: stop
        // early so that a huge exponent cannot stall the caller.
        if (result == 0.0f || !std::isfinite(result)) {
            const int32_t remaining = y - 1 - used;
            if (x < 0.0f && remaining % 2 == 1) result = -result;
            break;
        }
    }
    return result;
}

int32_t Math::Pow(int32_t x, int32_t y) {
    if (x == 0) return 0;
    if (y == 0) return 1;
    if (y < 2) return x;
    // Squaring gives the same product as y - 1 multiplications in wrapping arithmetic, in log(y) steps.
    uint32_t base = static_cast<uint32_t>(x);
    uint32_t result = 1;
    for (uint32_t e = static_cast<uint32_t>(y); e != 0; e >>= 1) {
        if (e & 1u) result *= base;
        base *= base;
    }
    return static_cast<int32_t>(result);
}

float Math::Sqrt(float v) {
    return std::sqrt(v);
}

}  // namespace ProjectVantor::Mathematics
