/*
 * Reads the start value once in Startup, derives the change per component, and from then on Apply
 * and Rewind write values through Render.
 */
#include "Tweener.h"

#include <cmath>

namespace rt::detail {
namespace {

// Examples: 350 becomes -10, and -180 becomes 180.
float WrapDegrees(float delta) {
    float d = std::fmod(delta, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

void Tweener::Startup() {
    if (!LinkAlive() || !getter) return;
    getter(start_.data());
    for (int i = 0; i < count; ++i) {
        bool add =
            relative ||
            (rotation && (rotateMode == RotateMode::WorldAxisAdd || rotateMode == RotateMode::LocalAxisAdd));
        change_[i] = add ? endValue[i] : endValue[i] - start_[i];
        if (rotation && !add && rotateMode == RotateMode::Fast) change_[i] = WrapDegrees(change_[i]);
    }
}

void Tweener::Render(float fraction, int64_t increment) {
    if (!LinkAlive() || !setter) return;
    TweenFloats out{};
    if (!path.empty()) {
        const size_t segments = path.size() - 1;
        // Easing may overshoot 0 to 1, which would index outside the path.
        float f = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
        float along = f * static_cast<float>(segments);
        size_t i = static_cast<size_t>(along);
        // At fraction 1, along equals segments; stepping back one keeps path[i + 1] in range and
        // gives u = 1.
        if (i >= segments) i = segments - 1;
        float u = along - static_cast<float>(i);
        for (int c = 0; c < count; ++c) out[c] = start_[c] + path[i][c] + (path[i + 1][c] - path[i][c]) * u;
    } else {
        float steps = static_cast<float>(increment);
        for (int c = 0; c < count; ++c) out[c] = start_[c] + change_[c] * (fraction + steps);
    }
    setter(out.data());
}

void Tweener::Apply(int64_t, double, int64_t loop, double time, int64_t increment, bool) {
    // Loop 2 at eased fraction 0.5 shows start + 2.5 × change.
    int64_t steps = increment + (loopType == LoopType::Incremental ? loop : 0);
    Render(EasedFraction(loop, time), steps);
}

void Tweener::Rewind(int64_t increment) {
    // Before Startup, start_ still holds zeros, so nothing may be written.
    if (started) Render(0, increment);
    TweenNode::Rewind(increment);
}

}  // namespace rt::detail
