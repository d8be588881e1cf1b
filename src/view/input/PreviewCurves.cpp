/*
 * Samples straight legs and ballistic arcs into point lists for the previews. Parabola hands over
 * to StraightLine when there is no speed or distance to solve with, and ThrowSpritePoint uses the
 * same launch equations, so its height lies on the arc towards the pointer. Both samplers append
 * to `out` without clearing it.
 */
#include "view/input/PreviewCurves.h"

#include <algorithm>
#include <cmath>

namespace ProjectVantor::View {

void PreviewCurves::StraightLine(rt::Vector2 start, rt::Vector2 end, std::vector<rt::Vector2>& out,
                                 float spacing) {
    const float length = (end - start).Magnitude();
    // Rounding down keeps gaps at least `spacing` wide: length 1.1 at 0.25 gives n = 4 and gaps of
    // 0.275. A leg shorter than one spacing yields only its end.
    const int n = spacing > 0 ? static_cast<int>(length / spacing) : 0;
    for (int i = 0; i < n; ++i)
        out.push_back(start + (end - start) * (static_cast<float>(i) / static_cast<float>(n)));
    out.push_back(end);
}

void PreviewCurves::Parabola(rt::Vector2 start, rt::Vector2 end, float airSpeed, float gravityY,
                             float overshootLength, std::vector<rt::Vector2>& out, float spacing) {
    const rt::Vector2 d = end - start;
    const float length = d.Magnitude();
    if (!(airSpeed > 0) || !(length > 0) || !std::isfinite(length)) {
        StraightLine(start, end, out, spacing);
        return;
    }
    const int n = std::max(4, spacing > 0 ? static_cast<int>(length / spacing) : 0);
    const float flight = length / airSpeed;
    const float vx = d.x / flight;
    // Chosen so that the height at t = flight is d.y. From (0, 0) to (4, 0) at airSpeed 2 and
    // gravityY -10, flight is 2 and vy is 10, so the arc peaks at y = 5.
    const float vy = d.y / flight - flight * gravityY / 2;
    auto at = [&](int i) {
        const float t = flight * static_cast<float>(i) / static_cast<float>(n);
        return start + rt::Vector2{vx * t, vy * t + gravityY / 2 * t * t};
    };
    if (!(overshootLength > 0)) {
        for (int i = 0; i < n; ++i) out.push_back(at(i));
        out.push_back(end);
        return;
    }
    float travelled = 0;
    for (int i = 0; i <= n + kMaxOvershootSamples; ++i) {
        const rt::Vector2 sample = at(i);
        // Sample n is the end point, so only distance covered after it counts as overshoot.
        if (i > n) travelled += (sample - out.back()).Magnitude();
        out.push_back(sample);
        if (travelled > overshootLength) return;
    }
}

float PreviewCurves::ThrowSpeed(rt::Vector2 start, rt::Vector2 pointer, float multiplier) {
    return std::max(0.5f, (pointer - start).Magnitude()) * multiplier;
}

rt::Vector2 PreviewCurves::ThrowSpritePoint(rt::Vector2 start, rt::Vector2 pointer, rt::Vector2 landing,
                                            float speed, float gravityY) {
    const rt::Vector2 d = pointer - start;
    const float flight = speed > 0 ? d.Magnitude() / speed : 0;
    if (!(flight > 0)) return pointer;
    const float vx = d.x / flight;
    const float vy = d.y / flight - flight * gravityY / 2;
    const float x = std::clamp(pointer.x, std::min(start.x, landing.x), std::max(start.x, landing.x));
    // The pointer is straight above or below start here, and the division below needs a horizontal
    // speed.
    if (vx == 0) return {x, pointer.y};
    const float u = (x - start.x) / vx;
    return {x, start.y + u * vy + gravityY / 2 * u * u};
}

}  // namespace ProjectVantor::View
