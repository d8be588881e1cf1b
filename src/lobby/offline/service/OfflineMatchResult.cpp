/*
 * Two stateless rules that turn a match outcome into a trophy amount and a chapter index, using
 * only their arguments and a shared constant.
 */
#include "lobby/offline/service/OfflineMatchResult.h"

#include <algorithm>
#include <cmath>

#include "gamedata/GameConstants.h"

namespace ProjectVantor::MobileLobby {

int32_t OfflineMatchResult::TrophyDelta(const ArenaTrophyData* arena, bool won, bool draw) {
    if (!arena || draw) return 0;
    const float base =
        won ? arena->m_winBase * arena->m_winMultiplier : arena->m_lossBase * arena->m_lossMultiplier;
    const int32_t low = std::max(0, won ? arena->m_minWin : arena->m_minLoss);
    // Raising the upper bound to at least low keeps std::clamp defined when a row's maximum lies
    // below its minimum: bounds 10 and 5 give exactly 10.
    const int32_t high = std::max(low, won ? arena->m_maxWin : arena->m_maxLoss);
    const float rounded = std::round(std::clamp(base, 0.0f, 1e9f));
    return std::clamp(static_cast<int32_t>(rounded), low, high);
}

int32_t OfflineMatchResult::StageRewardLevel(int32_t levelId) {
    if (levelId <= 0) return -1;
    return (levelId - 1) / GameConstants::LEVELS_PER_CHAPTER;
}

}  // namespace ProjectVantor::MobileLobby
