/*
 * Checks a keyframed float curve by the values it returns: interpolation between keys, wrapping
 * outside them, JSON and key editing. The expected numbers follow from the key values by hand.
 * Keys end up sorted by time however they came in, which the last two tests pin down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Reflection.h"
#include "animation/AnimationCurve.h"

namespace {

using rt::AnimationCurve;
using rt::CurveWrapMode;
using rt::Keyframe;

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
    auto linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3);
    EXPECT_EQ(linear.Evaluate(-1), 0);
    EXPECT_EQ(linear.Evaluate(5), 4);

    auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3u² - 2u³
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);

    // An infinite tangent holds the value up to the next key.
    AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 3, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 3);

    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 7}}).Evaluate(-4), 7);
}

TEST(AnimationCurveTest, WrapModes) {
    auto curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.postWrapMode = CurveWrapMode::Loop;
    curve.preWrapMode = CurveWrapMode::PingPong;
    // Time outside 0..1 folds back in: Loop takes 2.25 to 0.25, while PingPong mirrors alternate
    // passes, so -1.25 gives 2 - 1.25 = 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.25f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.25f), 0.75f);
    curve.postWrapMode = CurveWrapMode::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.75f), 0.25f);
    // Infinity has no position within a cycle; the curve answers with the last key's value instead
    // of NaN.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 1);
}

TEST(AnimationCurveTest, ReadsJsonAndSortsKeys) {
    AnimationCurve curve;
    // The tangents facing each other are both 2, the slope between the keys, so the middle is 1.
    // The unknown field must not be reported as an error.
    auto json = rt::ParseJson(R"({"keys": [{"time": 1, "value": 2, "inTangent": 2},
                                           {"time": 0, "value": 0, "outTangent": 2}],
                                  "postWrapMode": 1, "unknown": 3})");
    ASSERT_TRUE(json);
    EXPECT_TRUE(rt::FromJson(*json, curve).empty());
    EXPECT_EQ(curve.keys().front().time, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_EQ(curve.postWrapMode, CurveWrapMode::Loop);
    EXPECT_EQ(rt::ToJson(curve)["keys"].size(), 2u);
}

TEST(AnimationCurveTest, AddAndRemoveKeysKeepTimeOrder) {
    AnimationCurve curve;
    // AddKey returns the index after sorting: 0.5 lands between 0 and 1, so it gets 1.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 20), 1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(0.5f), 20);
    curve.RemoveKey(1);
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
