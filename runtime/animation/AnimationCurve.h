// AnimationCurve: a curve authored as keyframes (time, value, in and out tangents) and evaluated by cubic
// Hermite interpolation between neighbouring keys. An infinite tangent holds the key's value up to the next
// key (a step). Before the first and after the last key the wrap modes apply (clamp by default).
// Keys are kept in time order: AddKey inserts in place; JSON input is sorted once when first evaluated.
//
// JSON: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
//        "preWrapMode": 0, "postWrapMode": 0}   (wrap modes: 0 clamp, 1 loop, 2 ping-pong)
#pragma once

#include <cstdint>
#include <vector>

#include "Object.h"

namespace rt {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float in = 0, float out = 0)
        : time(time_), value(value_), inTangent(in), outTangent(out) {}

    RT_FIELDS(time, value, inTangent, outTangent)
};

enum class CurveWrapMode : int32_t { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys; the key's value with one key.
    float Evaluate(float time) const;

    // Inserts in time order; returns the new key's index. A key at an existing time replaces nothing and
    // goes after it.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);  // out of range: nothing
    const std::vector<Keyframe>& keys() const;
    int length() const { return static_cast<int>(keys_.size()); }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    template <class V>
    void Reflect(V& v) {
        v("keys", keys_);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
        sorted_ = false;
    }

private:
    void SortIfNeeded() const;
    float EvaluateInside(float time) const;

    mutable std::vector<Keyframe> keys_;
    mutable bool sorted_ = true;
};

}  // namespace rt
