/*
 * Compares engine vectors by applying one scalar test to each component, stopping at the first
 * that fails, and also averages points and detects infinite 2D vectors.
 */
#include "VectorExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ProjectVantor {

bool VectorExtensions::Approximately(float a, float b) {
    const float smallest = std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the larger magnitude: near 1000 it is about 0.001. The tiny floor
    // lets 0 match 0, since the comparison is strict.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), smallest * 8);
}

bool VectorExtensions::Approximately(rt::Vector2 a, rt::Vector2 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}

bool VectorExtensions::Approximately(rt::Vector3 a, rt::Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

bool VectorExtensions::Approximately(rt::Vector4 a, rt::Vector4 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z) &&
           Approximately(a.w, b.w);
}

rt::Vector3 VectorExtensions::Average(std::span<const rt::Vector3> points) {
    rt::Vector3 sum;
    for (const rt::Vector3& p : points) sum = sum + p;
    const float n = static_cast<float>(points.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

bool VectorExtensions::IsInfinity(rt::Vector2 v) {
    // One infinite component is not enough: (infinity, 0) gives false.
    return std::isinf(v.x) && std::isinf(v.y);
}

}  // namespace ProjectVantor
