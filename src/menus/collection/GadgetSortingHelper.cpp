/*
 * Turns a popup choice into a filtered, ordered card list. OrderFor maps the sort mode to a key
 * and direction, Sort sends it to the routine for that key, and CategoryKeeps judges card types.
 * SortGridGadgets and SortContainerGadgets first remove null entries, because the later steps
 * dereference each card unchecked; the first then filters before sorting, the second after. No
 * state is kept here: levels, names and upgrade readiness come through the SortingSources
 * functions, which may be empty.
 */
#include "menus/collection/GadgetSortingHelper.h"

#include <algorithm>

#include "menus/collection/TileUpgradeState.h"

namespace Collection {

using ProjectVantor::CardModel::CardType;

// ArenaAsc, NoSorting and values outside the enum all end at the last return, arena ascending.
SortOrder OrderFor(SortingActivated sorting, bool notOwnedGrid) {
    switch (sorting) {
        case SortingActivated::NewDesc:
            return {SortKey::Date, true};
        case SortingActivated::NewAsc:
            return {SortKey::Date, false};
        case SortingActivated::LevelDesc:
            // Cards not owned have level 0, so a level sort could not tell them apart; rarity
            // takes its place with the same direction.
            return {notOwnedGrid ? SortKey::Rarity : SortKey::Level, true};
        case SortingActivated::LevelAsc:
            return {notOwnedGrid ? SortKey::Rarity : SortKey::Level, false};
        case SortingActivated::CostDesc:
            return {SortKey::Cost, true};
        case SortingActivated::CostAsc:
            return {SortKey::Cost, false};
        case SortingActivated::RarityDesc:
            return {SortKey::Rarity, true};
        case SortingActivated::RarityAsc:
            return {SortKey::Rarity, false};
        case SortingActivated::AlphabetDesc:
            return {SortKey::Name, true};
        case SortingActivated::AlphabetAsc:
            return {SortKey::Name, false};
        case SortingActivated::ArenaDesc:
            return {SortKey::Arena, true};
        case SortingActivated::ArenaAsc:
        case SortingActivated::NoSorting:
            break;
    }
    return {SortKey::Arena, false};
}

// A type that no category names passes only while the filter is off.
bool CategoryKeeps(CardCategory category, CardType type) {
    switch (category) {
        case CardCategory::Attack:
            return type == CardType::Projectile;
        case CardCategory::Movement:
            return type == CardType::Movement;
        case CardCategory::Gadget:
            // The one category that covers two card types.
            return type == CardType::Trap || type == CardType::Summon;
        case CardCategory::Vigilance:
            return type == CardType::Vigilance;
        case CardCategory::FilterDisabled:
            break;
    }
    return true;
}

// Gives 0 only for identical strings, so names that differ just in case still have a fixed order.
int CompareNames(std::string_view a, std::string_view b) {
    // Adds 32 to A-Z alone, so 'B' (66) becomes 98. Working on unsigned bytes puts those from 128
    // up, as in UTF-8 accented letters, after ASCII on each platform.
    auto fold = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
    };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(static_cast<unsigned char>(a[i]));
        const unsigned char y = fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one folded name begins the other, the shorter comes first: "Bow" before "bowman".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // The names now differ at most in case, so the raw bytes decide: "Bow" comes before "bow".
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Descending swaps the operands instead of reversing the result, so ties keep their order. Costs
// A3, B5, C3 sorted descending give B, A, C; reversing the ascending list would give B, C, A.
template <class Key>
static void StableBy(CardList& list, bool descending, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const Card* x, const Card* y) {
        return descending ? key(*y) < key(*x) : key(*x) < key(*y);
    });
}

// A card without info counts as cost 0 and so sorts among the cheapest.
static int32_t CostOf(const Card& card) {
    auto* info = card.CardInfo();
    return info ? info->ManaCost() : 0;
}
static int32_t ArenaOf(const Card& card) {
    auto* info = card.CardInfo();
    return info ? info->Arena() : 0;
}

// No date is read: the incoming order is taken as oldest first, and descending just reverses it.
// It therefore has to run on the gathered order, not on a list already sorted by something else,
// and a second descending call undoes the first.
void GadgetSortingHelper::SortGadgetsByDate(CardList& list, bool descending) {
    if (descending) std::reverse(list.begin(), list.end());
}
void GadgetSortingHelper::SortGadgetsByRarity(CardList& list, bool descending) {
    StableBy(list, descending, [](const Card& c) { return static_cast<int32_t>(c.Rarity()); });
}
void GadgetSortingHelper::SortGadgetsByCost(CardList& list, bool descending) {
    StableBy(list, descending, CostOf);
}
void GadgetSortingHelper::SortGadgetsByArena(CardList& list, bool descending) {
    StableBy(list, descending, ArenaOf);
}

// Reads each level once into a pair instead of on each comparison. Without a level function all
// keys are 0 and the stable sort leaves the order as it was.
CardList GadgetSortingHelper::SortGadgetsByLevel(const CardList& list, bool descending,
                                                 const std::function<int32_t(const Card&)>& level) {
    std::vector<std::pair<Card*, int32_t>> pairs;
    pairs.reserve(list.size());
    for (Card* card : list) pairs.emplace_back(card, level ? level(*card) : 0);
    std::stable_sort(pairs.begin(), pairs.end(), [descending](const auto& x, const auto& y) {
        return descending ? y.second < x.second : x.second < y.second;
    });
    CardList out;
    out.reserve(pairs.size());
    for (auto& p : pairs) out.push_back(p.first);
    return out;
}

// Fetches each name once, since a sort compares the same card many times. Without a name function
// the untranslated name key is used.
CardList GadgetSortingHelper::SortGadgetsByAlphabet(const CardList& list, bool descending,
                                                    const std::function<std::string(const Card&)>& name) {
    std::vector<std::pair<Card*, std::string>> pairs;
    pairs.reserve(list.size());
    for (Card* card : list) pairs.emplace_back(card, name ? name(*card) : card->NameKey());
    std::stable_sort(pairs.begin(), pairs.end(), [descending](const auto& x, const auto& y) {
        const int c = CompareNames(x.second, y.second);
        return descending ? c > 0 : c < 0;
    });
    CardList out;
    out.reserve(pairs.size());
    for (auto& p : pairs) out.push_back(p.first);
    return out;
}

// Works on a copy, so the caller's list keeps its order, which a later date sort may need.
CardList GadgetSortingHelper::Sort(const CardList& list, SortOrder order, const SortingSources& sources) {
    CardList out = list;
    switch (order.key) {
        case SortKey::Date:
            SortGadgetsByDate(out, order.descending);
            break;
        case SortKey::Rarity:
            SortGadgetsByRarity(out, order.descending);
            break;
        case SortKey::Cost:
            SortGadgetsByCost(out, order.descending);
            break;
        case SortKey::Arena:
            SortGadgetsByArena(out, order.descending);
            break;
        case SortKey::Level:
            return SortGadgetsByLevel(out, order.descending, sources.level);
        case SortKey::Name:
            return SortGadgetsByAlphabet(out, order.descending, sources.localizedName);
    }
    return out;
}

// The list is taken by value, so filtering does not touch the caller's list.
CardList SortGridGadgets(CardList list, const std::optional<GadgetFilterChoice>& choice, bool notOwnedGrid,
                         const SortingSources& sources) {
    std::erase_if(list, [](const Card* c) { return c == nullptr || c->NameKey() == kPlaceholderCardName; });
    // Without a choice neither the upgrade nor the category filter applies.
    if (!choice) return GadgetSortingHelper::Sort(list, {SortKey::Arena, false}, sources);
    // With the filter on and no canUpgradeNow function, no card counts as ready and the list
    // becomes empty.
    if (!notOwnedGrid && choice->upgradeReady)
        std::erase_if(list,
                      [&](const Card* c) { return !sources.canUpgradeNow || !sources.canUpgradeNow(*c); });
    std::erase_if(list, [&](const Card* c) {
        auto* info = c->CardInfo();
        // A card without info is judged as CardType::Any.
        return !CategoryKeeps(choice->category, info ? info->GetCardType() : CardType::Any);
    });
    return GadgetSortingHelper::Sort(list, OrderFor(choice->sorting, notOwnedGrid), sources);
}

CardList SortContainerGadgets(CardList list, const std::optional<GadgetFilterChoice>& choice, bool locked,
                              const SortingSources& sources) {
    std::erase_if(list, [](const Card* c) { return c == nullptr || c->NameKey() == kPlaceholderCardName; });
    SortOrder order{SortKey::Arena, false};
    // Passes false even for a locked list, so level modes arrive here as Level and not as Rarity,
    // and the next line can catch them.
    if (choice) order = OrderFor(choice->sorting, false);
    // Both level directions become arena ascending; the descending flag is dropped too.
    if (order.key == SortKey::Level) order = {SortKey::Arena, false};
    // Sorting before filtering is sound because erase_if keeps the order of the cards that remain.
    list = GadgetSortingHelper::Sort(list, order, sources);
    if (!choice) return list;
    // A locked list ignores the upgrade-ready choice but still goes through the category filter
    // below.
    if (!locked && choice->upgradeReady)
        std::erase_if(list,
                      [&](const Card* c) { return !sources.canUpgradeNow || !sources.canUpgradeNow(*c); });
    std::erase_if(list, [&](const Card* c) {
        auto* info = c->CardInfo();
        return !CategoryKeeps(choice->category, info ? info->GetCardType() : CardType::Any);
    });
    return list;
}

}  // namespace Collection
