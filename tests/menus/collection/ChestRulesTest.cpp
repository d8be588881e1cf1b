/*
 * Checks the rules of opening a chest and of listing its odds as plain functions and one small
 * state object, with no object tree. A reward list is put in order and spread over a fan of
 * angles, while the sequence object answers each Open and SequenceComplete with the next step to
 * take. The sequence tests reuse one object over several openings to show that Open starts its
 * state afresh. The odds tests go from raw lines to texts and to the flags of the entries and
 * their groups.
 */
#include <gtest/gtest.h>

#include "menus/collection/ChestOddsRules.h"
#include "menus/collection/ChestOpeningRules.h"

using namespace Collection;

// The key's prefix decides the group, and both "A_" and "CARD_" count as cards. Within a group the
// input order stays: A_Blink came before CARD_Fireball, and tier 1 before tier 2. "XP" matches no
// group and goes last.
TEST(ChestOpeningOrder, CardsHeroesSoftResourcesHardThenTheRestKeepingTies) {
    std::vector<RewardStack> rewards{{"HARD_CURRENCY", 5},
                                     {"RESOURCE_CARD_TIER1", 2},
                                     {"XP", 1},
                                     {"Hero_Ivy", 1},
                                     {"SOFT_CURRENCY", 100},
                                     {"A_Blink", 1},
                                     {"RESOURCE_HERO_TIER2", 3},
                                     {"CARD_Fireball", 2}};
    std::vector<std::string> keys;
    for (const auto& r : ChestOpeningOrder(rewards)) keys.push_back(r.m_rewardId);
    EXPECT_EQ(keys, (std::vector<std::string>{"A_Blink", "CARD_Fireball", "Hero_Ivy", "SOFT_CURRENCY",
                                              "RESOURCE_CARD_TIER1", "RESOURCE_HERO_TIER2", "HARD_CURRENCY",
                                              "XP"}));
}

// The fan reaches the given angle on both sides of straight up, so five rewards at 40 span 80
// degrees in four gaps of 20. Counts of 0 and 1 have no gap to divide by and give 0.
TEST(ChestOpening, AngleStepsAndDirections) {
    struct Case {
        int32_t count;
        float angle, step, first, last;
    };
    const Case cases[] = {
        {1, 60.f, 0.f, 0.f, 0.f},  // a lone reward flies straight up
        {0, 60.f, 0.f, 0.f, 0.f},
        {3, 60.f, 60.f, -60.f, 60.f},
        {5, 40.f, 20.f, -40.f, 40.f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ExplosionAngleStep(c.count, c.angle), c.step) << c.count;
        EXPECT_FLOAT_EQ(ExplosionDirection(0, c.count, c.angle), c.first) << c.count;
        // For a count of 0 the last index would be -1; the maximum keeps it at 0.
        EXPECT_FLOAT_EQ(ExplosionDirection(std::max(c.count - 1, 0), c.count, c.angle), c.last) << c.count;
    }
}

// The counter includes the chest on screen and goes 3, 2, then empty, because the last chest shows
// no number. Three chests therefore need three completions, and the third one closes.
TEST(ChestOpeningSequence, ThreeChestsInARowCountDownAndClose) {
    ChestOpeningSequence sequence;
    EXPECT_EQ(sequence.Open(3, true), ChestOpeningSequence::Step::ShowChest);
    EXPECT_EQ(sequence.Counter(), 3);
    EXPECT_EQ(sequence.SequenceComplete(), ChestOpeningSequence::Step::ShowChest);
    EXPECT_EQ(sequence.Counter(), 2);
    EXPECT_EQ(sequence.SequenceComplete(), ChestOpeningSequence::Step::ShowChest);
    EXPECT_EQ(sequence.Counter(), std::nullopt);
    EXPECT_EQ(sequence.SequenceComplete(), ChestOpeningSequence::Step::Close);

    // Plain rewards go to the carousel and close after their one list; no list closes at once.
    EXPECT_EQ(sequence.Open(1, false), ChestOpeningSequence::Step::Carousel);
    EXPECT_EQ(sequence.SequenceComplete(), ChestOpeningSequence::Step::Close);
    EXPECT_EQ(sequence.Open(0, true), ChestOpeningSequence::Step::Close);
}

// One epic or legendary reward is enough: the plain one noted after it does not clear the flag,
// but the next Open does. A true first argument to ShouldAskForRating holds the question back even
// with the flag set.
TEST(ChestOpeningSequence, TheRatingFlagBelongsToOneOpening) {
    ChestOpeningSequence sequence;
    sequence.Open(1, true);
    sequence.NoteReward(true);
    sequence.NoteReward(false);
    EXPECT_TRUE(sequence.GotAnEpicOrLegendary());
    EXPECT_TRUE(ShouldAskForRating(false, sequence.GotAnEpicOrLegendary(), true));
    EXPECT_FALSE(ShouldAskForRating(true, sequence.GotAnEpicOrLegendary(), true));
    sequence.Open(1, true);
    EXPECT_FALSE(sequence.GotAnEpicOrLegendary());
}

// The result is the index of the last true entry, so {true, true, false} gives 1. With no true
// entry, or no entry at all, there is nothing to wait for and the result is empty.
TEST(SequenceEndingReward, EndsOnTheLastFlyerOrAtOnce) {
    EXPECT_EQ(SequenceEndingReward({true, true, false}), 1);
    EXPECT_EQ(SequenceEndingReward({false, true, true}), 2);
    EXPECT_EQ(SequenceEndingReward({false, false}), std::nullopt);
    EXPECT_EQ(SequenceEndingReward({}), std::nullopt);
}

TEST(ChestOdds, TextsAndEntries) {
    EXPECT_EQ(FormatOdds({"CardRarity2", 3, 5, 0.125f}), "12.50%\n3 - 5");
    EXPECT_EQ(FormatOdds({"SoftCurrency", 7, 0, 1.f}), "100.00%\n7");

    // Entries are addressed by group and then by place in the group: CardRarity2 is [1][1] and
    // ResourceHero3 is [3][2]. Odds of 0 leave ResourceHero3 and its group off, while a
    // HardCurrency line raises its own flag even at 0.
    const auto view = ChestOdds({{"SoftCurrency", 50, 80, 1.f},
                                 {"CardRarity2", 3, 5, 0.125f},
                                 {"CardRarity2", 9, 9, 0.5f},  // a second line for a key is not shown
                                 {"HardCurrency", 1, 0, 0.f},
                                 {"ResourceHero3", 1, 2, 0.f}});
    EXPECT_TRUE(view.entries[0][0].guaranteed);
    EXPECT_EQ(view.entries[0][0].text, "100.00%\n50 - 80");
    EXPECT_TRUE(view.guaranteedGroup[0]);
    EXPECT_FALSE(view.chanceGroup[0]);
    EXPECT_TRUE(view.guaranteedLabel);
    EXPECT_TRUE(view.hardCurrencyChanceShown);
    EXPECT_FALSE(view.entries[0][1].chance);
    EXPECT_TRUE(view.entries[1][1].chance);
    EXPECT_EQ(view.entries[1][1].text, "12.50%\n3 - 5");
    EXPECT_TRUE(view.chanceGroup[1]);
    EXPECT_FALSE(view.chanceGroup[3]);
    EXPECT_FALSE(view.entries[3][2].chance || view.entries[3][2].guaranteed);

    // Another chest: everything it does not name is off.
    const auto other = ChestOdds({{"ResourceCard1", 1, 3, 0.3f}});
    EXPECT_FALSE(other.guaranteedLabel || other.hardCurrencyChanceShown);
    EXPECT_FALSE(other.entries[0][0].guaranteed || other.entries[1][1].chance);
    EXPECT_TRUE(other.entries[2][0].chance);
}
