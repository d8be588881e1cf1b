/*
 * Maps a progress value t to its eased value and converts eases to and from their names.
 * EvaluateEase is the way in: it clamps t to [0, 1], which the formulas rely on, then Evaluate
 * picks the curve and computes in double before the result is narrowed to float. One parameter has
 * a different role per family: overshoot for Back, amplitude for Elastic, number of segments for
 * Flash. The period matters only to Elastic.
 */
#include "Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr double kPi = std::numbers::pi;

constexpr double Pow(double x, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// Four parabolas that meet at height 1. Because d * d equals n, the first reaches 1 at t = 1 / d,
// and there the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1. Changing one
// constant alone opens a gap between the pieces.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The shape of one flash segment, u in [0, 1].
double FlashSegment(Ease ease, double u) {
    switch (ease) {
        case Ease::InFlash:
            return u * u;
        case Ease::OutFlash:
            return 1 - (1 - u) * (1 - u);
        case Ease::InOutFlash:
            return u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        default:
            return u;
    }
}

double Elastic(Ease ease, double t, double amplitude, double period) {
    // The ends are returned exactly, since the wave has not fully died out there: at t = 1 the
    // OutElastic formula can still be off by about a / 1024.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const bool inOut = ease == Ease::InOutElastic;
    double p = period > 0 ? period : (inOut ? 0.45 : 0.3);
    double a = amplitude;
    double s;
    // asin(1 / a) is defined only from amplitude 1 up, so smaller values are raised to 1. p / 4 is
    // what the other branch gives for a = 1: period 0.3 gives 0.075.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        // This phase shift makes the curve start at 0: OutElastic at t = 0 is a * -(1 / a) + 1.
        s = p / (2 * kPi) * std::asin(1 / a);
    }
    auto wave = [&](double x) { return a * std::pow(2.0, 10 * x) * std::sin((x - s) * (2 * kPi) / p); };
    if (ease == Ease::InElastic) return -wave(t - 1);
    if (ease == Ease::OutElastic) return a * std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
    // x runs from -1 to 1, and both halves give 0.5 at x = 0, so they join without a jump.
    double x = t * 2 - 1;
    if (x < 0) return -0.5 * wave(x);
    return a * std::pow(2.0, -10 * x) * std::sin((x - s) * (2 * kPi) / p) * 0.5 + 1;
}

double Evaluate(Ease ease, double t, double overshoot, double period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5 * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - Pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - Pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - Pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart:
            return Pow(t, 4);
        case Ease::OutQuart:
            return 1 - Pow(1 - t, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * Pow(t, 4) : 1 - Pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint:
            return Pow(t, 5);
        case Ease::OutQuint:
            return 1 - Pow(1 - t, 5);
        case Ease::InOutQuint:
            return t < 0.5 ? 16 * Pow(t, 5) : 1 - Pow(-2 * t + 2, 5) / 2;
        case Ease::InExpo:
            // The formula alone would give 2^-10 at t = 0, not 0.
            return t <= 0 ? 0 : std::pow(2.0, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // Needs t no larger than 1; beyond it the root would be NaN.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, overshoot, period);
        case Ease::InBack:
            // Leaves [0, 1] by design of the formula: overshoot 1.7 at t = 0.5 gives 0.25 * (2.7 *
            // 0.5 - 1.7) = -0.0875.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            double x = t - 1;
            return x * x * ((overshoot + 1) * x + overshoot) + 1;
        }
        case Ease::InOutBack: {
            double s = overshoot * 1.525;
            if (t < 0.5) return (Pow(2 * t, 2) * ((s + 1) * 2 * t - s)) / 2;
            double x = 2 * t - 2;
            return (x * x * ((s + 1) * x + s) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: {
            double whole = std::trunc(overshoot);
            // The cap is applied before the cast, because converting a double outside int's range
            // is undefined. Values below 1 and NaN give one segment.
            int flashes = whole >= 1 ? (whole > 1e6 ? 1000000 : static_cast<int>(whole)) : 1;
            double x = t * flashes;
            // At t = 1 x equals `flashes`, one past the last segment; the min keeps it in the last
            // one with u = 1.
            int segment = std::min(static_cast<int>(x), flashes - 1);
            double shaped = FlashSegment(ease, x - segment);
            // Odd segments run backwards: overshoot 3 at t = 0.4 gives x = 1.2, segment 1, u = 0.2
            // and, for Flash, 0.8. An odd count thus ends at 1 and an even count at 0.
            return segment % 2 == 0 ? shaped : 1 - shaped;
        }
    }
    return t;
}

// Indexed by the enum's value in both directions, so the order must match the Ease enum exactly.
constexpr std::string_view kNames[kEaseCount] = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (!(t > 0)) t = 0;  // also NaN
    if (t > 1) t = 1;
    return static_cast<float>(Evaluate(ease, t, overshootOrAmplitude, period));
}

std::string_view EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view();
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The match is exact and case-sensitive, and "Unset" is accepted like the others.
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace rt
