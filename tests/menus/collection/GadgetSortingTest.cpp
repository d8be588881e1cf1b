/*
 * Checks the order and filtering that SortGridGadgets gives a small fixed card list, plus the name
 * comparison and the deck label helpers. Sample supplies the cards and Sources supplies level,
 * display name and upgrade state as lambdas, so the sorting tests depend on these two together:
 * changing a value in either shifts the expected name lists. Expected results are compared as
 * sequences of names, which makes the order of ties part of each check.
 */
#include <gtest/gtest.h>

#include "CollectionTestCards.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/GadgetSortingHelper.h"

using namespace Collection;
using namespace CollectionTest;
using S = SortingActivated;
using V = std::vector<std::string>;

namespace {
// Types: 0 movement, 1 projectile, 2 trap, 3 vigilance, 5 summon.
CardSet Sample() {
    // After the name come cost, rarity, arena and type. Values repeat on purpose of the tie
    // checks: a, c and e all cost 3, and B and d share arena 0. The last card appears in no
    // expected list, so sorting has to drop it.
    return CardSet{{"a", 3, 1, 2, 1}, {"B", 1, 3, 0, 2}, {"c", 3, 0, 1, 5},
                   {"d", 5, 2, 0, 0}, {"e", 3, 1, 1, 3}, {"A_W_Placeholder", 0, 0, 0, 0}};
}
SortingSources Sources() {
    SortingSources s;
    // B, c and e tie at level 1, so level sorts also exercise tie order.
    s.level = [](const Card& c) { return c.NameKey() == "d" ? 7 : c.NameKey() == "a" ? 2 : 1; };
    s.localizedName = [](const Card& c) { return c.NameKey(); };
    s.canUpgradeNow = [](const Card& c) { return c.NameKey() == "c" || c.NameKey() == "e"; };
    return s;
}
}  // namespace

TEST(GadgetSorting, SortModeTableKeepsEqualKeysInOrder) {
    struct Case {
        S sorting;
        bool notOwned;
        V expected;
    };
    // Ties stay in list order in both directions: CostDesc gives d (5), then a, c, e (3 each),
    // then B (1), so a descending sort can't be a reversed ascending one. NewAsc is the list order
    // itself and NewDesc its reverse.
    const Case cases[] = {
        {S::NoSorting, false, {"B", "d", "c", "e", "a"}},  // arena ascending, ties in list order
        {S::NewDesc, false, {"e", "d", "c", "B", "a"}},      {S::NewAsc, false, {"a", "B", "c", "d", "e"}},
        {S::CostDesc, false, {"d", "a", "c", "e", "B"}},     {S::CostAsc, false, {"B", "a", "c", "e", "d"}},
        {S::RarityDesc, false, {"B", "d", "a", "e", "c"}},   {S::RarityAsc, false, {"c", "a", "e", "d", "B"}},
        {S::LevelDesc, false, {"d", "a", "B", "c", "e"}},    {S::LevelAsc, false, {"B", "c", "e", "a", "d"}},
        {S::LevelDesc, true, {"B", "d", "a", "e", "c"}},     // the not-owned grid sorts levels by rarity
        {S::AlphabetAsc, false, {"a", "B", "c", "d", "e"}},  // case folded, not byte order
        {S::AlphabetDesc, false, {"e", "d", "c", "B", "a"}}, {S::ArenaDesc, false, {"a", "c", "e", "B", "d"}},
        {S::ArenaAsc, true, {"B", "d", "c", "e", "a"}},
    };
    CardSet set = Sample();
    for (const Case& c : cases) {
        // A failure prints the sorting value but not notOwned, so the two LevelDesc rows show the
        // same trace.
        SCOPED_TRACE(static_cast<int>(c.sorting));
        auto sorted = SortGridGadgets(set.list, GadgetFilterChoice{c.sorting}, c.notOwned, Sources());
        EXPECT_EQ(Names(sorted), c.expected);
    }
    // Pressing cost twice over equal costs keeps their order.
    auto once = SortGridGadgets(set.list, GadgetFilterChoice{S::CostAsc}, false, Sources());
    auto twice = SortGridGadgets(once, GadgetFilterChoice{S::CostAsc}, false, Sources());
    EXPECT_EQ(Names(once), Names(twice));
}

TEST(GadgetSorting, FiltersAndCleaning) {
    CardSet set = Sample();
    // The null entry sits between B and c and must be skipped without disturbing the order of its
    // neighbours.
    set.list.insert(set.list.begin() + 2, nullptr);
    struct Case {
        GadgetFilterChoice choice;
        bool notOwned;
        V expected;
    };
    // Gadget takes both the trap B and the summon c, while the other categories here match one
    // card each. The upgrade flag keeps c and e, as canUpgradeNow reports.
    const Case cases[] = {
        {{S::NewAsc, false, CardCategory::Gadget}, false, {"B", "c"}},
        {{S::NewAsc, false, CardCategory::Attack}, false, {"a"}},
        {{S::NewAsc, false, CardCategory::Movement}, false, {"d"}},
        {{S::NewAsc, false, CardCategory::Vigilance}, false, {"e"}},
        {{S::NewAsc, true, CardCategory::FilterDisabled}, false, {"c", "e"}},
        {{S::NewAsc, true, CardCategory::FilterDisabled},
         true,
         {"a", "B", "c", "d", "e"}},  // owned grid only
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(SortGridGadgets(set.list, c.choice, c.notOwned, Sources())), c.expected);
    // With no choice at all the result matches NoSorting: arena ascending.
    EXPECT_EQ(Names(SortGridGadgets(set.list, std::nullopt, false, Sources())), (V{"B", "d", "c", "e", "a"}));
}

TEST(GadgetSorting, NamesCompareWithoutTheLocale) {
    EXPECT_LT(CompareNames("apple", "Banana"), 0);
    EXPECT_GT(CompareNames("b", "A"), 0);
    EXPECT_LT(CompareNames("ab", "abc"), 0);
    EXPECT_EQ(CompareNames("same", "same"), 0);
    EXPECT_NE(CompareNames("Same", "same"), 0);  // a strict order: equal only when equal
}

TEST(DeckRules, AverageLabelSkipsMissingCardsAndEmptyDecks) {
    CardSet set{{"1", 1, 0, 0, 0}, {"2", 2, 0, 0, 0}, {"3", 3, 0, 0, 0}, {"4", 4, 0, 0, 0},
                {"5", 5, 0, 0, 0}, {"6", 6, 0, 0, 0}, {"7", 7, 0, 0, 0}, {"8", 8, 0, 0, 0}};
    EXPECT_EQ(AverageLabel(set.list), "Average: 4.5");
    auto withHole = set.list;
    // The missing card leaves the divisor too: 28 / 7 gives 4, where dividing by 8 would give 3.5.
    withHole[7] = nullptr;  // a deck id with no card
    EXPECT_EQ(AverageLabel(withHole), "Average: 4");
    EXPECT_EQ(AverageLabel({}), "Average: 0");
    EXPECT_EQ(AverageLabel({nullptr, nullptr}), "Average: 0");
    // Six decimals here, yet whole averages above print without a decimal point.
    EXPECT_EQ(FormatGeneral(7.f / 3.f), "2.333333");
    // Surrounding whitespace is trimmed from the label, then one space precedes the number.
    EXPECT_EQ(LevelLine("  Level \n", 3), "Level 3");
}
