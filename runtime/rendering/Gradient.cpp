/*
 * Evaluates colour and alpha separately through one template, Sample, then joins them. Sample
 * relies on its keys being in time order, which SetKeys establishes with its sorts.
 */
#include "Gradient.h"

#include <algorithm>
#include <type_traits>

#include "Log.h"

namespace rt {
namespace {

// The value of `key` lists at t: blended between neighbours, or the key at or after t when fixed.
template <class Key, class Get, class T>
T Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, T fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    size_t next = 1;
    while (next < keys.size() && keys[next].time < t) ++next;
    // The key before this one is earlier than t, and this one is at or after it. Where two inner
    // keys share a time, t equal to it reads the first, and a later t blends from the second.
    const Key& b = keys[next];
    if (mode == GradientMode::Fixed) return get(b);
    const Key& a = keys[next - 1];
    float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way from a to b.
    float f = span > 0 ? (t - a.time) / span : 1;
    T va = get(a), vb = get(b);
    if constexpr (std::is_same_v<T, Color>)
        return {va.r + (vb.r - va.r) * f, va.g + (vb.g - va.g) * f, va.b + (vb.b - va.b) * f, 1};
    else
        return va + (vb - va) * f;
}

}  // namespace

Gradient::Gradient() : colorKeys_{{Color::White(), 0}, {Color::White(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.size() > kMaxKeys || alphaKeys.size() > kMaxKeys) {
        Log::Warning("Gradient: more than 8 keys; the extra keys are dropped");
        // Trimming comes before sorting, so the keys dropped are the last in the caller's order,
        // not the latest in time.
        if (colorKeys.size() > kMaxKeys) colorKeys.resize(kMaxKeys);
        if (alphaKeys.size() > kMaxKeys) alphaKeys.resize(kMaxKeys);
    }
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colorKeys_, time, mode_, [](const GradientColorKey& k) { return k.color; }, Color::White());
    // Replaces whatever alpha Sample returned with the colour, since opacity comes from the alpha
    // keys alone.
    c.a = Sample(
        alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; }, 1.0f);
    return c;
}

}  // namespace rt
