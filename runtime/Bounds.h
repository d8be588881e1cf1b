// Bounds: an axis-aligned box given by its centre and half its size (renderer and collider bounds).
#pragma once

#include <algorithm>

#include "Vector3.h"

namespace rt {

// The corners are derived on each call. A negative extent is not rejected: the minimum then
// exceeds the maximum on that axis and Contains accepts no point.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 GetSize() const { return extents * 2; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 GetMin() const { return center - extents; }
    constexpr Vector3 GetMax() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        // Extents come first because the centre is computed from them: corners 0 and 4 on an axis
        // give extent 2 and centre 2.
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Faces included.
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = GetMin(), hi = GetMax();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = GetMin(), b = GetMax(), c = o.GetMin(), d = o.GetMax();
        // On each axis, both intervals must start no later than the other ends; one separated axis
        // is enough to fail.
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    void Encapsulate(Vector3 p) {
        Vector3 lo = GetMin(), hi = GetMax();
        // A point inside keeps the corners; x = 5 stretches 0..2 to 0..5, moving the centre to
        // 2.5.
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& o) {
        // Two opposite corners are enough for an axis-aligned box.
        Encapsulate(o.GetMin());
        Encapsulate(o.GetMax());
    }
    // Grows the size by `amount` on every axis.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }

    template <class V>
    void Reflect(V& v) {
        v("m_Center", center);
        v("m_Extent", extents);
    }
};

}  // namespace rt
