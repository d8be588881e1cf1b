/*
 * Decides from plain input values what a card or hero tile shows of its upgrade state. Both tile
 * functions start from an empty view and return early when little is to be shown; otherwise the
 * stop reason picks between marker and counter, and a shared helper fills in the counter.
 */
#include "menus/collection/TileUpgradeState.h"

#include <algorithm>

namespace Collection {

float DuplicatesFill(int32_t owned, int32_t required) {
    if (required <= 0) return 0.f;
    return std::clamp(static_cast<float>(owned) / static_cast<float>(required), 0.f, 1.f);
}

std::string DuplicatesText(int32_t owned, int32_t required) {
    return std::to_string(owned) + " / " + std::to_string(required);
}

// Called with showCounter already true; a required count of 0 or less takes it back and flags the
// error, so neither marker nor counter is shown.
static void FillCounter(TileUpgradeView& view, int32_t owned, int32_t required) {
    if (required <= 0) {
        view.missingRequirement = true;
        view.showCounter = false;
        return;
    }
    view.counterText = DuplicatesText(owned, required);
    view.fill = DuplicatesFill(owned, required);
}

TileUpgradeView CardTileUpgrade(const CardTileInput& in) {
    TileUpgradeView view;
    // Set before the early returns, so each of them carries the right state.
    view.infoClickable = in.enableInfoButton && !in.placeholder;
    if (!in.hasCard || !in.displayUpgrade) return view;
    view.showLevel = true;
    if (in.reason == StoppedUpgradeReason::MaxLevelReached || in.type == CardSetType::LockedGadgets ||
        in.type == CardSetType::UpdatingGadget)
        return view;
    if (in.placeholder) return view;
    // Marker and counter exclude each other: forceCounter swaps the marker for the counter even
    // when nothing stops the upgrade.
    view.showMarker = in.reason == StoppedUpgradeReason::None && !in.forceCounter;
    view.showCounter = in.reason != StoppedUpgradeReason::None || in.forceCounter;
    if (view.showCounter) FillCounter(view, in.owned, in.required);
    return view;
}

TileUpgradeView HeroTileUpgrade(const HeroTileInput& in) {
    TileUpgradeView view;
    // Unlike a card tile, a hero tile at the top level leaves its level text unwritten too.
    if (!in.hasHero || !in.displayUpgrade || in.reason == StoppedUpgradeReason::MaxLevelReached || in.locked)
        return view;
    view.showLevel = true;
    view.showMarker = in.reason == StoppedUpgradeReason::None;
    view.showCounter = in.reason != StoppedUpgradeReason::None;
    if (view.showCounter) FillCounter(view, in.owned, in.required);
    return view;
}

}  // namespace Collection
