#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/maths/Geometry.h"

namespace {

using ProjectVantor::Mathematics::Geometry;
using ProjectVantor::Mathematics::Vector2;

void ExpectPoint(const std::optional<Vector2>& actual, Vector2 expected) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_FLOAT_EQ(actual->x, expected.x);
    EXPECT_FLOAT_EQ(actual->y, expected.y);
}

TEST(Geometry, CirclesCountTouching) {
    EXPECT_TRUE(Geometry::PointInsideCircle({3, 4}, {0, 0}, 5));
    EXPECT_FALSE(Geometry::PointInsideCircle({3, 4.001f}, {0, 0}, 5));
    EXPECT_TRUE(Geometry::CircleIntersectsCircle({0, 0}, 1, {3, 0}, 2));
    EXPECT_FALSE(Geometry::CircleIntersectsCircle({0, 0}, 1, {3.001f, 0}, 2));
    EXPECT_TRUE(Geometry::CircleInsideCircle({1, 0}, 1, {0, 0}, 2));  // touching from inside
    EXPECT_FALSE(Geometry::CircleInsideCircle({1.5f, 0}, 1, {0, 0}, 2));
    EXPECT_TRUE(Geometry::AABBInsideCircle(-1, 1, -1, 1, {0, 0}, std::sqrt(2.0f) + 1e-6f));
    EXPECT_FALSE(Geometry::AABBInsideCircle(-1, 1, -1, 1.1f, {0, 0}, std::sqrt(2.0f) + 1e-6f));
}

TEST(Geometry, CircleAgainstBoxInclusiveAndStrict) {
    // Touching the right side of the box 0..2 x 0..2 at one point.
    EXPECT_TRUE(Geometry::CircleIntersectsAABB(3, 1, 1, 0, 2, 0, 2));
    EXPECT_FALSE(Geometry::CircleOverlapsAABB(3, 1, 1, 0, 2, 0, 2));
    EXPECT_TRUE(Geometry::CircleOverlapsAABB(2.9f, 1, 1, 0, 2, 0, 2));
    // Near a corner the distance to the corner decides.
    EXPECT_FALSE(Geometry::CircleIntersectsAABB(3, 3, 1.4f, 0, 2, 0, 2));
    EXPECT_TRUE(Geometry::CircleIntersectsAABB(3, 3, 1.42f, 0, 2, 0, 2));
    // A zero radius centre on the border: touching but not overlapping.
    EXPECT_TRUE(Geometry::CircleIntersectsAABB({2, 1}, 0, {1, 1}, {1, 1}));
    EXPECT_FALSE(Geometry::CircleOverlapsAABB({2, 1}, 0, {1, 1}, {1, 1}));
    EXPECT_TRUE(Geometry::CircleOverlapsAABB({1, 1}, 0, {1, 1}, {1, 1}));
}

TEST(Geometry, SegmentAgainstCircle) {
    EXPECT_TRUE(Geometry::SegmentIntersectsCircle({-2, 0}, {2, 0}, {0, 0}, 1));  // both ends outside
    EXPECT_FALSE(Geometry::SegmentIntersectsCircle({-2, 2}, {2, 2}, {0, 0}, 1));
    EXPECT_TRUE(Geometry::SegmentIntersectsCircle({-2, 1}, {2, 1}, {0, 0}, 1));  // tangent
    EXPECT_FALSE(
        Geometry::SegmentIntersectsCircle({2, 0}, {4, 0}, {0, 0}, 1));  // the line crosses, not the segment
    EXPECT_TRUE(Geometry::SegmentIntersectsCircle({0.5f, 0}, {4, 0}, {0, 0}, 1));
    // A point-like segment (squared length at most 1e-5) with both ends outside never intersects, even
    // when it passes through the centre; a little longer and it does.
    EXPECT_FALSE(Geometry::SegmentIntersectsCircle({-0.0015f, 0}, {0.0015f, 0}, {0, 0}, 0.001f));
    EXPECT_TRUE(Geometry::SegmentIntersectsCircle({-0.0016f, 0}, {0.0016f, 0}, {0, 0}, 0.001f));
}

TEST(Geometry, BoxTests) {
    EXPECT_TRUE(Geometry::PointInsideAABB({2, 2}, {1, 1}, {1, 1}));
    EXPECT_FALSE(Geometry::PointInsideAABB({2.01f, 2}, {1, 1}, {1, 1}));
    EXPECT_TRUE(Geometry::PointInsideAABB2({0, 2}, {0, 0}, {2, 2}));
    EXPECT_TRUE(Geometry::PointInsideAABB(0, 1, 0, 2, 0, 2));
    EXPECT_FALSE(Geometry::PointInsideAABBExcludingBorders(0, 1, 0, 2, 0, 2));
    EXPECT_TRUE(Geometry::PointInsideAABBExcludingBorders(1, 1, 0, 2, 0, 2));
    EXPECT_TRUE(Geometry::AABBInsideAABB(0, 2, 0, 2, 0, 2, 0, 2));
    EXPECT_FALSE(Geometry::AABBInsideAABB(0, 2, 0, 2.5f, 0, 2, 0, 2));

    struct Case {
        float b2MinX, b2MaxX, b2MinY, b2MaxY;
        bool intersects, overlaps, excludeHorizontal;
    };
    // Against the box 0..2 x 0..2.
    const Case cases[] = {
        {2, 4, 0, 2, true, false, true},       // shares the right edge (vertical)
        {0, 2, 2, 4, true, false, false},      // shares the top edge (horizontal)
        {2, 4, 2, 4, true, false, false},      // shares a corner
        {1, 3, 1, 3, true, true, true},        // overlaps
        {2.1f, 4, 0, 2, false, false, false},  // apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.b2MinX << ".." << c.b2MaxX << " x " << c.b2MinY << ".." << c.b2MaxY);
        EXPECT_EQ(Geometry::AABBIntersectsAABB(0, 2, 0, 2, c.b2MinX, c.b2MaxX, c.b2MinY, c.b2MaxY),
                  c.intersects);
        EXPECT_EQ(Geometry::AABBOverlapsAABB(0, 2, 0, 2, c.b2MinX, c.b2MaxX, c.b2MinY, c.b2MaxY), c.overlaps);
        EXPECT_EQ(Geometry::AABBIntersectsAABBExcludeHorizontalBorders(0, 2, 0, 2, c.b2MinX, c.b2MaxX,
                                                                       c.b2MinY, c.b2MaxY),
                  c.excludeHorizontal);
        const Vector2 center((c.b2MinX + c.b2MaxX) / 2, (c.b2MinY + c.b2MaxY) / 2);
        const Vector2 half((c.b2MaxX - c.b2MinX) / 2, (c.b2MaxY - c.b2MinY) / 2);
        EXPECT_EQ(Geometry::AABBIntersectsAABB({1, 1}, {1, 1}, center, half), c.intersects);
    }
}

TEST(Geometry, SegmentAgainstBox) {
    EXPECT_TRUE(Geometry::SegmentIntersectsAABB({-1, -1}, {0, 0}, {0, 0}, {2, 2}));    // ends on a corner
    EXPECT_TRUE(Geometry::SegmentIntersectsAABB({-1, 1}, {3, 1}, {0, 0}, {2, 2}));     // passes through
    EXPECT_TRUE(Geometry::SegmentIntersectsAABB(0.5f, 0.5f, 1.5f, 1.5f, 0, 2, 0, 2));  // wholly inside
    EXPECT_FALSE(Geometry::SegmentIntersectsAABB(-2, -1, -1, -2, 0, 2, 0, 2));         // both left of the box
    EXPECT_FALSE(
        Geometry::SegmentIntersectsAABB(-1, 1.5f, 1.5f, 4, 0, 2, 0, 2));    // misses the top-left corner
    EXPECT_TRUE(Geometry::SegmentIntersectsAABB(-1, 1, 1, 3, 0, 2, 0, 2));  // grazes the corner (0, 2)
}

TEST(Geometry, LineIntersects) {
    EXPECT_TRUE(Geometry::LineIntersects({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(Geometry::LineIntersects({0, 0}, {1, 0}, {1, 0}, {1, 5}));   // meeting at their ends
    EXPECT_FALSE(Geometry::LineIntersects({0, 0}, {2, 0}, {1, 0}, {3, 0}));  // collinear and overlapping
    EXPECT_FALSE(Geometry::LineIntersects({0, 0}, {2, 0}, {0, 1}, {2, 1}));  // parallel
    EXPECT_FALSE(
        Geometry::LineIntersects({0, 0}, {1, 1}, {3, 0}, {3, 5}));  // the lines cross beyond the ends
}

TEST(Geometry, RotatedRectangles) {
    const Vector2 turned = Geometry::RotateVector({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(turned.y, 1.0f);

    // Borders included; the rectangle is the unit square given by its top corners and bottom-left.
    EXPECT_TRUE(Geometry::PointInsideOBB({1, 0}, {0, 1}, {1, 1}, {0, 0}));
    EXPECT_TRUE(Geometry::PointInsideOBB({0.5f, 0.5f}, {0, 1}, {1, 1}, {0, 0}));
    EXPECT_FALSE(Geometry::PointInsideOBB({1.01f, 0.5f}, {0, 1}, {1, 1}, {0, 0}));

    EXPECT_TRUE(Geometry::OBBIntersectsOBB({0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 45));
    EXPECT_FALSE(Geometry::OBBIntersectsOBB({0, 0}, {1, 1}, 0, {10, 10}, {1, 1}, 30));
    // A thin cross: no corner of either lies inside the other, only the edges cross.
    EXPECT_TRUE(Geometry::OBBIntersectsOBB({0, 0}, {5, 0.5f}, 0, {0, 0}, {5, 0.5f}, 90));
    // Rotated 45 degrees, the diamond's tip reaches 2.83 from its centre: it touches a box 2.5 away.
    EXPECT_TRUE(Geometry::OBBIntersectsOBB({0, 0}, {2, 2}, 45, {4.5f, 0}, {2, 2}, 0));
    EXPECT_FALSE(Geometry::OBBIntersectsOBB({0, 0}, {2, 2}, 0, {4.5f, 0}, {2, 2}, 0));
}

TEST(Geometry, HorizontalAndVerticalCrossings) {
    ExpectPoint(Geometry::FindHorizontalIntersection({0, 2}, {2, 0}, {0, 1}, {4, 1}, false), {1, 1});
    EXPECT_FALSE(Geometry::FindHorizontalIntersection({0, 2}, {2, 0}, {5, 1}, {8, 1}, false));
    ExpectPoint(Geometry::FindHorizontalIntersection({0, 2}, {2, 0}, {5, 1}, {8, 1}, true), {5, 1});
    ExpectPoint(Geometry::FindHorizontalIntersection({0, 2}, {2, 0}, {4, 1}, {-1, 1}, false),
                {1, 1});  // either order
    EXPECT_FALSE(
        Geometry::FindHorizontalIntersection({0, 2}, {2, 1.5f}, {0, 1}, {4, 1}, true));  // does not reach
    ExpectPoint(Geometry::FindHorizontalIntersection({1, 5}, {1, -5}, {0, 1}, {4, 1}, false),
                {1, 1});  // vertical
    // A segment lying on the line meets it at its first point, not at a not-a-number x.
    ExpectPoint(Geometry::FindHorizontalIntersection({1, 1}, {3, 1}, {0, 1}, {4, 1}, false), {1, 1});
    // The crossing exactly at an end of the line counts only when clamping.
    EXPECT_FALSE(Geometry::FindHorizontalIntersection({0, 2}, {2, 0}, {1, 1}, {4, 1}, false));
    ExpectPoint(Geometry::FindHorizontalIntersection({0, 2}, {2, 0}, {1, 1}, {4, 1}, true), {1, 1});

    ExpectPoint(Geometry::FindVerticalIntersection({0, 0}, {4, 2}, {2, -1}, {2, 5}, false), {2, 1});
    EXPECT_FALSE(Geometry::FindVerticalIntersection({0, 0}, {4, 2}, {2, 3}, {2, 5}, false));
    ExpectPoint(Geometry::FindVerticalIntersection({0, 0}, {4, 2}, {2, 3}, {2, 5}, true), {2, 3});
    EXPECT_FALSE(
        Geometry::FindVerticalIntersection({0, 0}, {1, 2}, {2, -1}, {2, 5}, true));  // does not reach
    ExpectPoint(Geometry::FindVerticalIntersection({2, 0}, {2, 4}, {2, -1}, {2, 5}, false),
                {2, 0});  // on the line
}

TEST(Geometry, CrossingAtTheOriginIsAnAnswer) {
    // The old zero-vector sentinel made these indistinguishable from "no crossing".
    ExpectPoint(Geometry::FindHorizontalIntersection({-1, 1}, {1, -1}, {-2, 0}, {2, 0}, false), {0, 0});
    ExpectPoint(Geometry::FindVerticalIntersection({-1, 1}, {1, -1}, {0, -2}, {0, 2}, false), {0, 0});
    // The segment from the centre of -1..1 x -2..0 up through (0, 0): the top edge at the origin.
    const Vector2 top = Geometry::GetAABBCenterToPositionIntersection(-1, 1, -2, 0, {0, 5});
    EXPECT_EQ(top.x, 0.0f);
    EXPECT_EQ(top.y, 0.0f);
}

TEST(Geometry, CenterToPositionLeavesTheBox) {
    struct Case {
        Vector2 position, expected;
    };
    // Box 0..2 x 0..2, centre (1, 1).
    const Case cases[] = {
        {{1, 5}, {1, 2}},              // top
        {{5, 1}, {2, 1}},              // right
        {{1, -3}, {1, 0}},             // bottom
        {{-3, 1}, {0, 1}},             // left
        {{1.5f, 1.5f}, {1.5f, 1.5f}},  // inside: the position itself
        {{2, 0.5f}, {2, 0.5f}},        // on the border
        {{3, 2}, {2, 1.5f}},           // right edge, above the centre line
        {{4, 4}, {2, 2}},              // exactly through the top-right corner
        {{-2, -2}, {0, 0}},            // exactly through the bottom-left corner, at the origin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.ToString());
        const Vector2 exit = Geometry::GetAABBCenterToPositionIntersection(0, 2, 0, 2, c.position);
        EXPECT_FLOAT_EQ(exit.x, c.expected.x);
        EXPECT_FLOAT_EQ(exit.y, c.expected.y);
    }
    const Vector2 viaCenter = Geometry::GetAABBCenterToPositionIntersection({1, 1}, {1, 1}, {1, 5});
    EXPECT_FLOAT_EQ(viaCenter.y, 2.0f);
}

}  // namespace
