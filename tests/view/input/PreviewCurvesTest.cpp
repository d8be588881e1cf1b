#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view/input/PreviewCurves.h"

namespace {

using ProjectVantor::View::PreviewCurves;
constexpr float kG = -4.905f;

void ExpectNear(rt::Vector2 a, rt::Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(PreviewCurvesTest, StraightLegSamplesAtTheGizmoSpacingAndEndsOnItsEnd) {
    std::vector<rt::Vector2> s;
    PreviewCurves::StraightLine({0, 0}, {1, 0}, s);
    ASSERT_EQ(s.size(), 5u);
    ExpectNear(s[1], {0.25f, 0});
    ExpectNear(s[4], {1, 0});
    s.clear();
    PreviewCurves::StraightLine({0, 0}, {0.1f, 0}, s);  // shorter than the spacing: its end only
    ASSERT_EQ(s.size(), 1u);
}

// From (0, 0) to (4, 0) at air speed 2: flight 2 s, vx 2, vy 4.905, 16 steps.
TEST(PreviewCurvesTest, ParabolaSampledAtKnownPoints) {
    std::vector<rt::Vector2> s;
    PreviewCurves::Parabola({0, 0}, {4, 0}, 2, kG, 0, s);
    ASSERT_EQ(s.size(), 17u);
    struct Point {
        int index;
        rt::Vector2 expected;
    };
    for (const Point& p :
         {Point{0, {0, 0}}, {4, {1, 4.905f * 0.5f - 4.905f / 2 * 0.25f}}, {8, {2, 2.4525f}}, {16, {4, 0}}})
        ExpectNear(s[p.index], p.expected);
    // A short arc still has at least 4 steps.
    s.clear();
    PreviewCurves::Parabola({0, 0}, {0.5f, 0}, 1, kG, 0, s);
    EXPECT_EQ(s.size(), 5u);
}

TEST(PreviewCurvesTest, OvershootRunsPastTheEndByTheGivenArcLength) {
    std::vector<rt::Vector2> s;
    PreviewCurves::Parabola({0, 0}, {4, 0}, 2, kG, 20, s);
    ASSERT_GT(s.size(), 17u);
    float beyond = 0;
    for (size_t i = 17; i < s.size(); ++i) beyond += (s[i] - s[i - 1]).Magnitude();
    EXPECT_GT(beyond, 20);
    EXPECT_LT(beyond - (s.back() - s[s.size() - 2]).Magnitude(), 20.0001f);
    EXPECT_LT(s.back().y, 0);  // it falls on past the end
}

TEST(PreviewCurvesTest, DegenerateThrowsNeitherDivideByZeroNorHang) {
    struct Case {
        rt::Vector2 start, end;
        float speed;
    };
    for (const Case& c : {Case{{1, 1}, {3, 1}, 0}, {{1, 1}, {1, 1}, 2}, {{1, 1}, {3, 1}, -1}}) {
        std::vector<rt::Vector2> s;
        PreviewCurves::Parabola(c.start, c.end, c.speed, kG, 20, s);
        ASSERT_FALSE(s.empty());
        for (rt::Vector2 p : s) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        ExpectNear(s.back(), c.end);
    }
    // The pointer at the start: the minimum speed; the sprite stays on the pointer.
    EXPECT_FLOAT_EQ(PreviewCurves::ThrowSpeed({2, 2}, {2.1f, 2}, 3), 1.5f);
    ExpectNear(PreviewCurves::ThrowSpritePoint({2, 2}, {2, 2}, {5, 0}, 1.5f, kG), {2, 2});
    ExpectNear(PreviewCurves::ThrowSpritePoint({2, 2}, {4, 2}, {5, 0}, 0, kG), {4, 2});
    // A vertical throw has no horizontal speed: the pointer's height is kept.
    ExpectNear(PreviewCurves::ThrowSpritePoint({2, 2}, {2, 5}, {2, 0}, 3, kG), {2, 5});
}

TEST(PreviewCurvesTest, ThrowSpriteSitsOnTheArcBetweenStartAndLanding) {
    // Start (0, 0), pointer (2, 0) at speed 2: flight 1 s, vx 2, vy 2.4525; landing at x 1.5.
    const rt::Vector2 p = PreviewCurves::ThrowSpritePoint({0, 0}, {2, 0}, {1.5f, 0.3f}, 2, kG);
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    const float u = 0.75f;
    EXPECT_NEAR(p.y, u * 2.4525f + kG / 2 * u * u, 1e-4f);
}

}  // namespace
