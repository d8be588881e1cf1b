// Arithmetic on 3D scales.
#pragma once

#include <algorithm>
#include <span>

#include "Vector3.h"

class Scale {
public:
    // Each component clamped to [min, max].
    static constexpr rt::Vector3 Clamp(rt::Vector3 value, float min, float max) {
        return {std::clamp(value.x, min, max), std::clamp(value.y, min, max), std::clamp(value.z, min, max)};
    }
    // The component-wise product; (1, 1, 1) for none.
    static constexpr rt::Vector3 Multiply(std::span<const rt::Vector3> scales) {
        rt::Vector3 product = rt::Vector3::One();
        for (const rt::Vector3& s : scales) product = rt::Vector3::Scale(product, s);
        return product;
    }
};
