/*
 * Checks the HUD's display arithmetic as plain functions from numbers to fills, texts, triggers
 * and positions, with no application, scene or frame running. The tests walk tables of inputs,
 * many chosen at the edges: full and empty bars, a zero maximum or cost, the seconds where the
 * timer changes its look, and a progress value beyond its end. The calls share no state, so the
 * cases and the tests can run in any order. The last test does the same for the circle that closes
 * at the end of a match.
 */
#include <gtest/gtest.h>

#include <vector>

#include "view/hud/GameOverCircularCurtain.h"
#include "view/hud/HudRules.h"

namespace {

using ProjectVantor::View::HudRules;

TEST(HudRulesTest, ManaUnitsFillFromTheLeftWithAHalfAlphaPartUnit) {
    struct Case {
        float amount, max;
        bool limited;
        int full;         // units at fill 1 and alpha 1
        float partFill;   // fill of the unit after them
        float partAlpha;  // its alpha (-1: kept)
    };
    const std::vector<Case> cases{
        {7.9f, 10, false, 7, 0.9f, 0.5f},
        {7.9f, 10, true, 7, 0.9f, -1},
        {10, 10, false, 10, 0, 0},  // no unit after the last
        {0, 10, false, 0, 0, 0.5f},
        {2.5f, 5, false, 5, 0, 0.5f},  // a max of 5 over 10 units: two units per mana
        {3, 0, false, 0, 0, 0.5f},     // no max: empty bar, no division by zero
    };
    // The amount is scaled to the ten units: 7.9 of 10 fills seven and leaves 0.9 for the eighth,
    // while 2.5 of 5 is half the bar and fills five exactly, leaving a part unit with fill 0.
    for (const Case& c : cases) {
        std::vector<HudRules::ManaUnit> units(10);
        HudRules::ManaUnits(c.amount, c.max, c.limited, units);
        for (int i = 0; i < c.full; ++i) {
            EXPECT_FLOAT_EQ(units[i].fill, 1) << c.amount << " unit " << i;
            EXPECT_FLOAT_EQ(units[i].alpha, 1);
        }
        // c.full doubles as the index of the part unit, so a full bar of ten must skip this block
        // or it would read past the end of the vector.
        if (c.full < 10) {
            EXPECT_NEAR(units[c.full].fill, c.partFill, 1e-5f) << c.amount;
            EXPECT_FLOAT_EQ(units[c.full].alpha, c.partAlpha) << c.amount;
            for (int i = c.full + 1; i < 10; ++i) EXPECT_FLOAT_EQ(units[i].fill, 0);
        }
    }
    // The number is cut, not rounded, so it never promises mana the player does not have yet.
    EXPECT_EQ(HudRules::ManaText(7.9f), 7);
    // A full bar pulses by itself; at 1 of 10 the third argument decides.
    EXPECT_TRUE(HudRules::ManaPulse(10, 10, false));
    EXPECT_FALSE(HudRules::ManaPulse(1, 10, false));
    EXPECT_TRUE(HudRules::ManaPulse(1, 10, true));
}

TEST(HudRulesTest, TimerEndStepsByValue) {
    using E = HudRules::EndText;
    struct Case {
        int seconds;
        bool shown;
        E text;
        std::string_view first, second;
    };
    const std::vector<Case> cases{
        {31, false, E::Unchanged, "", ""},
        {30, true, E::FormattedSeconds, "SlowTimerText", ""},
        {20, true, E::FormattedSeconds, "SlowTimerText", ""},
        {11, true, E::Unchanged, "", ""},
        {10, true, E::Number, "FastTimerText", ""},
        {9, true, E::Number, "LoopTimerText", ""},
        {1, true, E::Number, "LoopTimerText", ""},
        {0, true, E::Zero, "LoopTimerText", "ExitTimerText"},
        {-5, true, E::Number, "LoopTimerText", ""},
    };
    // Entering 30, 20 and 10 fires a trigger once, 11 changes nothing, and 9 and 1 both ask for
    // the loop. Only the step at 0 uses both slots, the loop first and then the exit.
    for (const Case& c : cases) {
        const HudRules::TimerStep step = HudRules::TimerEnd(c.seconds);
        EXPECT_EQ(step.effectShown, c.shown) << c.seconds;
        EXPECT_EQ(step.text, c.text) << c.seconds;
        EXPECT_EQ(step.triggers[0], c.first) << c.seconds;
        EXPECT_EQ(step.triggers[1], c.second) << c.seconds;
    }
}

TEST(HudRulesTest, CountdownShowsOneToThreeAndHidesGoLater) {
    struct Case {
        int seconds;
        const char* text;
        bool visible, hideLater;
    };
    for (const Case& c : std::vector<Case>{{3, "3", true, false},
                                           {1, "1", true, false},
                                           {0, "Go!", false, true},
                                           {5, "Go!", false, true}}) {
        // Both 0 and 5 give "Go!" with visible false and hideLater true, so a caller has to look
        // at the two flags and not at the text alone.
        const auto step = HudRules::Countdown(c.seconds);
        EXPECT_EQ(step.text, c.text);
        EXPECT_EQ(step.visible, c.visible);
        EXPECT_EQ(step.hideLater, c.hideLater);
    }
}

TEST(HudRulesTest, PowerChargeCapsTextAndFill) {
    struct Case {
        float spent, cost;
        int text;
        float fill;
        bool ready;
    };
    // The text is cut while the fill keeps the fraction: 3.9 of 4 reads 3 with a fill of 0.975 and
    // is not ready. Spending 9 on a cost of 4 is capped at 4 and 1.
    for (const Case& c : std::vector<Case>{
             {4, 4, 4, 1, true}, {3.9f, 4, 3, 0.975f, false}, {9, 4, 4, 1, true}, {0, 0, 0, 1, true}}) {
        const auto p = HudRules::Power(c.spent, c.cost);
        EXPECT_EQ(p.spentText, c.text) << c.spent;
        EXPECT_NEAR(p.fill, c.fill, 1e-5f) << c.spent;
        EXPECT_EQ(p.ready, c.ready) << c.spent;
    }
    // A plain ratio over zero is 0, whereas a power that costs nothing is full and ready in the
    // table above.
    EXPECT_FLOAT_EQ(HudRules::Ratio(1, 0), 0);
}

TEST(HudRulesTest, StagesLookEasyOutsideTheCampaignOrAboveAScoreOfFive) {
    struct Case {
        int32_t chapter, score;
        bool easy;
    };
    // A negative chapter is easy whatever the score. Inside the campaign the limit is exclusive: 5
    // is not easy, 6 is.
    for (Case c : {Case{-1, 0, true}, {-1, 9, true}, {0, 5, false}, {0, 6, true}, {2, 0, false}})
        EXPECT_EQ(HudRules::EasyStage(c.chapter, c.score), c.easy) << c.chapter << " " << c.score;
    EXPECT_EQ(HudRules::Objective(5).title, "wincondition_reach_title");  // Race reads as "reach"
    EXPECT_EQ(HudRules::Objective(7).description2, "wincondition_boss_description2");
    for (int32_t mode : {0, 9, 42}) EXPECT_TRUE(HudRules::Objective(mode).title.empty()) << mode;
}

TEST(HudRulesTest, TheModeTitleShrinksToItsTextAndTheBarFollowsByHalfTheWidthGivenUp) {
    struct Case {
        float box, preferred, scale, width, shift;
    };
    const Case cases[] = {
        {200, 120, 1, 120, -40},
        {200, 120, 0.5f, 120, -20},  // the shift is in world units: canvas units times the canvas scale
        {200, 200, 1, 200, 0},       // already fits
        {100, 180, 1, 100, 0},       // a longer text never widens the box
    };
    // The shift is half the width given up, to the left: (120 - 200) / 2 = -40, and at a scale of
    // 0.5 it is -20.
    for (const Case& c : cases) {
        const auto fit = HudRules::FitTitle(c.box, c.preferred, c.scale);
        EXPECT_FLOAT_EQ(fit.width, c.width) << c.box << " " << c.preferred;
        EXPECT_FLOAT_EQ(fit.barShiftX, c.shift) << c.box << " " << c.preferred;
    }
}

TEST(HudRulesTest, TheCurtainClosesOntoTheHeroAndStopsThere) {
    using Curtain = ProjectVantor::View::GameOverCircularCurtain;
    const Curtain::Circle start{{0, 0}, {2000, 2000}}, end{{100, 50}, {400, 400}};
    struct Case {
        float follow, scaling, lerp;
        rt::Vector2 position, size;
    };
    const Case cases[] = {
        {1, 1, 0, {0, 0}, {2000, 2000}},
        {1, 1, 0.25f, {25, 12.5f}, {1600, 1600}},
        {2, 1, 0.25f, {50, 25}, {1600, 1600}},  // the circle follows faster than it closes
        {1, 1, 3, {100, 50}, {400, 400}},       // clamped: never past the hero
    };
    // At a quarter of the way the size is 2000 - 0.25 * 1600 = 1600. A follow factor of 2 doubles
    // only the position's progress, to 0.5, which gives (50, 25).
    for (const Case& c : cases) {
        const Curtain::Circle at = Curtain::At(start, end, c.follow, c.scaling, c.lerp);
        EXPECT_FLOAT_EQ(at.position.x, c.position.x) << c.lerp;
        EXPECT_FLOAT_EQ(at.position.y, c.position.y) << c.lerp;
        EXPECT_FLOAT_EQ(at.size.x, c.size.x) << c.lerp;
    }
}

}  // namespace
