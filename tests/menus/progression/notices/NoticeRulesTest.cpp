// The standing notices' rules.
#include <gtest/gtest.h>

#include "menus/progression/notices/NoticeRules.h"

namespace {

using namespace NoticeRules;

TEST(NoticeRules, PromotionCellSize) {
    // Six in the second argument scales both sides by 0.75 against the full cell: 265 to 198.75
    // and 245 to 183.75, so the proportions stay the same.
    const auto small = PromotionCellSize(4, 6);
    EXPECT_FLOAT_EQ(small.x, 198.75f);
    EXPECT_FLOAT_EQ(small.y, 183.75f);
    const auto full = PromotionCellSize(4, 5);
    EXPECT_FLOAT_EQ(full.x, 265.0f);
    EXPECT_FLOAT_EQ(full.y, 245.0f);
}

TEST(NoticeRules, PromotionBubble) {
    // A line with two different amounts reads as a range, while a maximum of 0 leaves the first
    // number alone.
    const auto currencyOnly = PromotionBubbleFor({{"SoftCurrency", 100, 200}, {"ResourcesAll", 5, 0}});
    EXPECT_EQ(currencyOnly.softCurrency, "100 - 200");
    EXPECT_EQ(currencyOnly.craftMaterial, "5");
    EXPECT_FALSE(currencyOnly.cardHeroes.has_value());  // no card or hero line: hidden

    // Equal bounds collapse to one number. Epic's "2" replaces Rare's 1 to 3; the amounts are not
    // added up, so the order of the lines matters.
    const auto cards = PromotionBubbleFor({{"Rare", 1, 3}, {"Epic", 2, 2}});
    EXPECT_FALSE(cards.softCurrency.has_value());
    EXPECT_EQ(cards.cardHeroes, "2");  // the last card or hero line wins
}

TEST(NoticeRules, ArenaNameKey) {
    // The number is padded to two digits, so 3 becomes "03" and 12 stays as it is.
    EXPECT_EQ(ArenaNameKey(3), "PVP_Arena_03_title");
    EXPECT_EQ(ArenaNameKey(12), "PVP_Arena_12_title");
}

TEST(NoticeRules, HeroHealthGain) {
    // (1.125 / 1.0 - 1) * 100 = 12.5.
    const auto gain = HeroHealthGainPercent(1.125f, 1.0f);
    ASSERT_TRUE(gain.has_value());
    EXPECT_EQ(OneDecimal(*gain), "12.5");
    EXPECT_FALSE(HeroHealthGainPercent(1.0f, 0.0f).has_value());  // no ratio from a zero multiplier
}

TEST(NoticeRules, Features) {
    PlayerLevelData previous;
    previous.m_level = 2;
    previous.m_unlockableFeatures = {{PlayerLevelFeature::DeckLoadout, 2}};
    // A feature is old only if the previous level lists it with the same number. A changed number,
    // an unlisted feature or no previous level at all makes it new.
    EXPECT_FALSE(IsNewFeature({PlayerLevelFeature::DeckLoadout, 2}, &previous));
    EXPECT_TRUE(IsNewFeature({PlayerLevelFeature::DeckLoadout, 3}, &previous));
    EXPECT_TRUE(IsNewFeature({PlayerLevelFeature::PvE, 2}, &previous));
    EXPECT_TRUE(IsNewFeature({PlayerLevelFeature::DeckLoadout, 2}, nullptr));

    std::vector<PlayerLevelData> levels(4);
    // Index i holds level i + 1, so the PvE entries below belong to levels 3 and 4.
    for (int i = 0; i < 4; ++i) levels[i].m_level = i + 1;
    levels[2].m_unlockableFeatures = {{PlayerLevelFeature::PvE, 1}};
    levels[3].m_unlockableFeatures = {{PlayerLevelFeature::PvE, 1}};
    EXPECT_TRUE(JustUnlockedPvE(levels, 3));
    EXPECT_FALSE(JustUnlockedPvE(levels, 4));  // only the first level bringing it
    EXPECT_FALSE(JustUnlockedPvE(levels, 2));
    EXPECT_FALSE(JustUnlockedPvE({}, 1));
}

TEST(NoticeRules, LootCapTime) {
    using namespace std::chrono;
    // Leftover seconds are dropped, not rounded up, and no minute is added as in the PvP chest
    // timer.
    const auto a = LootCapTimeLeft(hours(2) + minutes(59) + seconds(59));
    EXPECT_EQ(a.hours, 2);
    EXPECT_EQ(a.minutes, 59);
    // Hours run past 24 instead of rolling over into days.
    const auto b = LootCapTimeLeft(hours(26) + minutes(5));
    EXPECT_EQ(b.hours, 26);
    EXPECT_EQ(b.minutes, 5);
    // A time already past is clamped to zero in both fields.
    const auto past = LootCapTimeLeft(-minutes(3));
    EXPECT_EQ(past.hours, 0);
    EXPECT_EQ(past.minutes, 0);
}

TEST(NoticeRules, ShipPartChapter) {
    // These values fit groups of fifteen, rounded up: 15 is still in chapter 1, 17 falls in
    // chapter 2, and 0 gives chapter 0.
    EXPECT_EQ(ShipPartChapterKey(17), "ChapterID_02");
    EXPECT_EQ(ShipPartChapterKey(15), "ChapterID_01");
    EXPECT_EQ(ShipPartChapterKey(1), "ChapterID_01");
    EXPECT_EQ(ShipPartChapterKey(0), "ChapterID_00");
}

}  // namespace
