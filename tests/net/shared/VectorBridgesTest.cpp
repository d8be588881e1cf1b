/*
 * Checks the conversions between the game, engine and message vectors, then the engine vector
 * helpers for resizing, dot product, approximate equality, averaging and infinity. The tests share
 * no state and can run in any order. Most compare floats exactly, which works because their inputs
 * and results are exactly representable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/maths/VectorExtensions.h"
#include "net/shared/Vector2Helper.h"

namespace ProjectVantor {
namespace {

using Mathematics::Vector2;

TEST(Vector2Helper, ConversionsCopyBothComponents) {
    const Vector2 game(1.5f, -2.25f);
    const rt::Vector2 engine = Vector2Helper::Convert(game);
    EXPECT_EQ(engine.x, 1.5f);
    EXPECT_EQ(engine.y, -2.25f);
    EXPECT_EQ(Vector2Helper::Convert(engine).x, 1.5f);
    const auto message = Vector2Helper::ConvertToKyMsgVector(game);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(message, (Vector2Helper::MsgVector{1.5f, -2.25f}));
    EXPECT_EQ(Vector2Helper::ConvertToKyMsgVector(rt::Vector2(3, 4)), (Vector2Helper::MsgVector{3, 4}));
    const Vector2 back = Vector2Helper::Convert(message);
    EXPECT_EQ(back.x, 1.5f);
    EXPECT_EQ(back.y, -2.25f);
}

// Widening fills the new component with 0, while narrowing drops the extra ones even when they are
// not 0.
TEST(VectorExtensions, ConversionsPadWithZeros) {
    EXPECT_EQ(VectorExtensions::ToVector3(rt::Vector2(1, 2)), rt::Vector3(1, 2, 0));
    const rt::Vector4 v4 = VectorExtensions::ToVector4(rt::Vector3(1, 2, 3));
    EXPECT_EQ(v4.w, 0.0f);
    EXPECT_EQ(VectorExtensions::ToVector3(rt::Vector4(1, 2, 3, 4)), rt::Vector3(1, 2, 3));
    const rt::Vector2 v2 = VectorExtensions::ToVector2(rt::Vector4(5, 6, 7, 8));
    EXPECT_EQ(v2.x, 5.0f);
    EXPECT_EQ(v2.y, 6.0f);
    // 1*4 + 2*3 + 3*2 + 4*1 = 20, so w counts as well.
    EXPECT_EQ(VectorExtensions::Dot(rt::Vector4(1, 2, 3, 4), rt::Vector4(4, 3, 2, 1)), 20.0f);
}

TEST(VectorExtensions, ApproximatelyIsRelativeWithATinyFloor) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool same;
    };
    // The tolerance grows with the operands: a gap of about 0.0005 passes at 1000, yet 0.00001
    // fails at 1. Near 0 only the tiny floor is left, which admits the smallest denormal but not
    // 1e-40.
    for (const Case& c : {Case{1, 1 + 1e-7f, true}, Case{1, 1.00001f, false}, Case{1000, 1000.0005f, true},
                          Case{0, tiny, true}, Case{0, 1e-40f, false}, Case{-2, 2, false}}) {
        EXPECT_EQ(VectorExtensions::Approximately(c.a, c.b), c.same) << c.a << " " << c.b;
        // Only y differs, so the vector overload must reach the same verdict as the scalar one.
        EXPECT_EQ(VectorExtensions::Approximately(rt::Vector3(1, c.a, 3), rt::Vector3(1, c.b, 3)), c.same);
    }
    EXPECT_FALSE(VectorExtensions::Approximately(rt::Vector4(1, 1, 1, 1), rt::Vector4(1, 1, 1, 1.1f)));
    EXPECT_TRUE(VectorExtensions::Approximately(rt::Vector2(1, 2), rt::Vector2(1, 2)));
}

TEST(VectorExtensions, AverageAndInfinity) {
    const std::vector<rt::Vector3> points{{0, 0, 0}, {2, 4, 6}, {1, 2, 3}};
    EXPECT_EQ(VectorExtensions::Average(points), rt::Vector3(1, 2, 3));
    // An empty list averages to NaN, not to a zero vector.
    EXPECT_TRUE(std::isnan(VectorExtensions::Average({}).x));
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(VectorExtensions::IsInfinity(rt::Vector2(inf, -inf)));
    // One finite component is enough to make the answer false; the signs of the infinities don't
    // matter.
    EXPECT_FALSE(VectorExtensions::IsInfinity(rt::Vector2(inf, 0)));
}

}  // namespace
}  // namespace ProjectVantor
