/*
 * Turns raw counts into progress texts and bar fills; the experience bar shifts its numbers to the
 * current level's threshold and then goes through the plain progress path.
 */
#include "menus/collection/StatusBarRules.h"

#include <algorithm>

namespace Collection {

ProgressView Progress(int32_t a, int32_t b) {
    ProgressView v;
    v.text = std::to_string(a) + "/" + std::to_string(b);
    v.fill = b <= 0 ? 0.f : std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.f, 1.f);
    return v;
}

ProgressView ExperienceBar(int32_t experience, int32_t level, int32_t maxLevel, int32_t needForLevel,
                           int32_t needForNextLevel, const std::string& topText) {
    if (level >= maxLevel) return {topText, 1.f};
    // Experience 250 with thresholds 200 and 300 gives "50/100" and a fill of 0.5.
    return Progress(experience - needForLevel, needForNextLevel - needForLevel);
}

}  // namespace Collection
