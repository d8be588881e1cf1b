// OfflineMatchResult: what a finished match is worth without a lobby, as plain rules over the shipped
// tables. The trophy change is a size (never negative): the listener of the match result adds it after a
// win and takes it away otherwise.
#pragma once

#include <cstdint>

#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"

namespace ProjectVantor::MobileLobby {

struct OfflineMatchResult {
    // The trophies a PvP match in `arena` moves: the arena's win (or loss) base times its multiplier, rounded
    // half away from zero and kept within the arena's win (or loss) bounds; 0 for a draw or without an
    // arena row.
    static int32_t TrophyDelta(const ArenaTrophyData* arena, bool won, bool draw);
    // The level at which a won campaign stage rolls its rewards: its 0-based chapter (levels 1 to 15 give
    // 0); -1 for tutorial and unknown levels (id 0 or below), which earn nothing.
    static int32_t StageRewardLevel(int32_t levelId);
};

}  // namespace ProjectVantor::MobileLobby
