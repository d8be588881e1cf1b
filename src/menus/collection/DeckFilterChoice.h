// The filter popup's choice and its controls as a value type: six sort buttons cycling descending,
// ascending and off (Alphabet starts ascending), the all-cards box and three filters that may be on together.
// All is on exactly when no filter is.
#pragma once

#include <cstdint>
#include <string>

#include "menus/collection/GadgetSortingHelper.h"

namespace Collection {

enum class SortButton : int32_t {
    None = -1,
    New = 0,
    Level = 1,
    Cost = 2,
    Rarity = 3,
    Alphabet = 4,
    Arena = 5
};
enum class Arrow : int32_t { Hidden = 0, Down = 1, Up = 2 };

struct ArrowView {
    SortButton button = SortButton::None;
    Arrow arrow = Arrow::Hidden;
    bool operator==(const ArrowView&) const = default;
};

inline constexpr const char* kUnlockedTextKey = "menu_filter_unlocked";
inline constexpr const char* kLockedTextKey = "menu_filter_locked";
inline constexpr const char* kAttackTextKey = "menu_filter_attack";
inline constexpr const char* kMovementTextKey = "menu_filter_movement";
inline constexpr const char* kGadgetTextKey = "menu_filter_gadget";
inline constexpr const char* kVigilanceTextKey = "menu_filter_vigilance";

struct DeckFilterChoice {
    SortingActivated sorting = SortingActivated::NoSorting;
    bool allCards = true;
    bool upgradeReady = false;
    LockedFilter locked = LockedFilter::FilterDisabled;
    CardCategory category = CardCategory::FilterDisabled;

    // A sort button press; the arrow it leaves showing.
    ArrowView PressSort(SortButton button);
    void ActivateAll();
    void ToggleUpgradeReady();
    void ToggleLocked();
    void ToggleCategory();
    void SwitchLocked();
    void CategoryLeft();
    void CategoryRight();

    // Drawing: the arrow of the current sorting, the labels' keys and which checkbox images show.
    static ArrowView ArrowFor(SortingActivated sorting);
    const char* LockedLabelKey() const {
        return locked == LockedFilter::Unlocked ? kUnlockedTextKey : kLockedTextKey;
    }
    const char* CategoryLabelKey() const;
    // The popup's stored choice as the grids read it.
    GadgetFilterChoice ForGrids() const { return {sorting, upgradeReady, category}; }
    // The deck menu's filters-active marker.
    bool FiltersActive() const { return !allCards || sorting != SortingActivated::NoSorting; }

private:
    bool NoFilter() const {
        return !upgradeReady && locked == LockedFilter::FilterDisabled &&
               category == CardCategory::FilterDisabled;
    }
};

}  // namespace Collection
