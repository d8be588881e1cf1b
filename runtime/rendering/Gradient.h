// Gradient: colour and alpha keys over 0..1, blended or stepped.
//
// Blend interpolates between the keys around t. Fixed steps: t takes the key at or after it (the last key
// beyond it), so keys (A at 0), (A at 0.4), (B at 1) draw A up to 0.4 and B after. Colour and alpha keys are
// separate lists, each at most kMaxKeys long and kept sorted by time; an empty list reads as white / opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Color.h"

namespace rt {

struct GradientColorKey {
    Color color;
    float time = 0;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color c, float t) : color(c), time(t) {}
    bool operator==(const GradientColorKey&) const = default;
    template <class V>
    void Reflect(V& v) {
        v("color", color);
        v("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
    bool operator==(const GradientAlphaKey&) const = default;
    template <class V>
    void Reflect(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
};

enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr size_t kMaxKeys = 8;

    // White and opaque from 0 to 1.
    Gradient();

    // Keys beyond kMaxKeys are dropped with a warning; both lists are sorted by time (stable).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& GetColorKeys() const { return colorKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys) { SetKeys(std::move(keys), alphaKeys_); }
    const std::vector<GradientAlphaKey>& GetAlphaKeys() const { return alphaKeys_; }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys) { SetKeys(colorKeys_, std::move(keys)); }
    GradientMode GetMode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_ColorKeys", colorKeys_);
        v("m_AlphaKeys", alphaKeys_);
        v("m_Mode", mode_);
    }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace rt
