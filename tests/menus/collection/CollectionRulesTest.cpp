/*
 * Checks the rules behind the collection, status bar and loadout menus as plain functions and
 * small state objects, with no object tree. Most tests walk a table of cases and build fresh input
 * for each row. Where one object is carried through several calls, as with the filter choice, the
 * timelines and the stats gauge, each expectation depends on the calls before it. The timelines
 * get their time only through Advance, which returns what is due, so the tests choose the frame
 * lengths themselves.
 */
#include <gtest/gtest.h>

#include "menus/collection/CardGridLayout.h"
#include "menus/collection/CardUpgradeRules.h"
#include "menus/collection/DeckFilterChoice.h"
#include "menus/collection/GaugeRules.h"
#include "menus/collection/TileUpgradeState.h"

using namespace Collection;
using R = StoppedUpgradeReason;
using T = CardSetType;

// With no reason against the upgrade the tile shows the marker, unless the force flag swaps it for
// the counter. Locked and updating tiles show neither, whatever the flag says. The text keeps the
// real numbers while the fill is capped, so 6 of 4 reads "6 / 4" with a fill of 1, and 1 of 4
// fills 0.25.
TEST(CardTileUpgrade, ReasonRoleAndForceFlagDecideMarkerCounterTextAndFill) {
    struct Case {
        R reason;
        T type;
        bool force;
        int32_t owned, required;
        bool marker, counter;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {R::None, T::AvailableGadgets, false, 4, 4, true, false, "", 0.f},
        {R::None, T::AvailableGadgets, true, 4, 4, false, true, "4 / 4", 1.f},
        {R::NotEnoughSoftCurrency, T::UnlockedGadgetsNotInCurrentDeck, false, 6, 4, false, true, "6 / 4",
         1.f},
        {R::NotEnoughDuplicates, T::CurrentDeckGadgets, false, 1, 4, false, true, "1 / 4", 0.25f},
        {R::MaxLevelReached, T::AvailableGadgets, true, 1, 4, false, false, "", 0.f},
        {R::None, T::LockedGadgets, true, 1, 4, false, false, "", 0.f},
        {R::NotEnoughDuplicates, T::UpdatingGadget, false, 1, 4, false, false, "", 0.f},
        // Max level together with another flag is not "exactly max level": the counter shows.
        {R::MaxLevelReached | R::NotEnoughDuplicates, T::AvailableGadgets, false, 0, 2, false, true, "0 / 2",
         0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.reason)) + "/" +
                     std::to_string(static_cast<int>(c.type)));
        CardTileInput in;
        in.reason = c.reason;
        in.type = c.type;
        in.forceCounter = c.force;
        in.owned = c.owned;
        in.required = c.required;
        const auto v = CardTileUpgrade(in);
        EXPECT_TRUE(v.showLevel);
        EXPECT_EQ(v.showMarker, c.marker);
        EXPECT_EQ(v.showCounter, c.counter);
        EXPECT_EQ(v.counterText, c.text);
        EXPECT_FLOAT_EQ(v.fill, c.fill);
        EXPECT_TRUE(v.infoClickable);
    }
}

// Covers the inputs that overrule the upgrade state: a placeholder, a requirement of zero and a
// tile with no card.
TEST(CardTileUpgrade, PlaceholderNotOwnedAndHiddenStates) {
    CardTileInput placeholder;
    placeholder.placeholder = true;
    // This reason with a requirement of 2 would show the counter on an ordinary card, so the
    // checks below prove that the placeholder flag wins.
    placeholder.reason = R::NotEnoughDuplicates;
    placeholder.required = 2;
    auto v = CardTileUpgrade(placeholder);
    EXPECT_FALSE(v.showCounter);
    EXPECT_FALSE(v.showMarker);
    EXPECT_FALSE(v.infoClickable);  // stays off whatever the owner asked
    placeholder.displayUpgrade = false;
    EXPECT_FALSE(CardTileUpgrade(placeholder).infoClickable);

    // A card not owned shown with its upgrade state: no requirement, so no counter left from an earlier card.
    CardTileInput notOwned;
    notOwned.reason = R::Locked;
    // A requirement of 0 gives the counter nothing to count towards, so it is turned off and
    // missingRequirement tells the caller why.
    notOwned.required = 0;
    v = CardTileUpgrade(notOwned);
    EXPECT_FALSE(v.showCounter);
    EXPECT_TRUE(v.missingRequirement);

    CardTileInput noCard;
    // Without a card even the level is hidden, which stays on in each case of the table test
    // above.
    noCard.hasCard = false;
    v = CardTileUpgrade(noCard);
    EXPECT_FALSE(v.showLevel || v.showMarker || v.showCounter);
    noCard.enableInfoButton = false;
    EXPECT_FALSE(CardTileUpgrade(noCard).infoClickable);
}

// The reason decides, not the amounts: with no reason the marker shows even at 0 of 5. The counter
// needs an unlocked hero, a shortage and a requirement above 0, and 3 of 6 then fills 0.5. Being
// locked overrules the shortage in the fourth row.
TEST(HeroTileUpgrade, LockedMaxAndCounter) {
    struct Case {
        bool locked;
        R reason;
        int32_t owned, required;
        bool marker, counter;
        float fill;
    };
    const Case cases[] = {
        {false, R::None, 0, 5, true, false, 0.f},
        {false, R::NotEnoughResTier2, 3, 6, false, true, 0.5f},
        {false, R::MaxLevelReached, 3, 6, false, false, 0.f},
        {true, R::NotEnoughDuplicates, 3, 6, false, false, 0.f},
        {false, R::NotEnoughDuplicates, 3, 0, false, false, 0.f},
    };
    for (const Case& c : cases) {
        HeroTileInput in{.locked = c.locked, .reason = c.reason, .owned = c.owned, .required = c.required};
        const auto v = HeroTileUpgrade(in);
        EXPECT_EQ(v.showMarker, c.marker);
        EXPECT_EQ(v.showCounter, c.counter);
        EXPECT_FLOAT_EQ(v.fill, c.fill);
    }
}

// A zero requirement or maximum gives 0 instead of a division, and results outside 0 to 1 are
// pulled back to the nearer end: 9 of 3 gives 1, and -50 of 100 gives 0.
TEST(DuplicatesFill, ClampedAndSafeForZero) {
    EXPECT_FLOAT_EQ(DuplicatesFill(3, 0), 0.f);
    EXPECT_FLOAT_EQ(DuplicatesFill(9, 3), 1.f);
    EXPECT_FLOAT_EQ(DuplicatesFill(-1, 3), 0.f);
    EXPECT_FLOAT_EQ(GaugeFraction(5, 0), 0.f);
    EXPECT_FLOAT_EQ(GaugeFraction(12, 10), 1.f);
    EXPECT_FLOAT_EQ(GaugeFraction(-50, 100), 0.f);
}

// The grid has four columns and counts a part-filled row as a row, so 9 items take 3 rows, 8 take
// 2 and 3 x 440 = 1320. Anchors run upwards from the bottom, so row 0 touches 1. Item 5 is row 1,
// column 1: a quarter to a half across, and the middle third in height.
TEST(CardGridLayout, NineItemsGiveThreeRowsWithExactAnchors) {
    EXPECT_EQ(CardGridLayout::Rows(9), 3);
    EXPECT_EQ(CardGridLayout::Rows(8), 2);
    EXPECT_EQ(CardGridLayout::Rows(0), 0);
    EXPECT_FLOAT_EQ(CardGridLayout::Height(9, 440.f), 1320.f);
    struct Case {
        int32_t i;
        GridAnchors a;
    };
    const float third = 1.f / 3.f;
    const Case cases[] = {
        {0, {0.f, 1.f - third, 0.25f, 1.f}},
        {3, {0.75f, 1.f - third, 1.f, 1.f}},
        {5, {0.25f, 1.f - 2 * third, 0.5f, 1.f - third}},
        {8, {0.f, 0.f, 0.25f, 1.f - 2 * third}},
    };
    for (const Case& c : cases) {
        const auto a = CardGridLayout::Anchors(c.i, 9);
        EXPECT_FLOAT_EQ(a.minX, c.a.minX) << c.i;
        // The vertical anchors come from thirds, which floats can't hold exactly. For item 8 the
        // expected value is 0, where EXPECT_FLOAT_EQ would accept almost no rounding error, so an
        // absolute tolerance is used.
        EXPECT_NEAR(a.minY, c.a.minY, 1e-6) << c.i;
        EXPECT_FLOAT_EQ(a.maxX, c.a.maxX) << c.i;
        EXPECT_NEAR(a.maxY, c.a.maxY, 1e-6) << c.i;
    }
}

// Three presses of one button go through both directions and back to no sorting. The arrow follows
// the number of presses, not the direction: the alphabet starts ascending and the others
// descending, yet each shows Down on its first press.
TEST(DeckFilterChoice, SortButtonsCycleWithTheirArrows) {
    struct Case {
        SortButton button;
        SortingActivated s1, s2, s3;
    };
    const Case cases[] = {
        {SortButton::New, SortingActivated::NewDesc, SortingActivated::NewAsc, SortingActivated::NoSorting},
        {SortButton::Level, SortingActivated::LevelDesc, SortingActivated::LevelAsc,
         SortingActivated::NoSorting},
        {SortButton::Cost, SortingActivated::CostDesc, SortingActivated::CostAsc,
         SortingActivated::NoSorting},
        {SortButton::Rarity, SortingActivated::RarityDesc, SortingActivated::RarityAsc,
         SortingActivated::NoSorting},
        {SortButton::Alphabet, SortingActivated::AlphabetAsc, SortingActivated::AlphabetDesc,
         SortingActivated::NoSorting},
        {SortButton::Arena, SortingActivated::ArenaDesc, SortingActivated::ArenaAsc,
         SortingActivated::NoSorting},
    };
    for (const Case& c : cases) {
        DeckFilterChoice choice;
        EXPECT_EQ(choice.PressSort(c.button), (ArrowView{c.button, Arrow::Down}));
        EXPECT_EQ(choice.sorting, c.s1);
        EXPECT_EQ(choice.PressSort(c.button), (ArrowView{c.button, Arrow::Up}));
        EXPECT_EQ(choice.sorting, c.s2);
        EXPECT_EQ(choice.PressSort(c.button), ArrowView{});
        EXPECT_EQ(choice.sorting, c.s3);
        // Maps a sorting back to the button that owns it, so an arrow can be drawn from the stored
        // sorting alone.
        EXPECT_EQ(DeckFilterChoice::ArrowFor(c.s1).button, c.button);
    }
    // A press on another button starts that button's own cycle. Cost goes straight to its first
    // state and does not carry on from the descending level sorting.
    DeckFilterChoice choice;
    choice.sorting = SortingActivated::LevelDesc;
    EXPECT_EQ(choice.PressSort(SortButton::Cost), (ArrowView{SortButton::Cost, Arrow::Down}));
    EXPECT_EQ(choice.sorting, SortingActivated::CostDesc);
}

// One object goes through the whole test, so each block starts from the filters the block before
// it left. The rule checked is that allCards is true exactly when no single filter is on,
// whichever call changed the filters.
TEST(DeckFilterChoice, CheckboxesKeepAllOnExactlyWhenNoFilterIs) {
    DeckFilterChoice c;
    c.ToggleUpgradeReady();
    EXPECT_FALSE(c.allCards);
    c.ToggleLocked();
    EXPECT_EQ(c.locked, LockedFilter::Locked);
    c.ToggleUpgradeReady();  // one of two off: All stays off
    EXPECT_FALSE(c.allCards);
    c.ToggleLocked();  // the last one off: All back on
    EXPECT_TRUE(c.allCards);
    EXPECT_EQ(c.locked, LockedFilter::FilterDisabled);

    // The locked filter was just turned off, and the switch turns it on again as Unlocked, then
    // flips to Locked. Turning it on this way also has to clear allCards.
    c.SwitchLocked();
    EXPECT_EQ(c.locked, LockedFilter::Unlocked);
    EXPECT_STREQ(c.LockedLabelKey(), "menu_filter_unlocked");
    c.SwitchLocked();
    EXPECT_EQ(c.locked, LockedFilter::Locked);
    EXPECT_FALSE(c.allCards);
    c.ActivateAll();
    EXPECT_TRUE(c.allCards);
    EXPECT_EQ(c.locked, LockedFilter::FilterDisabled);
    EXPECT_FALSE(c.FiltersActive());

    // From no category the first move right lands on Attack, and after Vigilance it wraps round to
    // Attack again. Moving left from there wraps the other way, straight to Vigilance.
    const CardCategory right[] = {CardCategory::Attack, CardCategory::Movement, CardCategory::Gadget,
                                  CardCategory::Vigilance, CardCategory::Attack};
    for (CardCategory expected : right) {
        c.CategoryRight();
        EXPECT_EQ(c.category, expected);
    }
    const CardCategory left[] = {CardCategory::Vigilance, CardCategory::Gadget, CardCategory::Movement,
                                 CardCategory::Attack};
    for (CardCategory expected : left) {
        c.CategoryLeft();
        EXPECT_EQ(c.category, expected);
    }
    // Turning the category off brings allCards back, since no other filter is on. The label still
    // reads attack, and the next toggle selects Attack again.
    c.ToggleCategory();
    EXPECT_TRUE(c.allCards);
    EXPECT_STREQ(c.CategoryLabelKey(), "menu_filter_attack");
    c.ToggleCategory();
    EXPECT_EQ(c.category, CardCategory::Attack);
    EXPECT_TRUE(c.FiltersActive());
}

// A kind with a price of 0, here tiers 1 and 3, is neither shown nor listed in the needs. The red
// marks follow the reason flags and not the amounts, so the 100 soft currency is shown but not
// red.
TEST(CostArea, IconsColoursAndNeededKinds) {
    const UpgradeCost cost{.sc = 100, .tier1 = 0, .tier2 = 3, .tier3 = 0};
    auto v = CostArea(false, R::NotEnoughResTier2 | R::NotEnoughDuplicates, 2, 5, cost);
    EXPECT_TRUE(v.showDuplicates && v.showSc && v.showTier2);
    EXPECT_FALSE(v.showTier1 || v.showTier3);
    EXPECT_TRUE(v.redDuplicates && v.redTier2);
    EXPECT_FALSE(v.redSc);
    EXPECT_EQ(v.collected, "x2");
    EXPECT_EQ(v.needed, "x5");
    EXPECT_TRUE(v.collectedBelowRequirement);
    EXPECT_EQ(v.needs, (std::vector<ResourcesType>{ResourcesType::SoftCurrency,
                                                   ResourcesType::CardCraftsMaterialTier2}));
    // The last argument marks a hero's cost: the same tier 2 price then asks for the hero material
    // instead of the card material.
    EXPECT_EQ(CostArea(false, R::None, 0, 1, cost, true).needs[1], ResourcesType::HeroCraftsMaterialTier2);

    // A true first argument hides the whole area and empties the needs, although the same prices
    // are passed in.
    v = CostArea(true, R::None, 9, 5, cost);
    EXPECT_FALSE(v.showDuplicates || v.showSc || v.showTier2);
    EXPECT_TRUE(v.needs.empty());
    EXPECT_FALSE(v.collectedBelowRequirement);
}

// The index wraps round the list, so 3 over two needs picks place 1. An empty list has no length
// to wrap by and falls back to the duplicate kind, of a card or of a hero depending on the flag.
TEST(FlightKind, CyclesTheNeedsAndSurvivesNoPricedKind) {
    const std::vector<ResourcesType> needs{ResourcesType::SoftCurrency,
                                           ResourcesType::CardCraftsMaterialTier1};
    EXPECT_EQ(FlightKind(0, needs), ResourcesType::SoftCurrency);
    EXPECT_EQ(FlightKind(3, needs), ResourcesType::CardCraftsMaterialTier1);
    EXPECT_EQ(FlightKind(7, {}), ResourcesType::CardDuplicate);
    EXPECT_EQ(FlightKind(7, {}, true), ResourcesType::HeroDuplicate);
}

// Level n reads value n - 1, and level 0, not owned, is raised to the first value. Ten values
// can't serve a top level of 11, which would need index 10, so the result is empty. At the top
// level current and next are the same value.
TEST(GaugeValueIndexes, NotOwnedReadsTheFirstLevelAndPastTheValuesIsRefused) {
    auto g = GaugeValueIndexes(0, 1, 10, 10);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->current, 0);
    EXPECT_EQ(g->next, 0);
    EXPECT_EQ(g->max, 9);
    EXPECT_FALSE(GaugeValueIndexes(3, 4, 11, 10));
    g = GaugeValueIndexes(10, 10, 10, 10);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->current, g->next);
}

// A gain carries an explicit plus sign and no change gives no text. The bow rises evenly to its
// full size in the middle of the flight and falls back to 0 at the end. Regeneration drops the
// fraction, 1000 / 60 giving 16, and a time of 0 gives 0 instead of a division. One zero among the
// three values is enough to keep a stat from being shown.
TEST(GaugeRules, DifferenceTextsBowAndRegen) {
    EXPECT_EQ(GaugeDifferenceText(0), "");
    EXPECT_EQ(GaugeDifferenceText(12), "+12");
    EXPECT_EQ(GaugeDifferenceText(-7), "-7");
    EXPECT_FLOAT_EQ(FlightBow(10.f, 0.25f), 5.f);
    EXPECT_FLOAT_EQ(FlightBow(10.f, 0.5f), 10.f);
    EXPECT_FLOAT_EQ(FlightBow(10.f, 1.f), 0.f);
    EXPECT_EQ(HeroRegen(1000, 60), 16);
    EXPECT_EQ(HeroRegen(1000, 0), 0);
    EXPECT_FALSE((StatTriple{240, 0, 300}).Shown());
    EXPECT_TRUE((StatTriple{1, 2, 3}).Shown());
}

// Records the frame (by accumulated time) at which each step is first asked for.
static std::vector<std::pair<SuccessStep, float>> RunTimeline(SuccessTimeline& timeline, float dt,
                                                              int frames) {
    std::vector<std::pair<SuccessStep, float>> seen;
    float now = 0.f;
    // The first frame runs whatever Running says; after it the loop stops as soon as the timeline
    // does, so the frame count is only an upper limit.
    for (int f = 0; f < frames && (f == 0 || timeline.Running()); ++f) {
        // Time is added before the call, so a step carries the time at the end of its frame, and
        // steps due at the very start read one frame length and not 0.
        now += dt;
        // RefreshCosts can come back frame after frame. Only the first of an unbroken run is kept,
        // which gives the list one entry per step to compare with.
        for (SuccessStep s : timeline.Advance(dt))
            if (s != SuccessStep::RefreshCosts || seen.empty() ||
                seen.back().first != SuccessStep::RefreshCosts)
                seen.emplace_back(s, now);
    }
    return seen;
}

// Steps are compared by their gap to an earlier step and not by absolute time, so the rounding of
// one phase does not pile up in the checks of later ones.
TEST(SuccessTimeline, PhaseTimesWithInjectedFrames) {
    const UpgradeTuning tuning;
    EXPECT_FLOAT_EQ(tuning.MatsFull(), 1.25f);
    EXPECT_FLOAT_EQ(tuning.MatsPlusCard(), 1.75f);
    EXPECT_FLOAT_EQ(tuning.XpFull(), 0.82f);
    SuccessTimeline timeline(tuning);
    timeline.Start(2);  // phase 1 of the stats lasts 0.5 + 0.125 + 0.125 + 0.15 = 0.9
    const auto seen = RunTimeline(timeline, 0.05f, 400);
    // Each step is due a set time after an earlier one; frames round every phase start up by at most one
    // frame (two for the experience, which waits after the gauges).
    struct Expect {
        SuccessStep step;
        // Index in the recorded list of the step the gap is measured from: 1 is FlyMaterials, 4 is
        // RefreshCosts and 5 is UpgradeGauges. It must not point past the row itself.
        size_t anchor;
        float delta;
        // How many frames late the step may come, on top of its delta.
        int frames;
    };
    // The deltas tie in with the tuning values: RefreshCosts comes MatsPlusCard, 1.75, after
    // FlyMaterials, and ExperienceDone comes 1.97 - 1.15 = 0.82, which is XpFull, after
    // FlyExperience.
    const Expect expected[] = {
        {SuccessStep::Start, 0, 0.f, 0},           {SuccessStep::FlyMaterials, 0, 0.f, 0},
        {SuccessStep::ButtonFlashEnd, 1, 1.f, 1},  {SuccessStep::CardFlash, 1, 1.25f, 1},
        {SuccessStep::RefreshCosts, 1, 1.75f, 1},  {SuccessStep::UpgradeGauges, 4, 0.f, 0},
        {SuccessStep::FlyExperience, 5, 1.15f, 2}, {SuccessStep::ExperienceDone, 5, 1.97f, 2},
        {SuccessStep::FinalStats, 7, 0.f, 0},      {SuccessStep::Finished, 8, 0.33f, 1},
    };
    // Fatal on purpose: the loop below uses the recorded length to index the expected rows, so a
    // longer recording would read past the table.
    ASSERT_EQ(seen.size(), std::size(expected));
    EXPECT_FLOAT_EQ(seen[0].second, 0.05f);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].step) << i;
        // ButtonFlashEnd, for example, must come between 1 and 1.05 after FlyMaterials. The extra
        // 0.001 on both sides absorbs the error of adding 0.05 many times.
        const float gap = seen[i].second - seen[expected[i].anchor].second;
        EXPECT_GE(gap, expected[i].delta - 1e-3f) << i;
        EXPECT_LE(gap, expected[i].delta + 0.05f * expected[i].frames + 1e-3f) << i;
    }
    EXPECT_FALSE(timeline.Running());
}

// One long frame must return each step it covers, in order, instead of one step per call: 2 s goes
// past 1, 1.25 and 1.75 together.
TEST(SuccessTimeline, ALongFrameRunsSeveralPhasesAtOnce) {
    SuccessTimeline timeline;
    timeline.Start(1);
    auto steps = timeline.Advance(0.f);
    // A zero-length first frame still opens the first phase.
    EXPECT_EQ(steps, (std::vector<SuccessStep>{SuccessStep::Start, SuccessStep::FlyMaterials}));
    steps = timeline.Advance(2.f);
    EXPECT_EQ(steps, (std::vector<SuccessStep>{SuccessStep::ButtonFlashEnd, SuccessStep::CardFlash,
                                               SuccessStep::RefreshCosts, SuccessStep::UpgradeGauges}));
    // The experience phase starts after its own delay, whatever the overshoot of the gauges' frame.
    EXPECT_TRUE(timeline.Advance(10.f).empty());
    // The 10 s frame only ended the wait after the gauges. What it had to spare is not carried
    // over, so the experience steps come with the next call.
    EXPECT_EQ(timeline.Phase(), 3);
    steps = timeline.Advance(10.f);
    EXPECT_EQ(steps, (std::vector<SuccessStep>{SuccessStep::FlyExperience, SuccessStep::ExperienceDone,
                                               SuccessStep::FinalStats}));
    EXPECT_EQ(timeline.Advance(0.5f), (std::vector<SuccessStep>{SuccessStep::Finished}));
    EXPECT_FALSE(timeline.Running());
}

// Each bounce lasts 0.15 s, and the first Advance only chooses the phase, so its 0.01 s does not
// count. After 0.075 s the first bounce is half way, with alpha at 0.5. At 0.1875 s the second is
// a quarter in, and alpha has climbed from 0 back to 0.25.
TEST(FailureTimeline, BlinksFourBouncesOrEndsAtOnce) {
    FailureTimeline blink(0.15f);
    blink.Start(R::NotEnoughResTier2);
    EXPECT_TRUE(blink.Blinking());
    EXPECT_FALSE(blink.Advance(0.01f).finished);  // phase choice
    auto f = blink.Advance(0.075f);
    EXPECT_NEAR(f.alpha, 0.5f, 1e-5);
    EXPECT_NEAR(f.buttonWeight, 0.5f, 1e-5);
    f = blink.Advance(0.1125f);  // 0.1875: second bounce a quarter in, going back
    EXPECT_NEAR(f.alpha, 0.25f, 1e-4);
    // Of the 0.6 s, 0.4125 s are left, which is 8.25 frames of 0.05 s: eight frames that do not
    // finish and a ninth that does and is not counted.
    int frames = 0;
    while (!blink.Advance(0.05f).finished) ++frames;
    EXPECT_EQ(frames, 8);  // 0.6 s in all
    EXPECT_FALSE(blink.Running());

    // A locked item has no shortage to blink for, so its timeline is over on the first Advance.
    FailureTimeline logged;
    logged.Start(R::Locked);
    EXPECT_TRUE(logged.Advance(0.01f).finished);
    EXPECT_FALSE(logged.Running());
}

#include "menus/collection/DeckSelectorRules.h"

TEST(DeckSelectorRules, RowLayoutUnlockLevelsAndPicks) {
    const auto row = DeckRowLayout(5, 2, 0.22f);
    ASSERT_EQ(row.size(), 5u);
    const float other = 0.195f;
    EXPECT_NEAR(row[0].maxX - row[0].minX, other, 1e-6);
    EXPECT_NEAR(row[2].minX, 2 * other, 1e-6);
    EXPECT_NEAR(row[2].maxX - row[2].minX, 0.22f, 1e-6);
    EXPECT_NEAR(row[4].maxX, 1.f, 1e-5);

    // The value of a DeckLoadout feature is the loadout's number counted from 1, so 2 at level 1
    // fills place 1 of the result. Places that no row unlocks stay 0, and features of other kinds,
    // such as ShopSlots, are passed over.
    std::vector<PlayerLevelData> levels(4);
    levels[0].m_level = 1;
    levels[0].m_unlockableFeatures = {{PlayerLevelFeature::DeckLoadout, 2}};
    levels[1].m_level = 3;
    levels[1].m_unlockableFeatures = {{PlayerLevelFeature::ShopSlots, 3},
                                      {PlayerLevelFeature::DeckLoadout, 3}};
    levels[2].m_level = 5;
    levels[2].m_unlockableFeatures = {{PlayerLevelFeature::DeckLoadout, 9}};  // past the elements: ignored
    levels[3].m_level = 6;
    // A later row repeating a feature (the lobby's rows carry those of the rows below) keeps the first.
    levels[3].m_unlockableFeatures = {{PlayerLevelFeature::DeckLoadout, 2}, {PlayerLevelFeature::DeckLoadout, 3}};
    EXPECT_EQ(DeckUnlockLevels(levels, 5), (std::vector<int32_t>{0, 1, 3, 0, 0}));
    std::swap(levels[1], levels[3]);  // rows out of order: still the lowest level
    EXPECT_EQ(DeckUnlockLevels(levels, 5), (std::vector<int32_t>{0, 1, 3, 0, 0}));

    // Two usable loadouts: a pick of the fourth leaves the badge on the current one.
    EXPECT_EQ(LoadoutShownAfterPick(1, 0, 2), 1);
    EXPECT_EQ(LoadoutShownAfterPick(3, 0, 2), 0);
    // A usable count of -1 refuses even the first loadout, so the badge stays on the current one.
    EXPECT_EQ(LoadoutShownAfterPick(0, 1, -1), 1);
}

#include "menus/collection/StatusBarRules.h"

// The badge needs a time strictly in the past: one equal to the present is not claimable yet, and
// one second earlier is.
TEST(StatusBarRules, BadgeProgressAndExperience) {
    using namespace std::chrono;
    // A fixed moment instead of the system clock, so the comparisons give the same result on each
    // run.
    const sys_seconds now = floor<seconds>(sys_days(year(2026) / 12 / 28));
    EXPECT_FALSE(FreeChestClaimable(std::nullopt, now));  // unset: no badge, nothing written
    EXPECT_FALSE(FreeChestClaimable(now + seconds(1), now));
    EXPECT_FALSE(FreeChestClaimable(now, now));
    EXPECT_TRUE(FreeChestClaimable(now - seconds(1), now));

    // The text keeps the real numbers while the fill stays between 0 and 1, and a goal of 0 fills
    // nothing.
    EXPECT_EQ(Progress(12, 40), (ProgressView{"12/40", 0.3f}));
    EXPECT_EQ(Progress(3, 0), (ProgressView{"3/0", 0.f}));
    EXPECT_EQ(Progress(50, 40).fill, 1.f);
    // Experience is counted from the start of the current level: 150 - 100 = 50 out of 200 - 100 =
    // 100. At the top level, 10 of 10, the numbers give way to a fixed text and a full bar.
    EXPECT_EQ(ExperienceBar(150, 3, 10, 100, 200), (ProgressView{"50/100", 0.5f}));
    EXPECT_EQ(ExperienceBar(999, 10, 10, 900, 900), (ProgressView{"MAX LEVEL", 1.f}));
    EXPECT_EQ(ExperienceBar(100, 3, 10, 100, 100).fill, 0.f);  // an empty span divides nothing
}

// The first two values use the player's present level, the last one the top player level. For
// health that gives 1000 + 100 + 40 = 1140 and 1000 + 200 + 40 = 1240, then 1000 + 500 + 200 =
// 1700.
TEST(HeroStatTriple, EachKindReadsItsValuesAtTheRightPlayerLevel) {
    HeroStatSources s;
    // Hero and player level carry different weights, so reading a value at the wrong level, or
    // swapping the two, changes the result.
    s.baseHealth = [](int32_t l, int32_t p) { return 1000 + 100 * l + 10 * p; };
    // Reaches 0 from level 3 on, which makes the last regeneration value 0 instead of a division
    // by zero.
    s.timeToFullHealth = [](int32_t l, int32_t) { return l >= 3 ? 0 : 60; };
    s.armorBaseHealth = [](int32_t l, int32_t) { return l == 1 ? 0 : 240 + l; };
    s.strength = [](int32_t l) { return -50 - l; };
    struct Case {
        HeroStat stat;
        StatTriple expected;
    };
    // Hero levels 1, 2 and 5; player level 4, top player level 20.
    const Case cases[] = {
        {HeroStat::BaseHealth, {1140, 1240, 1700}},
        {HeroStat::Regen, {19, 20, 0}},  // (1000+100+40)/60, (1240)/60; no time at level 5
        {HeroStat::ArmorBaseHealth, {0, 242, 245}},
        {HeroStat::Damage, {51, 52, 55}},  // the strength, positive
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeroStatTriple(c.stat, s, 1, 2, 5, 4, 20), c.expected) << static_cast<int>(c.stat);
    // Hero level 1 has no armour in these sources, and that one zero hides the whole stat.
    EXPECT_FALSE(HeroStatTriple(HeroStat::ArmorBaseHealth, s, 1, 2, 5, 4, 20).Shown());
    EXPECT_TRUE(HeroStatTriple(HeroStat::Damage, s, 1, 2, 5, 4, 20).Shown());
}

// The green bar lies on top when the value after the upgrade is lower than the present one, as
// with 80 and 70; with equal or higher values it does not.
TEST(StatsGaugeValues, InstantValuesTextsAndBarOrder) {
    struct Case {
        int32_t v, w, m;
        bool changed;
        const char* value;
        const char* next;
        float current, after;
        bool greenOnTop;
    };
    const Case cases[] = {
        {50, 60, 100, true, "50", "+10", 0.5f, 0.6f, false},
        {50, 60, 100, false, "50", "+10", 0.5f, 0.6f, false},  // the same values: nothing changes
        {80, 70, 100, true, "80", "-10", 0.8f, 0.7f, true},
        {70, 70, 100, true, "70", "", 0.7f, 0.7f, false},
        {120, 130, 100, true, "120", "+10", 1.f, 1.f, false},
        {5, 6, 0, true, "5", "+1", 1.f, 1.f, false},  // no maximum: the fractions stay as they were
    };
    // One gauge goes through all the rows, so their order matters. The second row reports no
    // change only because it repeats the first, and the last keeps the full fractions left by the
    // row before it.
    StatsGaugeValues g;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + "," + std::to_string(c.w) + "," + std::to_string(c.m));
        // SetInstant has to run first, since the texts, fractions and bar order checked below are
        // read from what it stored.
        EXPECT_EQ(g.SetInstant(c.v, c.w, c.m), c.changed);
        EXPECT_EQ(g.ValueText(), c.value);
        EXPECT_EQ(g.NextUpgradeText(), c.next);
        EXPECT_FLOAT_EQ(g.currentFraction, c.current);
        EXPECT_FLOAT_EQ(g.afterUpgradeFraction, c.after);
        EXPECT_EQ(g.GreenOnTop(), c.greenOnTop);
    }
}
