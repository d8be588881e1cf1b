// Color: RGBA in floats, 0 to 1 per channel.
#pragma once

#include "FieldList.h"

namespace rt {

// The three-channel constructor sets alpha to 1, so Color(1, 0, 0) equals Red(), but a
// default-constructed colour has alpha 0 and equals Clear().
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Color&) const = default;

    RT_FIELDS(r, g, b, a)
};

}  // namespace rt
