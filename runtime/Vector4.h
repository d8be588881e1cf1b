// Vector4: four floats (shader vector properties, border and padding values).
#pragma once

#include "FieldList.h"

namespace rt {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr bool operator==(const Vector4&) const = default;

    RT_FIELDS(x, y, z, w)
};

}  // namespace rt
