// Numbers of the stats gauges, the flying icons and the hero stat triples.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace Collection {

// "" for no change, "+d" for a gain, "-d" for a loss.
inline std::string GaugeDifferenceText(int32_t difference) {
    if (difference == 0)
        return {};
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

// value / maximum within [0, 1]; 0 for a maximum of 0.
inline float GaugeFraction(int32_t value, int32_t maximum) {
    if (maximum == 0)
        return 0.f;
    return std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.f, 1.f);
}

// The sideways bow of a flight at progress t in [0, 1]: rises to size at the middle, back to 0 at arrival.
inline float FlightBow(float size, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t <= 0.5f ? size * 2.f * t : size * (1.f - 2.f * (t - 0.5f));
}

// Regeneration shown by a hero gauge: health per second, an integer division; 0 when the time is 0.
inline int32_t HeroRegen(int32_t baseHealth, int32_t timeToFullHealth) {
    return timeToFullHealth == 0 ? 0 : baseHealth / timeToFullHealth;
}

struct StatTriple {
    int32_t current = 0, next = 0, max = 0;
    bool operator==(const StatTriple&) const = default;
    // A gauge is skipped when any value is 0.
    bool Shown() const { return current != 0 && next != 0 && max != 0; }
};

}  // namespace Collection
