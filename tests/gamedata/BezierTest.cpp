/*
 * Checks the point formulas of BezierUtils and the way a QuadraticBezier walks along its own
 * curve. A curve keeps three control points and a MoveFactor, and its current point is computed
 * from them on request, so the tests either write those fields directly or advance them with
 * MoveAlongBezierCurve. Two stepping tests use straight, evenly spaced control points, where the
 * speed is constant and each step can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gamedata/BezierUtils.h"
#include "gamedata/QuadraticBezier.h"

namespace {

using ProjectVantor::Mathematics::Vector2;

TEST(BezierUtils, LinearAndQuadraticPoints) {
    EXPECT_EQ(BezierUtils::CalculateLinearBezierPoint({0, 0}, {4, 2}, 0.25f), Vector2(1, 0.5f));
    EXPECT_EQ(BezierUtils::CalculateLinearBezierPoint({0, 0}, {4, 2}, 1.5f), Vector2(6, 3));  // not clamped
    // At 0.5 the three weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 *
    // 2 = 1.
    EXPECT_EQ(BezierUtils::CalculateQuadraticBezierPoint({0, 0}, {1, 2}, {2, 0}, 0.5f), Vector2(1, 1));
    EXPECT_EQ(BezierUtils::CalculateQuadraticBezierPoint({0, 0}, {1, 2}, {2, 0}, 0), Vector2(0, 0));
    EXPECT_EQ(BezierUtils::CalculateQuadraticBezierPoint({0, 0}, {1, 2}, {2, 0}, 1), Vector2(2, 0));
}

TEST(QuadraticBezier, EndIsReachedAboveFourNinesAndOneGivesTheEndPoint) {
    QuadraticBezier curve({0, 0}, {1, 2}, {2, 0}, 0.99999f);
    EXPECT_FALSE(curve.ReachedEndOfCurve());
    curve.MoveFactor = 0.999991f;
    EXPECT_TRUE(curve.ReachedEndOfCurve());
    curve.MoveFactor = 0.5f;
    EXPECT_EQ(curve.GetCurrentPointOnCurve(), Vector2(1, 1));
    curve.ControlPoint3 = {5, 5};
    curve.MoveFactor = 1.0000005f;  // approximately 1: exactly the end point
    EXPECT_EQ(curve.GetCurrentPointOnCurve().x, 5.0f);
    EXPECT_EQ(curve.GetCurrentPointOnCurve().y, 5.0f);
}

TEST(QuadraticBezier, StepsAboutTheLengthAndRevertsTheLastMove) {
    QuadraticBezier line({0, 0}, {1, 0}, {2, 0}, 0);
    line.MoveAlongBezierCurve(0.5f, {0, 0});
    EXPECT_FLOAT_EQ(line.MoveFactor, 0.25f);  // speed along the curve is 2 at t = 0
    EXPECT_EQ(line.GetCurrentPointOnCurve(), Vector2(0.5f, 0));
    line.MoveAlongBezierCurve(0.5f, {0.5f, 0});
    EXPECT_FLOAT_EQ(line.MoveFactor, 0.5f);
    line.RevertMove();
    EXPECT_FLOAT_EQ(line.MoveFactor, 0.25f);
}

TEST(QuadraticBezier, NearTheEndTheEndPointMovesOn) {
    QuadraticBezier line({0, 0}, {1, 0}, {2, 0}, 0.9f);
    // At speed 2 a step of 0.5 would take the factor from 0.9 to 1.15, past the end. The end point
    // goes to 1.8 + 0.5 = 2.3 instead, so the step keeps its full length.
    line.MoveAlongBezierCurve(0.5f, {1.8f, 0});
    EXPECT_FLOAT_EQ(line.MoveFactor, 1);
    EXPECT_NEAR(line.ControlPoint3.x, 2.3f, 1e-6f);
    EXPECT_EQ(line.GetCurrentPointOnCurve(), Vector2(2.3f, 0));
    EXPECT_TRUE(line.ReachedEndOfCurve());
}

TEST(QuadraticBezier, ACurveThatDoesNotMoveEndsInsteadOfGoingToInfinity) {
    QuadraticBezier still({3, 3}, {3, 3}, {3, 3}, 0);
    still.MoveAlongBezierCurve(0.5f, {0, 0});
    EXPECT_FLOAT_EQ(still.MoveFactor, 1);
    EXPECT_EQ(still.GetCurrentPointOnCurve(), Vector2(3, 3));
    QuadraticBezier tight({3, 3}, {3, 3}, {3, 3}, 0);
    // The given position is 0.1 from the end point, less than the 0.5 step, while the curve itself
    // has zero speed.
    tight.MoveAlongBezierCurve(0.5f, {3, 3.1f});
    EXPECT_TRUE(std::isfinite(tight.ControlPoint3.x) && std::isfinite(tight.ControlPoint3.y));
    EXPECT_TRUE(tight.ReachedEndOfCurve());
}

}  // namespace
