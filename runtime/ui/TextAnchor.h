// TextAnchor: where content sits in its rectangle (texts, layout groups' child alignment).
#pragma once

#include <cstdint>

namespace rt {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) a = 0;
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

}  // namespace rt
