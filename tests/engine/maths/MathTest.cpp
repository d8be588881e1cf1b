/*
 * Checks the engine's scalar maths helpers, comparing mostly with exact equality so that rounding,
 * wrapping and the sign of zero are pinned down as well. The power test runs one table through the
 * integer and float overloads, then covers float overflow and underflow. The second test takes the
 * small helpers through their boundary inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/maths/Math.h"

namespace {

using ProjectVantor::Mathematics::Math;

TEST(Math, Pow) {
    struct Case {
        int32_t x, y, result;
        bool wraps;
    };
    // A zero base gives 0 even for exponent 0, and exponent -1 gives the base itself, as exponent
    // 1 does.
    const Case cases[] = {
        {2, 10, 1024, false},       {2, -1, 2, false},   {2, 1, 2, false}, {0, 0, 0, false}, {0, 5, 0, false},
        {7, 0, 1, false},           {-3, 3, -27, false}, {2, 32, 0, true},  // 2^32 wraps to 0
        {3, 21, 1870418611, true},                                          // 3^21 mod 2^32
        {-1, 2147483647, -1, true},  // a huge exponent without a long loop
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Math::Pow(c.x, c.y), c.result) << c.x << "^" << c.y;
        // The float overload does not wrap: 2^32 is 0 as an integer but 4294967296 as a float, so
        // flagged rows are compared as integers only.
        if (!c.wraps) {
            EXPECT_EQ(Math::Pow(static_cast<float>(c.x), c.y), static_cast<float>(c.result))
                << c.x << "^" << c.y;
        }
    }
    EXPECT_EQ(Math::Pow(2.0f, 32), 4294967296.0f);
    EXPECT_EQ(Math::Pow(10.0f, 40), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Math::Pow(-10.0f, 41), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::signbit(Math::Pow(-0.1f, 2147483647)));  // underflows to -0 and stops early
    // Repeated multiplication, not a library power: the rounding of each step is kept.
    float expected = 1.1f;
    // expected already holds one factor, so six more multiplications make the seventh power.
    for (int i = 1; i < 7; ++i) expected *= 1.1f;
    EXPECT_EQ(Math::Pow(1.1f, 7), expected);
}

TEST(Math, SignMinMaxAndClamps) {
    EXPECT_EQ(Math::Sign(0.0f), 1.0f);
    EXPECT_EQ(Math::Sign(-0.5f), -1.0f);
    // With no elements the result is the largest finite float, the starting value that any smaller
    // element would replace.
    EXPECT_EQ(Math::Min(std::vector<float>{}), 3.4028235e38f);
    EXPECT_EQ(Math::Max(std::vector<float>{}), -3.4028235e38f);
    EXPECT_EQ(Math::Min(std::vector<float>{3, -1, 2}), -1.0f);
    EXPECT_EQ(Math::Max(std::vector<float>{3, -1, 2}), 3.0f);
    EXPECT_EQ(Math::Min(3.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_EQ(Math::Max(3.0f, 1.0f, 2.0f), 3.0f);
    // 0.0f == -0.0f holds, so an equality check could not tell which argument came back; the sign
    // bit can.
    EXPECT_TRUE(std::signbit(Math::Min(0.0f, -0.0f)));  // b on a tie
    EXPECT_FALSE(std::signbit(Math::Max(-0.0f, 0.0f)));
    EXPECT_EQ(Math::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Math::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(Math::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Math::Clamp(5, 1, 3), 3);
    EXPECT_EQ(Math::Clamp(-5.0f, 1.0f, 3.0f), 1.0f);
    EXPECT_EQ(Math::Abs(-4), 4);
    // 2147483648 does not fit in int32_t, so the smallest value comes back unchanged and still
    // negative.
    EXPECT_EQ(Math::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Math::Abs(-2.5f), 2.5f);
    EXPECT_TRUE(std::isnan(Math::Sqrt(-1.0f)));
    EXPECT_EQ(Math::Sqrt(9.0f), 3.0f);
}

}  // namespace
