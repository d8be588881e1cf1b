/*
 * Checks the 2D vector type: tolerant comparison, exact hashing, movement, rotation,
 * interpolation, products and text output. Each test builds its own small vectors and shares no
 * state with the others. Exact equality is used where the result must be free of rounding, and
 * float tolerance where a root, a division or a trigonometric function is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "engine/maths/Vector2.h"

namespace {

using ProjectVantor::Mathematics::Vector2;

TEST(Vector2, EqualityToleranceIsStrictBothWays) {
    // The two flags are separate because != is not the negation of ==: at the tolerance itself
    // both are false.
    struct Case {
        Vector2 a, b;
        bool equal, different;
    };
    const Case cases[] = {
        {Vector2::right, {1.000005f, 0.0f}, true, false},
        {{1.0f, 0.0f}, {1.00002f, 0.0f}, false, true},
        {{0.0f, 0.0f}, {0.0f, 1.00002f}, false, true},
        // A difference of exactly 1e-5 is neither equal nor different.
        {{0.0f, 0.0f}, {0.00001f, 0.0f}, false, false},
        {{0.0f, 0.0f}, {0.0f, -0.00001f}, false, false},
        {{-0.0f, 3.0f}, {0.0f, 3.0f}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, c.different);
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
    }
}

TEST(Vector2, HashIsExactAndIgnoresTheSignOfZero) {
    // Negative zero has its own bit pattern but must hash like positive zero, because the two
    // compare equal.
    EXPECT_EQ(Vector2(0.0f, -0.0f).GetHashCode(), 0);
    // The hash adds the bit patterns of x and y; 1.0f is 0x3F800000 and 0.0f adds nothing.
    EXPECT_EQ(Vector2(1.0f, 0.0f).GetHashCode(), 0x3F800000);
    // Two bit patterns whose sum wraps.
    EXPECT_EQ(Vector2(-1.0f, -1.0f).GetHashCode(), static_cast<int32_t>(0xBF800000u + 0xBF800000u));
    // These two vectors are equal under the tolerant ==, yet their hashes differ. A hashed
    // container therefore can't be relied on to find a nearly equal key.
    EXPECT_NE(Vector2(1.0f, 0.0f).GetHashCode(), Vector2(1.000005f, 0.0f).GetHashCode());
    std::unordered_set<Vector2> set{Vector2(1.0f, 2.0f)};
    EXPECT_EQ(set.count(Vector2(1.0f, 2.0f)), 1u);
}

TEST(Vector2, MoveTowards) {
    // The distance is 5, so a step of 2 covers 2/5 of the way: (3 * 0.4, 4 * 0.4) = (1.2, 1.6).
    const Vector2 partway = Vector2::MoveTowards({0, 0}, {3, 4}, 2);
    EXPECT_FLOAT_EQ(partway.x, 1.2f);
    EXPECT_FLOAT_EQ(partway.y, 1.6f);
    // Reaching the target exactly (5) and overshooting it (7) must both give the target itself,
    // without rounding, hence the exact comparisons.
    for (float delta : {5.0f, 7.0f}) {
        const Vector2 arrived = Vector2::MoveTowards({0, 0}, {3, 4}, delta);
        EXPECT_EQ(arrived.x, 3.0f);
        EXPECT_EQ(arrived.y, 4.0f);
    }
    // Closer than 1e-5: the target, even with no allowed movement.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0.000001f, 0}, 0).x, 0.000001f);
    // A negative delta moves away.
    EXPECT_FLOAT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, -5).x, -3.0f);
}

TEST(Vector2, RotateAroundTurnsCounterClockwise) {
    // The angle is in radians. The float nearest to pi/2 has a cosine that is not quite 0, so x is
    // checked with a margin.
    const Vector2 quarter = Vector2::RotateAround({1, 0}, {0, 0}, std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(quarter.y, 1.0f);
    // The offset from the pivot is (1, 0); half a turn makes it (-1, 0), which lands on (1, 2).
    const Vector2 aboutPoint = Vector2::RotateAround({3, 2}, {2, 2}, std::numbers::pi_v<float>);
    EXPECT_FLOAT_EQ(aboutPoint.x, 1.0f);
    EXPECT_NEAR(aboutPoint.y, 2.0f, 1e-6f);
}

TEST(Vector2, LerpClampsLerpUnclampedDoesNot) {
    const Vector2 a(1, 2), b(3, 6);
    // A factor of 1.5 is cut to 1 and gives b; below, -1 is raised to 0 and gives a.
    const Vector2 clamped = Vector2::Lerp(a, b, 1.5f);
    EXPECT_EQ(clamped.x, 3.0f);
    EXPECT_EQ(clamped.y, 6.0f);
    EXPECT_EQ(Vector2::Lerp(a, b, -1.0f).x, 1.0f);
    // Without the limit, x is 1 + 2 * 1.5 = 4 and y is 2 + 4 * 1.5 = 8.
    const Vector2 beyond = Vector2::LerpUnclamped(a, b, 1.5f);
    EXPECT_EQ(beyond.x, 4.0f);
    EXPECT_EQ(beyond.y, 8.0f);
}

TEST(Vector2, MaxAndMinCompareComponentSums) {
    // The sums are 0 and 2, so the whole vector (1, 1) wins. A maximum taken per component would
    // give (5, 1) instead.
    const Vector2 max = Vector2::Max({5, -5}, {1, 1});
    EXPECT_EQ(max.x, 1.0f);
    EXPECT_EQ(max.y, 1.0f);
    // Equal sums: Max gives the second, Min the first.
    EXPECT_EQ(Vector2::Max({2, 0}, {0, 2}).y, 2.0f);
    EXPECT_EQ(Vector2::Min({2, 0}, {0, 2}).x, 2.0f);
    EXPECT_EQ(Vector2::Min({5, -5}, {1, 1}).x, 5.0f);
}

TEST(Vector2, Angle) {
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, 2}), std::numbers::pi_v<float> / 2);
    EXPECT_EQ(Vector2::Angle({1, 0}, {3, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {-2, 0}), std::numbers::pi_v<float>);
    // Parallel vectors whose float cosine rounds just past 1 still give 0, not not-a-number.
    const Vector2 v(0.049999997f, 0.335000008f);
    // Proves that this vector really pushes the cosine above 1; otherwise the next check could
    // pass without testing that case.
    EXPECT_GT(Vector2::Dot(v, v) / (v.magnitude() * v.magnitude()), 1.0f);
    EXPECT_EQ(Vector2::Angle(v, v), 0.0f);
    // A zero vector has no direction: the cosine becomes 0 / 0, and the not-a-number is passed on
    // to the caller.
    EXPECT_TRUE(std::isnan(Vector2::Angle({0, 0}, {1, 0})));
}

TEST(Vector2, CrossAndOperators) {
    // Both argument orders give (s * y, -s * x), here (2 * 4, -2 * 3), with no change of sign
    // between them.
    for (Vector2 c : {Vector2::Cross(2.0f, {3, 4}), Vector2::Cross({3, 4}, 2.0f)}) {
        EXPECT_EQ(c.x, 8.0f);
        EXPECT_EQ(c.y, -6.0f);
    }
    EXPECT_EQ(Vector2::Cross(Vector2(1, 0), Vector2(0, 1)), 1.0f);
    const Vector2 product = Vector2(2, 3) * Vector2(4, 5);
    EXPECT_EQ(product.x, 8.0f);
    EXPECT_EQ(product.y, 15.0f);
    const Vector2 quotient = Vector2(8, 15) / Vector2(4, 5);
    EXPECT_EQ(quotient.x, 2.0f);
    EXPECT_EQ(quotient.y, 3.0f);
    EXPECT_EQ((2.0f * Vector2(1, -1)).y, -2.0f);
    EXPECT_EQ((-Vector2(1, -1)).y, 1.0f);
    EXPECT_TRUE(std::isinf((Vector2(1, 1) / 0.0f).x));
}

TEST(Vector2, NormalizeHasNoZeroVectorCase) {
    Vector2 v(3, 4);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
    // The length is 0, so each component is 0 / 0. Callers that may hold a zero vector have to
    // test for it first.
    EXPECT_TRUE(std::isnan(Vector2::zero.normalized().x));
}

TEST(Vector2, ToStringUsesThePointAndGeneralFormat) {
    struct Case {
        Vector2 v;
        const char* text;
    };
    // The rows pin seven significant digits (1.0000001 prints as 1), an exponent of at least two
    // digits, and the switch to exponent form between 0.0001 and 0.00001.
    const Case cases[] = {
        {{1.5f, -2.0f}, "(1.5, -2)"},
        {{0.1f, 1234567.0f}, "(0.1, 1234567)"},
        {{1e20f, 0.00001f}, "(1E+20, 1E-05)"},
        {{0.0001f, 1.0000001f}, "(0.0001, 1)"},
        {Vector2::negativeInfinity, "(-Infinity, -Infinity)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.ToString(), c.text);
}

}  // namespace
