// Plane: the points p with dot(normal, p) + distance = 0; the side the normal points to is positive.
#pragma once

#include "Vector3.h"

namespace rt {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    constexpr Plane() = default;
    constexpr Plane(Vector3 n, float d) : normal(n), distance(d) {}
    // Through three points, normal along (b - a) x (c - a).
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c) {
        Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
        return {n, -Vector3::Dot(n, a)};
    }
    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

}  // namespace rt
