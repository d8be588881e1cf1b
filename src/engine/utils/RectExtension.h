// Arithmetic on 2D rectangles (position = minimum corner, size).
#pragma once

#include <algorithm>

#include "Rect.h"
#include "Vector2.h"

class RectExtension {
public:
    static constexpr rt::Rect Offset(rt::Rect rect, rt::Vector2 offset) {
        return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
    }
    // Both corners of `other` inside `rect` by the point test (minimum edges in, maximum edges out), so a
    // rectangle never contains itself.
    static constexpr bool Contains(rt::Rect rect, rt::Rect other) {
        return rect.Contains(other.Min()) && rect.Contains(other.Max());
    }
    // Same position; the size multiplied per axis.
    static constexpr rt::Rect Grow(rt::Rect rect, rt::Vector2 factor) {
        return {rect.x, rect.y, rect.width * factor.x, rect.height * factor.y};
    }
    // Scaled about its centre.
    static constexpr rt::Rect Scale(rt::Rect rect, rt::Vector2 factor) {
        const float width = factor.x * rect.width;
        const float height = factor.y * rect.height;
        return {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width, height};
    }
    // Same position; the size grown by the vector.
    static constexpr rt::Rect Resize(rt::Rect rect, rt::Vector2 delta) {
        return {rect.x, rect.y, rect.width + delta.x, rect.height + delta.y};
    }
    static constexpr rt::Vector2 GetPos(rt::Rect rect) { return {rect.x, rect.y}; }
    static constexpr rt::Rect SetPos(rt::Rect rect, float x, float y) {
        return {x, y, rect.width, rect.height};
    }
    static constexpr rt::Rect SetPos(rt::Rect rect, rt::Vector2 position) {
        return SetPos(rect, position.x, position.y);
    }
    static constexpr rt::Rect SetSize(rt::Rect rect, float width, float height) {
        return {rect.x, rect.y, width, height};
    }
    static constexpr rt::Rect SetSize(rt::Rect rect, rt::Vector2 size) {
        return SetSize(rect, size.x, size.y);
    }
    // Moves `toClamp` inside `clamping` without resizing it; on an axis where it is larger, its position
    // is the lower bound.
    static constexpr rt::Rect Clamp(rt::Rect toClamp, rt::Rect clamping) {
        const float x =
            std::max(clamping.x, std::min(toClamp.x, clamping.x + clamping.width - toClamp.width));
        const float y =
            std::max(clamping.y, std::min(toClamp.y, clamping.y + clamping.height - toClamp.height));
        return {x, y, toClamp.width, toClamp.height};
    }
};
