// The sort orders and filters of the card grids. Every order is stable: cards with equal keys keep the
// order they had, so pressing a sort twice never shuffles them. Names compare the same on every machine
// (ASCII letters folded to one case, then byte order), whatever the locale.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardmodel/Card.h"

namespace Collection {

enum class SortingActivated : int32_t {
    NoSorting = 0,
    NewDesc = 1,
    NewAsc = 2,
    LevelDesc = 3,
    LevelAsc = 4,
    CostDesc = 5,
    CostAsc = 6,
    RarityDesc = 7,
    RarityAsc = 8,
    AlphabetDesc = 9,
    AlphabetAsc = 10,
    ArenaDesc = 11,
    ArenaAsc = 12,
};
enum class LockedFilter : int32_t { FilterDisabled = 0, Locked = 1, Unlocked = 2 };
enum class CardCategory : int32_t { FilterDisabled = 0, Attack = 1, Movement = 2, Gadget = 3, Vigilance = 4 };

enum class SortKey { Date, Level, Cost, Rarity, Name, Arena };
struct SortOrder {
    SortKey key = SortKey::Arena;
    bool descending = false;
    bool operator==(const SortOrder&) const = default;
};

// The order a grid applies for a popup choice; the not-owned grid sorts the level modes by rarity.
SortOrder OrderFor(SortingActivated sorting, bool notOwnedGrid);
// Whether a category filter keeps a card type.
bool CategoryKeeps(CardCategory category, ProjectVantor::CardModel::CardType type);
// Negative, zero or positive, independent of the locale.
int CompareNames(std::string_view a, std::string_view b);

// The popup's choice as the grids read it.
struct GadgetFilterChoice {
    SortingActivated sorting = SortingActivated::NoSorting;
    bool upgradeReady = false;
    CardCategory category = CardCategory::FilterDisabled;
};

using Card = ProjectVantor::CardModel::Card;
using CardList = std::vector<Card*>;

// What sorting needs beyond the card itself.
struct SortingSources {
    std::function<int32_t(const Card&)> level;  // 0 for a card not owned
    std::function<std::string(const Card&)> localizedName;
    std::function<bool(const Card&)> canUpgradeNow;  // upgrade state 0
};

struct GadgetSortingHelper {
    static void SortGadgetsByDate(CardList& list, bool descending);
    static void SortGadgetsByRarity(CardList& list, bool descending);
    static void SortGadgetsByCost(CardList& list, bool descending);
    static void SortGadgetsByArena(CardList& list, bool descending);
    static CardList SortGadgetsByLevel(const CardList& list, bool descending,
                                       const std::function<int32_t(const Card&)>& level);
    static CardList SortGadgetsByAlphabet(const CardList& list, bool descending,
                                          const std::function<std::string(const Card&)>& name);
    static CardList Sort(const CardList& list, SortOrder order, const SortingSources& sources);
};

// A grid's clean, filter and sort: drops null entries and the placeholder; with no choice sorts by arena
// ascending; the owned grid alone applies the upgrade-ready filter.
CardList SortGridGadgets(CardList list, const std::optional<GadgetFilterChoice>& choice, bool notOwnedGrid,
                         const SortingSources& sources);

// The general container's clean, sort and filter, in that order: drops null entries and the placeholder;
// sorts (arena ascending with no choice, and for the level orders); then, unless the list is locked, the
// upgrade-ready filter; then the category filter.
CardList SortContainerGadgets(CardList list, const std::optional<GadgetFilterChoice>& choice, bool locked,
                              const SortingSources& sources);

}  // namespace Collection
