/*
 * Changes the stored sort and filter choice one press at a time. Sorting steps through a table
 * that gives each button two orders; the filters are separate from it. Turning a filter on clears
 * allCards, and toggling the last one off brings it back through ActivateAll.
 */
#include "menus/collection/DeckFilterChoice.h"

namespace Collection {

namespace {
struct Cycle {
    SortButton button;
    SortingActivated first, second;  // first shows the down arrow, second the up arrow
};
// Alphabet starts with ascending, so its down arrow means ascending while the other rows' means
// descending.
constexpr Cycle kCycles[] = {
    {SortButton::New, SortingActivated::NewDesc, SortingActivated::NewAsc},
    {SortButton::Level, SortingActivated::LevelDesc, SortingActivated::LevelAsc},
    {SortButton::Cost, SortingActivated::CostDesc, SortingActivated::CostAsc},
    {SortButton::Rarity, SortingActivated::RarityDesc, SortingActivated::RarityAsc},
    {SortButton::Alphabet, SortingActivated::AlphabetAsc, SortingActivated::AlphabetDesc},
    {SortButton::Arena, SortingActivated::ArenaDesc, SortingActivated::ArenaAsc},
};
}  // namespace

// Cost pressed from no sorting gives CostDesc, then CostAsc, then NoSorting. A button whose orders
// are not active starts at its first: Level pressed during CostAsc gives LevelDesc. None matches
// no row and leaves the sorting alone.
ArrowView DeckFilterChoice::PressSort(SortButton button) {
    for (const Cycle& c : kCycles) {
        if (c.button != button) continue;
        if (sorting == c.first)
            sorting = c.second;
        else if (sorting == c.second)
            sorting = SortingActivated::NoSorting;
        else
            sorting = c.first;
        return ArrowFor(sorting);
    }
    return {};
}

ArrowView DeckFilterChoice::ArrowFor(SortingActivated sorting) {
    for (const Cycle& c : kCycles) {
        if (sorting == c.first) return {c.button, Arrow::Down};
        if (sorting == c.second) return {c.button, Arrow::Up};
    }
    return {};
}

// Clears the filters but keeps the sorting.
void DeckFilterChoice::ActivateAll() {
    allCards = true;
    upgradeReady = false;
    locked = LockedFilter::FilterDisabled;
    category = CardCategory::FilterDisabled;
}

// With the locked filter also on, switching this off leaves allCards false; only when no other
// filter remains does it return.
void DeckFilterChoice::ToggleUpgradeReady() {
    if (upgradeReady) {
        upgradeReady = false;
        if (NoFilter()) ActivateAll();
        return;
    }
    allCards = false;
    upgradeReady = true;
}

// Switching on starts at Locked; Unlocked is reached through SwitchLocked.
void DeckFilterChoice::ToggleLocked() {
    if (locked != LockedFilter::FilterDisabled) {
        locked = LockedFilter::FilterDisabled;
        if (NoFilter()) ActivateAll();
        return;
    }
    allCards = false;
    locked = LockedFilter::Locked;
}

void DeckFilterChoice::ToggleCategory() {
    if (category != CardCategory::FilterDisabled) {
        category = CardCategory::FilterDisabled;
        if (NoFilter()) ActivateAll();
        return;
    }
    allCards = false;
    category = CardCategory::Attack;
}

// A disabled filter goes to Unlocked, so this also switches the filter on.
void DeckFilterChoice::SwitchLocked() {
    allCards = false;
    locked = locked == LockedFilter::Unlocked ? LockedFilter::Locked : LockedFilter::Unlocked;
}

// The ring is Attack, Movement, Gadget, Vigilance and back to Attack. The default case covers both
// the wrap from Vigilance and a disabled filter, which starts at Attack.
void DeckFilterChoice::CategoryRight() {
    allCards = false;
    switch (category) {
        case CardCategory::Attack:
            category = CardCategory::Movement;
            break;
        case CardCategory::Movement:
            category = CardCategory::Gadget;
            break;
        case CardCategory::Gadget:
            category = CardCategory::Vigilance;
            break;
        default:
            category = CardCategory::Attack;
            break;
    }
}

// The same ring backwards; here the default case takes Movement, and a disabled filter, to Attack.
void DeckFilterChoice::CategoryLeft() {
    allCards = false;
    switch (category) {
        case CardCategory::Attack:
            category = CardCategory::Vigilance;
            break;
        case CardCategory::Vigilance:
            category = CardCategory::Gadget;
            break;
        case CardCategory::Gadget:
            category = CardCategory::Movement;
            break;
        default:
            category = CardCategory::Attack;
            break;
    }
}

// A disabled filter is labelled Attack, the category ToggleCategory would switch on.
const char* DeckFilterChoice::CategoryLabelKey() const {
    switch (category) {
        case CardCategory::Movement:
            return kMovementTextKey;
        case CardCategory::Gadget:
            return kGadgetTextKey;
        case CardCategory::Vigilance:
            return kVigilanceTextKey;
        default:
            return kAttackTextKey;
    }
}

}  // namespace Collection
