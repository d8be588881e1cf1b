// The PvP screens' rules: the trophy bar, the slides, the strip's snap index and the details' scrolling.
#include <gtest/gtest.h>

#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "menus/progression/pvp/PvpRules.h"

namespace {

// Arena ids count from 1 in the order of the minima, so {0, 300, 700} makes arena 3 start at 700.
// An empty list gives a table without arenas.
ArenaTrophyDataManager Table(std::vector<int32_t> minima) {
    std::vector<ArenaTrophyData> rows;
    for (size_t i = 0; i < minima.size(); ++i) {
        ArenaTrophyData row;
        row.m_arenaId = static_cast<int32_t>(i + 1);
        row.m_minTrophies = minima[i];
        rows.push_back(row);
    }
    ArenaTrophyDataManager table;
    table.SetArenas(rows);
    return table;
}

// The fill is the share of the way between the two minima, held within 0 and 1. For arena 5 with
// 1600 trophies it is (1600 - 1200) / (2000 - 1200) = 0.5.
TEST(PvpRules, TrophyBar) {
    const auto table = Table({0, 300, 700, 1200, 2000});
    struct Case {
        int32_t arena, trophies;
        int32_t fromArena, toArena, from, to;
        float fill;
    } cases[] = {
        {1, 150, 1, 2, 0, 300, 0.5f},  // half way
        {1, 0, 1, 2, 0, 300, 0.0f},
        {2, 1000, 2, 3, 300, 700, 1.0f},    // above the next minimum: clamped
        {3, 650, 3, 4, 700, 1200, 0.0f},    // below its own minimum (demotion pending): clamped
        {5, 1600, 4, 5, 1200, 2000, 0.5f},  // the last arena shows the bar from 4 to 5
        {5, 2500, 4, 5, 1200, 2000, 1.0f},
        {0, 150, 1, 2, 0, 300, 0.5f},       // an arena below 1 reads as 1
        {9, 2500, 4, 5, 1200, 2000, 1.0f},  // beyond the table: capped, never read past it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("arena " + std::to_string(c.arena) + " trophies " + std::to_string(c.trophies));
        // Without the clamp, arena 2 with 1000 trophies would give 700 / 400 = 1.75, and arena 3
        // with 650 would give -50 / 500 = -0.1.
        const auto bar = PvpRules::ComputeTrophyBar(c.arena, c.trophies, table);
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->fromArena, c.fromArena);
        EXPECT_EQ(bar->toArena, c.toArena);
        EXPECT_EQ(bar->from, c.from);
        EXPECT_EQ(bar->to, c.to);
        EXPECT_FLOAT_EQ(bar->fill, c.fill);
    }
}

// The bar needs a row for both of its ends and has no value when one is absent. The lower end is
// capped at arena 4 and not by the table's length, so arena 3 in a table of three does not fall
// back to the bar from 2 to 3.
TEST(PvpRules, TrophyBarWithShortOrFlatTable) {
    EXPECT_FALSE(PvpRules::ComputeTrophyBar(1, 10, Table({})).has_value());
    EXPECT_FALSE(PvpRules::ComputeTrophyBar(3, 10, Table({0, 100, 200})).has_value());  // no arena 4
    const auto flat = PvpRules::ComputeTrophyBar(1, 10, Table({100, 100}));
    ASSERT_TRUE(flat.has_value());
    EXPECT_FLOAT_EQ(flat->fill, 0.0f);  // equal bounds divide by nothing
}

// Play shows on the player's own arena, while the lock and the button back to it show on the
// others. The left arrow belongs to slides after the player's arena and the right arrow to the
// rest, which is why slide 3 itself reports a right arrow.
TEST(PvpRules, SlidesOfArenaThree) {
    struct Case {
        int32_t slide;
        bool lock, play, myArena, left, right;
    } cases[] = {
        {1, true, false, true, false, true},  {2, true, false, true, false, true},
        {3, false, true, false, false, true},  // the current arena: play, its arrows unseen
        {4, true, false, true, true, false},  {5, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slide " + std::to_string(c.slide));
        const auto look = PvpRules::LookOfSlide(c.slide, 3);
        EXPECT_EQ(look.ShowsLock(), c.lock);
        EXPECT_EQ(look.ShowsPlay(), c.play);
        EXPECT_EQ(look.ShowsMyArenaButton(), c.myArena);
        EXPECT_EQ(look.ShowsLeftArrow(), c.left);
        EXPECT_EQ(look.ShowsRightArrow(), c.right);
    }
}

// Arena ids count from 1 and strip positions from 0, so arena 3 rests at index 2. Ids outside the
// strip go to its nearest end, and an empty strip gives 0 rather than -1.
TEST(PvpRules, SnapIndexStaysOnTheStrip) {
    EXPECT_EQ(PvpRules::SnapIndex(3, 5), 2);
    EXPECT_EQ(PvpRules::SnapIndex(1, 5), 0);
    EXPECT_EQ(PvpRules::SnapIndex(7, 5), 4);
    EXPECT_EQ(PvpRules::SnapIndex(0, 5), 0);
    EXPECT_EQ(PvpRules::SnapIndex(3, 0), 0);
}

// The cases fit rows of four, with cards and heroes starting rows of their own and scrolling from
// the third row on. So 3 cards and 5 heroes take 1 + 2 rows and scroll, while 4 and 4 take 1 + 1
// and do not, although both make eight entries.
TEST(PvpRules, DetailsScroll) {
    struct Case {
        int32_t cards, heroes;
        bool scroll;
    } cases[] = {{3, 5, true}, {4, 4, false}, {9, 0, true},  {0, 9, true}, {0, 8, false},
                 {5, 1, true}, {5, 0, false}, {8, 0, false}, {1, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PvpRules::ArenaDetailsScroll(c.cards, c.heroes), c.scroll)
            << c.cards << " cards, " << c.heroes << " heroes";
}

}  // namespace
