/*
 * Checks the easing curves as plain functions of a time from 0 to 1: fixed points, shared end
 * values, names, and input out of range. The elastic and flash curves take extra parameters and
 * are tested by their behaviour, as their shape depends on them. Nothing here holds state, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween/Ease.h"

namespace {

using rt::Ease;

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownPoints) {
    // In-out curves join two half-size copies: InOutQuad at 0.25 is 0.5 squared, halved, so 0.125,
    // and at 0.75 it is 1 - 0.125. An in curve mirrors its out curve: InBounce at 0.5 is 1 -
    // 0.765625. The back curves leave the range from 0 to 1, so results must not be clamped.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.066987298f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(rt::EvaluateEase(p.ease, p.t), p.expected, 1e-6f)
            << rt::EaseName(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndNamesRoundTrip) {
    // Relies on the eases being numbered from 0 without gaps up to the count.
    for (int i = 0; i < rt::kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(rt::EvaluateEase(ease, 0), 0, 1e-6f) << rt::EaseName(ease);
        EXPECT_NEAR(rt::EvaluateEase(ease, 1), 1, 1e-6f) << rt::EaseName(ease);
        EXPECT_EQ(rt::ParseEase(rt::EaseName(ease)), ease);
    }
    // Names are matched with case, and a value outside the enumeration has an empty name.
    EXPECT_FALSE(rt::ParseEase("inoutcirc").has_value());
    EXPECT_TRUE(rt::EaseName(static_cast<Ease>(99)).empty());
    // Out of range time is clamped, NaN counts as the start.
    EXPECT_EQ(rt::EvaluateEase(Ease::InQuad, 2), 1);
    EXPECT_EQ(rt::EvaluateEase(Ease::InQuad, -1), 0);
    EXPECT_EQ(rt::EvaluateEase(Ease::InQuad, std::nanf("")), 0);
}

TEST(EaseTest, ElasticOvershootsAndSettles) {
    float highest = 0;
    // Samples the curve at 101 points, as the peak's place depends on the default period.
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, rt::EvaluateEase(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.0f);
    EXPECT_NEAR(rt::EvaluateEase(Ease::OutElastic, 0.99f), 1, 0.01f);
    // An amplitude below 1 counts as 1, and a longer period swings fewer times.
    EXPECT_EQ(rt::EvaluateEase(Ease::InElastic, 0.7f, 0.2f, 0.3f),
              rt::EvaluateEase(Ease::InElastic, 0.7f, 1, 0.3f));
}

TEST(EaseTest, FlashGoesBackAndForthOncePerFlash) {
    // Two flashes: up to the end at the middle, back to the start at the end.
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::Flash, 0.25f, 2), 0.5f);
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::Flash, 0.5f, 2), 1.0f);
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::Flash, 0.75f, 2), 0.5f);
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::Flash, 1.0f, 2), 0.0f);
    // An even count finishes back at the start, an odd one at the end value.
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::Flash, 1.0f, 3), 1.0f);
    // Shaped flashes: in is slow at the start of each flash, out fast.
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::InFlash, 0.25f, 2), 0.25f);
    // A quarter of the way through two flashes is half of the first: 0.5 squared is 0.25 going in,
    // and 1 - 0.25 is 0.75 going out.
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::OutFlash, 0.25f, 2), 0.75f);
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::InOutFlash, 0.75f, 2), 0.5f);
    // Fewer than one flash counts as one.
    EXPECT_FLOAT_EQ(rt::EvaluateEase(Ease::Flash, 0.5f, 0.3f), 0.5f);
}

}  // namespace
