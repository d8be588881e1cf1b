// Math: the game's scalar functions, independent of the engine. Single precision unless noted; the
// trigonometric functions are computed in double precision and rounded to float. Integer arithmetic
// wraps (Abs of the smallest int and Pow overflow wrap instead of failing).
#pragma once

#include <cstdint>
#include <span>

namespace ProjectVantor::Mathematics {

struct Math {
    // a when a < b, else b (so b on a tie, and b when a is not-a-number).
    static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Min(float a, float b, float c) { return Min(Min(a, b), c); }
    // 3.4028235e38 for an empty array.
    static float Min(std::span<const float> values);

    // a when a > b, else b.
    static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr float Max(float a, float b, float c) { return Max(Max(a, b), c); }
    // -3.4028235e38 for an empty array.
    static float Max(std::span<const float> values);

    static constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : Min(v, 1.0f); }
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : value > max ? max : value;
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : value > max ? max : value;
    }

    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static constexpr int32_t Abs(int32_t v) {
        return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
    }

    static float Acos(float v);
    static float Cos(float v);
    static float Asin(float v);
    static float Sin(float v);
    static float Tan(float v);

    // -1 when v < 0, else 1 (0 gives 1).
    static constexpr float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

    // 0 when x is 0 (whatever y); 1 when y is 0; x when y < 2 (every negative y included); else the
    // product of y factors x, multiplied in order.
    static float Pow(float x, int32_t y);
    static int32_t Pow(int32_t x, int32_t y);

    static float Sqrt(float v);  // not-a-number for negative v
};

}  // namespace ProjectVantor::Mathematics
