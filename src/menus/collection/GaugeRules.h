// Numbers of the stats gauges, the flying icons and the hero stat triples.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace Collection {

// "" for no change, "+d" for a gain, "-d" for a loss.
inline std::string GaugeDifferenceText(int32_t difference) {
    if (difference == 0) return {};
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

// value / maximum within [0, 1]; 0 for a maximum of 0.
inline float GaugeFraction(int32_t value, int32_t maximum) {
    if (maximum == 0) return 0.f;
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

// A stats gauge's values: set at once, they move the old ones to "previous"; the same three values again
// change nothing. Fractions are of the maximum, within [0, 1].
struct StatsGaugeValues {
    int32_t current = 0, afterUpgrade = 0, max = 0;
    int32_t previousCurrent = 0, previousAfterUpgrade = 0;
    float previousFraction = 0.f, currentFraction = 0.f, afterUpgradeFraction = 0.f;
    bool set = false;

    // False when nothing changed.
    bool SetInstant(int32_t v, int32_t w, int32_t m) {
        if (set && v == current && w == afterUpgrade && m == max) return false;
        previousCurrent = current;
        previousAfterUpgrade = afterUpgrade;
        current = v;
        afterUpgrade = w;
        max = m;
        set = true;
        if (m != 0) {
            previousFraction = currentFraction;
            currentFraction = GaugeFraction(v, m);
            afterUpgradeFraction = GaugeFraction(w, m);
        }
        return true;
    }
    int32_t Difference() const { return afterUpgrade - current; }
    std::string ValueText() const { return std::to_string(current); }
    std::string NextUpgradeText() const { return GaugeDifferenceText(Difference()); }
    // A loss draws the green bar over the blue one.
    bool GreenOnTop() const { return Difference() < 0; }
};

enum class HeroStat : int32_t { BaseHealth = 0, Regen = 1, ArmorBaseHealth = 2, Damage = 3 };

// What a hero's stats are read from: values at (hero level, player level), and the power card's strength at
// a hero level (0 when absent or unparsable).
struct HeroStatSources {
    std::function<int32_t(int32_t, int32_t)> baseHealth, timeToFullHealth, armorBaseHealth;
    std::function<int32_t(int32_t)> strength;
};

// The gauge triple at the hero's level, next level and maximum level. Current and next use the player's
// level; the maximum uses the top player level for health and armour, the player's level for regeneration.
inline StatTriple HeroStatTriple(HeroStat stat, const HeroStatSources& s, int32_t level, int32_t next,
                                 int32_t max, int32_t playerLevel, int32_t maxPlayerLevel) {
    auto at = [&](int32_t heroLevel, int32_t player) -> int32_t {
        switch (stat) {
            case HeroStat::BaseHealth:
                return s.baseHealth ? s.baseHealth(heroLevel, player) : 0;
            case HeroStat::Regen:
                return s.baseHealth && s.timeToFullHealth
                           ? HeroRegen(s.baseHealth(heroLevel, player), s.timeToFullHealth(heroLevel, player))
                           : 0;
            case HeroStat::ArmorBaseHealth:
                return s.armorBaseHealth ? s.armorBaseHealth(heroLevel, player) : 0;
            case HeroStat::Damage:
                return s.strength ? std::abs(s.strength(heroLevel)) : 0;
        }
        return 0;
    };
    const int32_t maxPlayer = stat == HeroStat::Regen ? playerLevel : maxPlayerLevel;
    return {at(level, playerLevel), at(next, playerLevel), at(max, maxPlayer)};
}

}  // namespace Collection
