/*
 * Evaluates a keyframe curve, sorting the keys lazily. Evaluate sorts, deals with the short cases,
 * folds a time outside the keys back into range by the wrap mode and leaves the interpolation to
 * EvaluateInside. That helper needs sorted, non-empty keys.
 */
#include "AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace rt {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)), sorted_(false) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float dt = timeEnd - timeStart;
    // The slope is value per second: from (0, 1) to (2, 5) it is 2. Equal times would divide by
    // zero, so they get 0.
    float slope = dt != 0 ? (valueEnd - valueStart) / dt : 0;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::SortIfNeeded() const {
    if (sorted_) return;
    // Stable, so keys that share a time keep their given order; which comes first decides the
    // value on each side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    sorted_ = true;
}

const std::vector<Keyframe>& AnimationCurve::keys() const {
    SortIfNeeded();
    return keys_;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The binary search below needs sorted keys, and the returned index refers to the sorted
    // order.
    SortIfNeeded();
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    SortIfNeeded();
    if (index < 0 || index >= static_cast<int>(keys_.size())) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::EvaluateInside(float time) const {
    // time lies within [first key, last key]; find the segment holding it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.end()) return keys_.back().value;
    if (it == keys_.begin()) return keys_.front().value;
    // k0 is the last key at or before the time and k1 the first one after it.
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    float dt = k1.time - k0.time;
    if (!(dt > 0)) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float u = (time - k0.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    // Tangents are per second while u runs from 0 to 1, so they are scaled by the segment's
    // length. For the line from (0, 1) to (2, 5) at time 0.5, u is 0.25, both scaled tangents are
    // 4 and the sum below gives 2.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    return (2 * u3 - 3 * u2 + 1) * k0.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * k1.value +
           (u3 - u2) * m1;
}

float AnimationCurve::Evaluate(float time) const {
    SortIfNeeded();
    if (keys_.empty()) return 0;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    float first = keys_.front().time, last = keys_.back().time;
    float span = last - first;
    auto wrap = [&](CurveWrapMode mode) -> float {
        // fmod has no usable result for a zero span or an infinite time, so these clamp in every
        // mode.
        if (!(span > 0) || std::isinf(time)) return time < first ? keys_.front().value : keys_.back().value;
        float offset = time - first;
        switch (mode) {
            case CurveWrapMode::Loop: {
                float m = std::fmod(offset, span);
                // fmod keeps the sign of the offset: with keys from 0 to 2, time -0.5 gives -0.5
                // and becomes 1.5.
                if (m < 0) m += span;
                return EvaluateInside(first + m);
            }
            case CurveWrapMode::PingPong: {
                float m = std::fmod(offset, 2 * span);
                if (m < 0) m += 2 * span;
                // The second half of the double span runs backwards: with keys from 0 to 2, time 3
                // gives m = 3 and reads the curve at 1.
                return EvaluateInside(first + (m <= span ? m : 2 * span - m));
            }
            default:
                return time < first ? keys_.front().value : keys_.back().value;
        }
    };
    if (time < first) return wrap(preWrapMode);
    if (time > last) return wrap(postWrapMode);
    return EvaluateInside(time);
}

}  // namespace rt
