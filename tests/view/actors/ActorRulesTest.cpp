// The plain rules of the actor views: sprite fitting, the health-threshold controller choice, move
// directions, the death fade, the fill-delay ratio, the armour overlay and card-editor keywords.
#include <gtest/gtest.h>

#include <vector>

#include "view/actors/AnimationController.h"
#include "view/actors/Health.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/StateBehaviours.h"

namespace {

using namespace ProjectVantor::View;

TEST(ActorRulesTest, SpriteFitKeepsTheSpritesAspectWhenAsked) {
    struct Case {
        rt::Vector2 target, pixels;
        float ppu;
        bool keep;
        rt::Vector2 expected;
    };
    const Case cases[] = {
        {{2, 4}, {100, 50}, 100, false, {2, 8}},  // stretched into the collider
        {{2, 4}, {100, 50}, 100, true, {2, 2}},   // shown 2 x 1: still 2:1
        {{4, 2}, {100, 50}, 100, true, {4, 4}},   // fitted by the height: 4 x 2
        {{3, 3}, {0, 50}, 100, true, {1, 1}},     // no pixels: nothing to fit
        {{3, 3}, {100, 50}, 0, false, {1, 1}},    // no pixels per unit
    };
    for (const Case& c : cases) {
        const rt::Vector2 s = FitSpriteScale(c.target, c.pixels, c.ppu, c.keep);
        EXPECT_FLOAT_EQ(s.x, c.expected.x) << c.target.x << "x" << c.target.y << " keep " << c.keep;
        EXPECT_FLOAT_EQ(s.y, c.expected.y) << c.target.x << "x" << c.target.y << " keep " << c.keep;
    }
}

TEST(ActorRulesTest, TheDeepestThresholdAboveTheHealthIsChosen) {
    const std::vector<float> entries{0.5f, 0.3f};
    struct Case {
        float health;
        int expected;
    };
    // Below both thresholds the same entry wins every time, so the controller never flips back and forth.
    for (Case c : {Case{0.2f, 1}, {0.4f, 0}, {0.5f, -1}, {0.9f, -1}, {0.0f, 1}})
        EXPECT_EQ(ThresholdEntryFor(entries, c.health), c.expected) << c.health;
    EXPECT_EQ(ThresholdEntryFor({}, 0.1f), -1);
    EXPECT_EQ(ThresholdEntryFor({0.3f, 0.3f}, 0.1f), 0);  // the first of equals
}

TEST(ActorRulesTest, MoveDirectionHasADeadZoneOfAThousandth) {
    struct Case {
        rt::Vector2 delta, expected;
    };
    for (Case c : {Case{{0.0005f, -0.3f}, {0, -1}}, {{0.001f, 0.0011f}, {0, 1}}, {{-2, 0}, {-1, 0}}}) {
        const rt::Vector2 d = MoveDirection(c.delta);
        EXPECT_EQ(d.x, c.expected.x);
        EXPECT_EQ(d.y, c.expected.y);
    }
}

TEST(ActorRulesTest, DeathFadeStepsAndFillDelayNeverDivideByZero) {
    EXPECT_FLOAT_EQ(DeathFadeAlpha(0.5f, 0), 1);
    EXPECT_FLOAT_EQ(DeathFadeAlpha(0.5f, 0.1f), 0.8f);
    EXPECT_FLOAT_EQ(DeathFadeAlpha(0.5f, 0.15f), 0.8f);  // steps of 0.1 s
    EXPECT_FLOAT_EQ(DeathFadeAlpha(0.5f, 0.5f), 0);
    EXPECT_FLOAT_EQ(DeathFadeAlpha(0, 0), 0);  // a fade of no length is transparent at once
    EXPECT_FLOAT_EQ(FillDelayAmount(0, 2, 1), 0.5f);
    EXPECT_FLOAT_EQ(FillDelayAmount(1, 1, 1), 1);  // a window of no length is full
}

TEST(ActorRulesTest, ArmourOverlayFlashesThenClears) {
    const rt::Color armour(0, 0, 1, 1);
    struct Case {
        ArmorHitAnimations kind;
        float t, alpha;
    };
    const Case cases[] = {
        {ArmorHitAnimations::DamagesDealtToPlayer, 0.05f, 0.7f},
        {ArmorHitAnimations::DamagesDealtToPlayer, 0.15f, 0.3f},
        {ArmorHitAnimations::DamagesDealtToPlayer, 1.0f, 0},
        {ArmorHitAnimations::ArmorAbsorbedDamages, 0.05f, 0.6f},
        {ArmorHitAnimations::ArmorRefreshed, 0, 0},
        {ArmorHitAnimations::ArmorRefreshed, 0.5f, 0.35f},
        {ArmorHitAnimations::ArmorRefreshed, 1.6f, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ArmorOverlayColor(c.kind, c.t, armour).a, c.alpha, 1e-5f) << int(c.kind) << " at " << c.t;
    EXPECT_EQ(ArmorOverlayColor(ArmorHitAnimations::DamagesDealtToPlayer, 0, armour).r, 1);  // red
}

TEST(ActorRulesTest, KeywordsSplitAtTheLastSlash) {
    EXPECT_EQ(KeywordCategory("Trigger/Jump"), "Trigger");
    EXPECT_EQ(KeywordValue("Trigger/Jump"), "Jump");
    EXPECT_EQ(KeywordCategory("A/B/C"), "A/B");
    EXPECT_EQ(KeywordCategory("Jump"), "");
    EXPECT_EQ(KeywordValue("Jump"), "Jump");
}

TEST(ActorRulesTest, ColorizeKeepsTheBrightnessRangeAndAlpha) {
    const rt::Color c = ColorizeTint({0.2f, 0.6f, 0.4f, 0.5f}, {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(c.r, 0.6f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(ActorRulesTest, IdleEntriesChooseTheirFidgetId) {
    struct Case {
        bool critical, onObjective;
        int capturing;
        bool wasFidget;
        int drawFrequency, drawClip, expected;
        bool played;
    };
    const Case cases[] = {
        {true, true, 1, false, 0, 1, 3, false},      // critical wins: the count
        {false, true, 2, false, 0, 1, 100, false},   // two actors capturing: plain idle
        {false, true, 1, false, 0, 1, 4, false},     // capturing alone: count + 1
        {false, false, 0, true, 0, 1, 100, false},   // never two fidgets in a row
        {false, false, 0, false, 3, 1, 100, false},  // the frequency draw missed
        {false, false, 0, false, 0, 2, 2, true},     // a fidget clip
    };
    for (const Case& c : cases) {
        bool played = true;
        EXPECT_EQ(ChooseFidgetId(3, c.critical, c.onObjective, c.capturing, c.wasFidget, c.drawFrequency,
                                 c.drawClip, played),
                  c.expected);
        EXPECT_EQ(played, c.played);
    }
    bool played = true;
    EXPECT_EQ(ChooseFidgetId(0, false, false, 0, false, 0, 0, played), 100);  // no clips to draw from
    EXPECT_FALSE(played);
}

}  // namespace

namespace {

// A rectangle's outline is four lines round its corners, from either pair of opposite corners or a
// rectangle; without a line drawer nothing is drawn.
TEST(ActorRulesTest, ARectangleIsDrawnAsFourDebugLinesRoundItsCorners) {
    struct Line {
        rt::Vector2 from, to;
        rt::Color colour;
    };
    std::vector<Line> lines;
    AnimationController::DrawRectable({0, 0}, {1, 1}, rt::Color::White());  // no drawer yet
    AnimationController::SetDebugLineDrawer(
        [&](rt::Vector2 from, rt::Vector2 to, rt::Color c) { lines.push_back({from, to, c}); });
    const rt::Color red{1, 0, 0, 1};
    AnimationController::DrawRectable({1, 2}, {4, 6}, red);
    AnimationController::DrawRectable(rt::Rect(1, 2, 3, 4), red);
    AnimationController::SetDebugLineDrawer(nullptr);
    ASSERT_EQ(lines.size(), 8u);
    const rt::Vector2 corners[] = {{1, 2}, {4, 2}, {4, 6}, {1, 6}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].from, corners[i % 4]) << i;
        EXPECT_EQ(lines[i].to, corners[(i + 1) % 4]) << i;
        EXPECT_EQ(lines[i].colour, red);
    }
}

}  // namespace
