// The store's way to the PvP chest panel: opening the PvP chests early (bought as a lobby-only product).
// The chest panel installs its unlock when it exists; until then the purchase is logged and refused.
#pragma once

#include <functional>

struct PvpChestUnlock {
    // Argument: time is up (false for a purchase).
    static inline std::function<void(bool)> UnlockPVPChests;
};
