// Rules of the deck-loadout row: which loadouts are usable, the level that unlocks each, and the row layout
// where the current loadout's place is wider.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/UpgradesData.h"

namespace Collection {

struct RowSlot {
    float minX = 0, maxX = 0;
};

// Element i of count; the selected place takes selectedShare of the row, every other (1 - share) / 4.
std::vector<RowSlot> DeckRowLayout(int32_t count, int32_t selected, float selectedShare);

// Per element, the player level that unlocks it (0 when no level does); later levels overwrite earlier ones.
std::vector<int32_t> DeckUnlockLevels(const std::vector<PlayerLevelData>& levels, int32_t elementCount);

inline bool LoadoutUsable(int32_t index, int32_t loadoutCount) {
    return index >= 0 && index < loadoutCount;
}

// The loadout whose badge and selection a pick leaves showing: the picked one when usable, else the current
// one (the lobby refuses a locked loadout and nothing else would move them back).
inline int32_t LoadoutShownAfterPick(int32_t picked, int32_t current, int32_t loadoutCount) {
    return LoadoutUsable(picked, loadoutCount) ? picked : current;
}

}  // namespace Collection
