// VectorExtensions: conversions between the engine's 2, 3 and 4-component vectors, their approximate
// comparison (the engine's float comparison, component by component), dot and cross products, the average
// of a list of points, and the test for an infinite 2D vector.
#pragma once

#include <span>

#include <Vector2.h>
#include <Vector3.h>
#include <Vector4.h>

namespace ProjectVantor {

class VectorExtensions {
public:
    static rt::Vector2 ToVector2(rt::Vector3 v) { return {v.x, v.y}; }
    static rt::Vector2 ToVector2(rt::Vector4 v) { return {v.x, v.y}; }
    static rt::Vector3 ToVector3(rt::Vector2 v) { return {v.x, v.y, 0}; }
    static rt::Vector3 ToVector3(rt::Vector4 v) { return {v.x, v.y, v.z}; }
    static rt::Vector4 ToVector4(rt::Vector2 v) { return {v.x, v.y, 0, 0}; }
    static rt::Vector4 ToVector4(rt::Vector3 v) { return {v.x, v.y, v.z, 0}; }

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float), for every component in turn.
    static bool Approximately(float a, float b);
    static bool Approximately(rt::Vector2 a, rt::Vector2 b);
    static bool Approximately(rt::Vector3 a, rt::Vector3 b);
    static bool Approximately(rt::Vector4 a, rt::Vector4 b);

    static float Dot(rt::Vector2 a, rt::Vector2 b) { return rt::Vector2::Dot(a, b); }
    static float Dot(rt::Vector3 a, rt::Vector3 b) { return rt::Vector3::Dot(a, b); }
    static float Dot(rt::Vector4 a, rt::Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static rt::Vector3 Cross(rt::Vector3 a, rt::Vector3 b) { return rt::Vector3::Cross(a, b); }

    // The per-component sum divided by the count; not-a-number components for an empty list.
    static rt::Vector3 Average(std::span<const rt::Vector3> points);
    // Both components infinite, of either sign.
    static bool IsInfinity(rt::Vector2 v);
};

}  // namespace ProjectVantor
