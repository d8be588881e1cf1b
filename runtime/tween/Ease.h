// Easing: the standard set of named curves that shape a tween's progress, evaluated on normalised time.
//
// The numbering is stable (stored in data): 0 Unset, 1 Linear, then In, Out and InOut of Sine, Quad, Cubic,
// Quart, Quint, Expo, Circ, Elastic, Back and Bounce, then Flash, InFlash, OutFlash, InOutFlash.
// Unset means "not chosen": a tween falls back to its manager's default ease.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

enum class Ease : int32_t {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;
// Overshoot of the Back eases and amplitude of the Elastic ones when nothing else is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at normalised time t (0 to 1; values outside are clamped).
//  - Back: overshootOrAmplitude is the overshoot.
//  - Elastic: overshootOrAmplitude is the amplitude (below 1 counts as 1), period the oscillation period in
//    normalised time (0 picks 0.3, or 0.45 for InOut).
//  - Flash kinds: the whole part of overshootOrAmplitude is the number of flashes (at least 1). Each flash
//    covers an equal share of the time and goes from the start to the end value or back, so an even count
//    ends where it started. The period is not used.
// Unset evaluates as Linear. Elastic and Back leave [0, 1] on purpose.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

// "InOutCirc" and so on; the name of an out-of-range value is empty.
std::string_view EaseName(Ease ease);
// Case-sensitive inverse of EaseName; empty for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace rt
