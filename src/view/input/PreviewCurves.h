// PreviewCurves: the sampled shapes of the card-play previews (straight legs, ballistic arcs with an
// optional overshoot, the throw speed and the placement point on a throw arc). Plain functions over
// world-unit vectors; degenerate input (no distance, no speed) gives a short straight result, never a
// division by zero, a NaN or an endless loop.
#pragma once

#include <vector>

#include "Vector2.h"

namespace ProjectVantor::View {

struct PreviewCurves {
    static constexpr float kDistanceBetweenGizmos = 0.25f;
    // Bounds an overshoot that cannot grow (for example an arc whose samples stop moving).
    static constexpr int kMaxOvershootSamples = 4096;

    // Appends start + (i / n)(end - start) for i < n, then end.
    static void StraightLine(rt::Vector2 start, rt::Vector2 end, std::vector<rt::Vector2>& out,
                             float spacing = kDistanceBetweenGizmos);
    // Appends the arc leaving start that reaches end at airSpeed under gravityY; with an overshoot it goes
    // on overshootLength units (along the arc) past end instead of ending at end. No speed or no distance:
    // a straight leg.
    static void Parabola(rt::Vector2 start, rt::Vector2 end, float airSpeed, float gravityY,
                         float overshootLength, std::vector<rt::Vector2>& out,
                         float spacing = kDistanceBetweenGizmos);
    // The throw speed for a pointer at that distance from the start.
    static float ThrowSpeed(rt::Vector2 start, rt::Vector2 pointer, float multiplier);
    // Where the placement sprite sits on a throw arc: x is the pointer's x clamped between start and the
    // landing, y the arc's height there. The pointer itself when the arc has no horizontal speed.
    static rt::Vector2 ThrowSpritePoint(rt::Vector2 start, rt::Vector2 pointer, rt::Vector2 landing,
                                        float speed, float gravityY);
};

}  // namespace ProjectVantor::View
