/*
 * Checks the engine's random helpers for repeatable sequences, value ranges and draw order. The
 * static calls share one generator, so each test seeds it before drawing and does not depend on
 * what ran earlier. Exact comparisons rely on replaying a seed or a saved state; range checks
 * sample many draws. The list helpers are included because, without an explicit draw, they use
 * this same generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/utils/ListExtensions.h"
#include "engine/utils/Random.h"

namespace CobbalEngine {
namespace {

TEST(Random, ASeedFixesTheSequenceAndAStateReplaysIt) {
    Random::InitState(1234);
    EXPECT_EQ(Random::seed(), 1234);
    std::vector<int32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    // Setting the seed through this overload restarts the sequence just as InitState does.
    Random::seed(1234);
    std::vector<int32_t> again;
    for (int i = 0; i < 20; ++i) again.push_back(Random::Range(0, 1000));
    EXPECT_EQ(again, first);
    Random::InitState(1235);
    EXPECT_NE(Random::Range(0, 1000), first[0]);  // a neighbouring seed differs from the first draw

    // A saved state replays the draws from that moment; an all-zero state is refused.
    const rt::Random::State saved = Random::state();
    // The replay below repeats these calls in the same order. Each call advances the shared state,
    // so swapping two of them would change the values.
    const float a = Random::value(), b = Random::Range(-5.0f, 5.0f);
    const auto circle = Random::insideUnitCircle();
    Random::state(rt::Random::State{});
    EXPECT_EQ(Random::state() == rt::Random::State{}, false);
    Random::state(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), b);
    EXPECT_EQ(Random::insideUnitCircle(), circle);
}

TEST(Random, DiceAndShorthandsStayInTheirRanges) {
    Random::InitState(7);
    std::set<int32_t> faces, sums, ints, uints;
    int trues = 0;
    for (int i = 0; i < 10000; ++i) {
        faces.insert(Random::Dice(6));
        sums.insert(Random::Dices(3, 6));
        ints.insert(Random::clampedInt());
        uints.insert(Random::clampedUInt());
        // The bool adds 1 for true, so the sum counts the true results.
        trues += Random::boolean();
    }
    EXPECT_EQ(faces, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
    // Three dice of six faces span 3 to 18. Each extreme has a chance of 1 in 216 per throw, so
    // 10000 throws reach both with near certainty.
    EXPECT_EQ(*sums.begin(), 3);
    EXPECT_EQ(*sums.rbegin(), 18);
    EXPECT_EQ(ints, (std::set<int32_t>{-1, 0, 1}));
    EXPECT_EQ(uints, (std::set<int32_t>{0, 1}));
    // About 5000 are expected with a standard deviation of 50, so these limits lie ten deviations
    // away and catch a real bias, not chance.
    EXPECT_GT(trues, 4500);
    EXPECT_LT(trues, 5500);
    // A count of zero or less throws no dice and sums to 0.
    EXPECT_EQ(Random::Dices(0, 6), 0);
    EXPECT_EQ(Random::Dices(-3, 6), 0);
}

TEST(Random, RangesAndPoints) {
    Random::InitState(99);
    // Equal bounds leave an empty half-open range; the bound itself is returned.
    EXPECT_EQ(Random::Range(4, 4), 4);
    std::set<int32_t> reversed;
    for (int i = 0; i < 1000; ++i) {
        const int32_t r = Random::Range(10, 2);  // bounds in either order
        reversed.insert(r);
        const float f = Random::Range(-0.5f, 0.25f);
        EXPECT_GE(f, -0.5f);
        EXPECT_LE(f, 0.25f);
        const float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float c = Random::clampedFloat();
        EXPECT_GE(c, -1.0f);
        EXPECT_LE(c, 1.0f);
        EXPECT_LE(Random::insideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_LE(Random::insideUnitSphere().SqrMagnitude(), 1.0f);
        // Normalising leaves a rounding error, so the length is compared with a tolerance. For the
        // rotations below, the dot product of a quaternion with itself is its squared length.
        EXPECT_NEAR(Random::onUnitSphere().Magnitude(), 1.0f, 1e-5f);
        for (rt::Quaternion q : {Random::rotation(), Random::rotationUniform()})
            EXPECT_NEAR(rt::Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const rt::Vector3 box = Random::Vector3Range(2, 3);
        EXPECT_TRUE(box.x >= 2 && box.x <= 3 && box.y >= 2 && box.y <= 3 && box.z >= 2 && box.z <= 3);
    }
    // The first bound is included and the second excluded even when they are reversed: Range(10,
    // 2) yields 10 but not 2.
    EXPECT_EQ(reversed, (std::set<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));

    // x is drawn before y.
    Random::InitState(5);
    // Declarators in one declaration are evaluated from left to right, so x takes the first draw.
    // Function arguments would have no such fixed order.
    const float x = Random::Range(0.0f, 1.0f), y = Random::Range(0.0f, 1.0f);
    Random::InitState(5);
    EXPECT_EQ(Random::Vector2Range(0, 1), rt::Vector2(x, y));
}

TEST(Random, ListHelpersDrawFromTheEngineGenerator) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Random::InitState(3);
    auto shuffled = list;
    ListExtensions::Shuffle(shuffled);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
    Random::InitState(3);
    auto again = list;
    ListExtensions::Shuffle(again);
    EXPECT_EQ(again, shuffled);

    std::vector<int> bag{10, 20, 30};
    const int picked = ListExtensions::PopRandom(bag);
    EXPECT_EQ(bag.size(), 2u);
    // The values in the bag are distinct, so the picked one must be gone completely.
    EXPECT_EQ(std::count(bag.begin(), bag.end(), picked), 0);
    // GetRandom returns a reference into the list and not a copy, which the address comparison
    // proves.
    const int& one = ListExtensions::GetRandom(bag);
    EXPECT_TRUE(&one == &bag[0] || &one == &bag[1]);
}

}  // namespace
}  // namespace CobbalEngine
