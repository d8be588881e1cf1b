/*
 * Pure calculations for the PvP screens: results depend only on the arguments, and no player or
 * screen state is touched.
 */
#include "menus/progression/pvp/PvpRules.h"

#include <algorithm>

#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"

namespace PvpRules {

float InverseLerp01(float from, float to, float value) {
    // Equal bounds would divide by zero.
    if (from == to) return 0.0f;
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

std::optional<TrophyBar> ComputeTrophyBar(int32_t currentArena, int32_t trophies,
                                          const ArenaTrophyDataManager& table) {
    // Leaves room for a + 1: arena 5 becomes 4 and arena 0 becomes 1.
    const int32_t a = std::clamp(currentArena, 1, kArenaCount - 1);
    const ArenaTrophyData* fromRecord = table.GetArenaData(a);
    const ArenaTrophyData* toRecord = table.GetArenaData(a + 1);
    if (fromRecord == nullptr || toRecord == nullptr) return std::nullopt;
    TrophyBar bar;
    bar.fromArena = a;
    bar.toArena = a + 1;
    bar.from = fromRecord->m_minTrophies;
    bar.to = toRecord->m_minTrophies;
    // With minimums of 400 and 800, 500 trophies fill (500 - 400) / 400 = 0.25.
    bar.fill =
        InverseLerp01(static_cast<float>(bar.from), static_cast<float>(bar.to), static_cast<float>(trophies));
    return bar;
}

SlideLook LookOfSlide(int32_t slideArenaId, int32_t currentArena) {
    // With current arena 3, slide 5 is locked and points left; slide 1 is locked and points right.
    return SlideLook{slideArenaId != currentArena, currentArena < slideArenaId};
}

int32_t SnapIndex(int32_t currentArena, int32_t slideCount) {
    if (slideCount <= 0) return 0;
    // Arena 3 is index 2; in a strip of two slides it is held at 1.
    return std::clamp(currentArena - 1, 0, slideCount - 1);
}

bool ArenaDetailsScroll(int32_t cardCount, int32_t heroCount) {
    // Eight cards alone fit, as do four of each, but five cards with one hero scroll.
    return cardCount > 8 || heroCount > 8 || (cardCount >= 1 && heroCount > 4) ||
           (heroCount >= 1 && cardCount > 4);
}

}  // namespace PvpRules
