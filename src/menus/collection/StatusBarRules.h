// Rules of the status bar, the free-chest badge and the profile: the badge's read-only test and the
// profile's "a/b" progress texts and experience bar.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Collection {

// The free chest can be claimed once its next time is set and passed. An unset time shows no badge; the
// badge never writes a new time into the record.
inline bool FreeChestClaimable(std::optional<std::chrono::sys_seconds> next, std::chrono::sys_seconds now) {
    return next && now > *next;
}

struct ProgressView {
    std::string text;
    float fill = 0.f;
    bool operator==(const ProgressView&) const = default;
};

// "a/b" with a fill of a / b within [0, 1] (0 for b <= 0).
ProgressView Progress(int32_t a, int32_t b);
// The experience bar: past the level's threshold over the level's span, or the top level's text ("MAX LEVEL")
// full at the top.
ProgressView ExperienceBar(int32_t experience, int32_t level, int32_t maxLevel, int32_t needForLevel,
                           int32_t needForNextLevel, const std::string& topText = "MAX LEVEL");

}  // namespace Collection
