/*
 * Answers overlap, containment and crossing questions about points, segments, circles, upright
 * boxes and rotated boxes in 2D, with y pointing up and angles in degrees. The functions keep no
 * state. Overloads that take a box as center and half size turn it into minimum and maximum edges
 * and forward to the overload that does the test. Tests named Intersects or Inside count mere
 * touching as a hit, except where the name excludes borders, while the Overlaps tests need shared
 * area. The rotated-box test is built from the point, rotation and segment functions here, and the
 * center-to-position query from the two Find functions.
 */
#include "engine/maths/Geometry.h"

#include <cmath>

#include "engine/maths/Math.h"

namespace ProjectVantor::Mathematics {
namespace {

// Pi divided by 180: 90 degrees becomes about 1.5708 radians.
constexpr float kDegreesToRadians = 0.017453292f;
// Compared with a squared length, so it corresponds to a segment about 0.0032 units long.
constexpr float kPointLikeSegment = 1e-5f;

float Distance(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Top, bottom, left and right are meant along the box's own axes, so after a half turn topLeft
// lies at the lower right.
struct Rectangle {
    Vector2 topLeft, topRight, bottomLeft, bottomRight;
};

// Steps from the center by the half sizes along the box's rotated unit axes. With center (0, 0),
// half size (2, 1) and angle 0, topLeft is (-2, 1) and bottomRight is (2, -1). The values are
// returned in the field order of Rectangle.
Rectangle Corners(Vector2 center, Vector2 halfSize, float angle) {
    const Vector2 dir = Geometry::RotateVector(Vector2(1.0f, 0.0f), angle).normalized();
    const Vector2 perp(-dir.y, dir.x);
    const Vector2 a = dir * halfSize.x;
    const Vector2 b = perp * halfSize.y;
    return {center - a + b, center + a + b, center - a - b, center + a - b};
}

// Tests one direction only: a large box around a small one has no corner inside it, so the caller
// must also ask with the boxes swapped.
bool AnyCornerInside(const Rectangle& corners, const Rectangle& r) {
    for (Vector2 c : {corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight})
        if (Geometry::PointInsideOBB(c, r.topLeft, r.topRight, r.bottomLeft)) return true;
    return false;
}

}  // namespace

bool Geometry::PointInsideCircle(Vector2 point, Vector2 circleCenter, float circleRadius) {
    return circleRadius >= Distance(point, circleCenter);
}

// Radii 2 and 3 with centers 5 apart touch in one point and give true.
bool Geometry::CircleIntersectsCircle(Vector2 circle1Center, float circle1Radius, Vector2 circle2Center,
                                      float circle2Radius) {
    return Distance(circle1Center, circle2Center) <= circle1Radius + circle2Radius;
}

// The first circle is the inner one. With radius 2, a distance of 3 and an outer radius of 5 it
// touches the rim from inside and still counts, since 5 >= 3 + 2.
bool Geometry::CircleInsideCircle(Vector2 circle1Center, float circle1Radius, Vector2 circle2Center,
                                  float circle2Radius) {
    const float distance = Distance(circle1Center, circle2Center);
    return circle2Radius >= distance && circle2Radius >= distance + circle1Radius;
}

// Puts the point at fraction t of the segment into the circle's equation and solves the quadratic
// for t; a root from 0 to 1 is a crossing. From (-2, 0) to (2, 0) with a unit circle at the
// origin, a is 4, length 16, b -16 and the discriminant 64, which gives the roots 0.75 and 0.25.
bool Geometry::SegmentIntersectsCircle(Vector2 point1, Vector2 point2, Vector2 circleCenter,
                                       float circleRadius) {
    const Vector2 fromCenter = point1 - circleCenter;
    const float a = fromCenter.x * fromCenter.x + fromCenter.y * fromCenter.y;
    // Needed for a segment wholly inside the circle, which never meets the rim: from (-0.5, 0) to
    // (0.5, 0) in a unit circle the roots are 1.5 and -0.5, both out of range.
    if (Distance(point1, circleCenter) <= circleRadius || Distance(point2, circleCenter) <= circleRadius)
        return true;

    const Vector2 d = point2 - point1;
    const float length = d.x * d.x + d.y * d.y;
    // Both ends are known to be outside by now, and going on would divide by a length near zero.
    // The value is the squared length, despite its name.
    if (length <= kPointLikeSegment) return false;

    const float b = 2.0f * (d.x * fromCenter.x + d.y * fromCenter.y);
    const float discriminant = b * b - 4.0f * length * (a - circleRadius * circleRadius);
    // The endless line through the segment misses the circle, and the square root below would have
    // no real value.
    if (discriminant < 0.0f) return false;
    // The line is tangent to the circle, so there is one touching point, which counts if it lies
    // within the segment.
    if (discriminant == 0.0f) {
        const float t = -b / (2.0f * length);
        return t >= 0.0f && t <= 1.0f;
    }
    const float root = std::sqrt(discriminant);
    const float t1 = (root - b) / (2.0f * length);
    if (t1 >= 0.0f && t1 <= 1.0f) return true;
    const float t2 = (-b - root) / (2.0f * length);
    return t2 >= 0.0f && t2 <= 1.0f;
}

// Checking the four corners is enough because a circle is convex: whatever lies between points
// inside it is inside too.
bool Geometry::AABBInsideCircle(float rectMinX, float rectMaxX, float rectMinY, float rectMaxY,
                                Vector2 circleCenter, float circleRadius) {
    return PointInsideCircle({rectMinX, rectMaxY}, circleCenter, circleRadius) &&
           PointInsideCircle({rectMaxX, rectMaxY}, circleCenter, circleRadius) &&
           PointInsideCircle({rectMinX, rectMinY}, circleCenter, circleRadius) &&
           PointInsideCircle({rectMaxX, rectMinY}, circleCenter, circleRadius);
}

bool Geometry::CircleIntersectsAABB(Vector2 circleCenter, float circleRadius, Vector2 rectCenter,
                                    Vector2 rectHalfExtends) {
    return CircleIntersectsAABB(circleCenter.x, circleCenter.y, circleRadius,
                                rectCenter.x - rectHalfExtends.x, rectCenter.x + rectHalfExtends.x,
                                rectCenter.y - rectHalfExtends.y, rectCenter.y + rectHalfExtends.y);
}

// Clamping the center to the box gives the box's nearest point, whose squared distance is compared
// with the squared radius. For a box from (0, 0) to (4, 2), a circle at (6, 1) with radius 2 has
// dx 2 and dy 0, and 4 <= 4 is a hit.
bool Geometry::CircleIntersectsAABB(float circleCenterX, float circleCenterY, float circleRadius,
                                    float rectMinX, float rectMaxX, float rectMinY, float rectMaxY) {
    if (PointInsideAABB(circleCenterX, circleCenterY, rectMinX, rectMaxX, rectMinY, rectMaxY)) return true;
    const float dx = circleCenterX - Math::Clamp(circleCenterX, rectMinX, rectMaxX);
    const float dy = circleCenterY - Math::Clamp(circleCenterY, rectMinY, rectMaxY);
    return dx * dx + dy * dy <= circleRadius * circleRadius;
}

bool Geometry::CircleOverlapsAABB(Vector2 circleCenter, float circleRadius, Vector2 rectCenter,
                                  Vector2 rectHalfExtends) {
    return CircleOverlapsAABB(circleCenter.x, circleCenter.y, circleRadius, rectCenter.x - rectHalfExtends.x,
                              rectCenter.x + rectHalfExtends.x, rectCenter.y - rectHalfExtends.y,
                              rectCenter.y + rectHalfExtends.y);
}

// Strict counterpart of CircleIntersectsAABB: a circle that only touches the box from outside
// gives 4 < 4 in that example, hence false.
bool Geometry::CircleOverlapsAABB(float circleCenterX, float circleCenterY, float circleRadius,
                                  float rectMinX, float rectMaxX, float rectMinY, float rectMaxY) {
    // Lets a circle of radius 0 strictly inside the box count, for which the distance test below
    // would compare 0 < 0.
    if (PointInsideAABBExcludingBorders(circleCenterX, circleCenterY, rectMinX, rectMaxX, rectMinY, rectMaxY))
        return true;
    const float dx = circleCenterX - Math::Clamp(circleCenterX, rectMinX, rectMaxX);
    const float dy = circleCenterY - Math::Clamp(circleCenterY, rectMinY, rectMaxY);
    return dx * dx + dy * dy < circleRadius * circleRadius;
}

bool Geometry::PointInsideAABB(Vector2 point, Vector2 rectCenter, Vector2 rectHalfExtends) {
    return PointInsideAABB(point.x, point.y, rectCenter.x - rectHalfExtends.x,
                           rectCenter.x + rectHalfExtends.x, rectCenter.y - rectHalfExtends.y,
                           rectCenter.y + rectHalfExtends.y);
}

// Takes two opposite corners, where the overload above takes center and half size; both are pairs
// of vectors, so the compiler can't catch a mix-up.
bool Geometry::PointInsideAABB2(Vector2 point, Vector2 rectBottomLeft, Vector2 rectTopRight) {
    return PointInsideAABB(point.x, point.y, rectBottomLeft.x, rectTopRight.x, rectBottomLeft.y,
                           rectTopRight.y);
}

bool Geometry::PointInsideAABB(float pointX, float pointY, float rectMinX, float rectMaxX, float rectMinY,
                               float rectMaxY) {
    return pointX >= rectMinX && pointX <= rectMaxX && pointY >= rectMinY && pointY <= rectMaxY;
}

bool Geometry::PointInsideAABBExcludingBorders(float pointX, float pointY, float rectMinX, float rectMaxX,
                                               float rectMinY, float rectMaxY) {
    return pointX > rectMinX && pointX < rectMaxX && pointY > rectMinY && pointY < rectMaxY;
}

// The first box is the inner one; two equal boxes give true.
bool Geometry::AABBInsideAABB(float rect1MinX, float rect1MaxX, float rect1MinY, float rect1MaxY,
                              float rect2MinX, float rect2MaxX, float rect2MinY, float rect2MaxY) {
    return rect1MinX >= rect2MinX && rect1MaxX <= rect2MaxX && rect1MaxY <= rect2MaxY &&
           rect1MinY >= rect2MinY;
}

bool Geometry::AABBIntersectsAABB(Vector2 rect1Center, Vector2 rect1HalfExtends, Vector2 rect2Center,
                                  Vector2 rect2HalfExtends) {
    return AABBIntersectsAABB(rect1Center.x - rect1HalfExtends.x, rect1Center.x + rect1HalfExtends.x,
                              rect1Center.y - rect1HalfExtends.y, rect1Center.y + rect1HalfExtends.y,
                              rect2Center.x - rect2HalfExtends.x, rect2Center.x + rect2HalfExtends.x,
                              rect2Center.y - rect2HalfExtends.y, rect2Center.y + rect2HalfExtends.y);
}

// Boxes meet when their ranges meet on both axes. Ranges 0 to 2 and 2 to 4 share the value 2,
// which counts here but not in AABBOverlapsAABB.
bool Geometry::AABBIntersectsAABB(float rect1MinX, float rect1MaxX, float rect1MinY, float rect1MaxY,
                                  float rect2MinX, float rect2MaxX, float rect2MinY, float rect2MaxY) {
    return rect1MaxX >= rect2MinX && rect1MinX <= rect2MaxX && rect1MinY <= rect2MaxY &&
           rect1MaxY >= rect2MinY;
}

// Inclusive in x but strict in y: a box flush against the other's side is a hit, while one resting
// exactly on its top is not.
bool Geometry::AABBIntersectsAABBExcludeHorizontalBorders(float rect1MinX, float rect1MaxX, float rect1MinY,
                                                          float rect1MaxY, float rect2MinX, float rect2MaxX,
                                                          float rect2MinY, float rect2MaxY) {
    return rect1MaxX >= rect2MinX && rect1MinX <= rect2MaxX && rect1MinY < rect2MaxY && rect1MaxY > rect2MinY;
}

bool Geometry::AABBOverlapsAABB(float rect1MinX, float rect1MaxX, float rect1MinY, float rect1MaxY,
                                float rect2MinX, float rect2MaxX, float rect2MinY, float rect2MaxY) {
    return rect1MaxX > rect2MinX && rect1MinX < rect2MaxX && rect1MinY < rect2MaxY && rect1MaxY > rect2MinY;
}

bool Geometry::SegmentIntersectsAABB(Vector2 p1, Vector2 p2, Vector2 rectBottomLeft, Vector2 rectTopRight) {
    return SegmentIntersectsAABB(p1.x, p1.y, p2.x, p2.y, rectBottomLeft.x, rectTopRight.x, rectBottomLeft.y,
                                 rectTopRight.y);
}

// Needs both steps: the first rejects segments lying wholly beyond one edge of the box, and the
// second checks whether the segment's endless line passes the box by. For a box from (0, 0) to (2,
// 2) and a segment from (1, 4) to (4, 1), the first step rejects nothing, but the corners give 9,
// 9, 15 and 3, all positive, so the answer is false.
bool Geometry::SegmentIntersectsAABB(float p1X, float p1Y, float p2X, float p2Y, float minX, float maxX,
                                     float minY, float maxY) {
    if ((p1X < minX && p2X < minX) || (p1X > maxX && p2X > maxX) || (p1Y < minY && p2Y < minY) ||
        (p1Y > maxY && p2Y > maxY))
        return false;

    // Zero on the segment's line; the box is crossed when its corners are not all on one side.
    const float c = p1Y * p2X - p1X * p2Y;
    const float a = p2Y - p1Y;
    const float b = p1X - p2X;
    auto side = [&](float x, float y) { return c + a * x + b * y; };
    const float corners[4] = {side(minX, maxY), side(maxX, minY), side(minX, minY), side(maxX, maxY)};
    const bool firstPositive = corners[0] > 0.0f;
    // A value of 0 is a corner on the line and counts as touching. A segment of zero length gives
    // 0 everywhere, so for it the range checks above decide alone.
    for (float f : corners)
        if (f == 0.0f || (f > 0.0f) != firstPositive) return true;
    return false;
}

// Finds the crossing as fraction t of the first segment and u of the second, each of which must be
// from 0 to 1. For (0, 0) to (4, 0) and (1, -1) to (1, 1) the denominator is 8, t is 0.25 and u is
// 0.5.
bool Geometry::LineIntersects(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End) {
    const Vector2 a = line1End - line1Start;
    const Vector2 b = line2End - line2Start;
    const Vector2 na(a.y, -a.x);
    const Vector2 nb(b.y, -b.x);
    const Vector2 w = line2Start - line1Start;
    const float denominator = Vector2::Dot(a, nb);
    // Parallel segments and segments of zero length end here as not crossing, even when they lie
    // on one line and overlap.
    if (denominator == 0.0f) return false;
    const float t = Vector2::Dot(w, nb) / denominator;
    if (t < 0.0f || t > 1.0f) return false;
    const float u = Vector2::Dot(w, na) / denominator;
    return u >= 0.0f && u <= 1.0f;
}

// Projects the point on the two edges that leave the top left corner, looking inward from both
// ends of each. Only the signs matter, so the edges need no normalizing, but they must be
// perpendicular. With top corners (0, 2) and (4, 2), the point (5, 1) fails the second check with
// -4. Points on the border are inside.
bool Geometry::PointInsideOBB(Vector2 point, Vector2 rectTopLeft, Vector2 rectTopRight,
                              Vector2 rectBottomLeft) {
    const Vector2 e1 = rectTopRight - rectTopLeft;
    const Vector2 e2 = rectBottomLeft - rectTopLeft;
    if (Vector2::Dot(point - rectTopLeft, e1) < 0.0f) return false;
    if (Vector2::Dot(point - rectTopRight, -e1) < 0.0f) return false;
    if (Vector2::Dot(point - rectTopLeft, e2) < 0.0f) return false;
    if (Vector2::Dot(point - rectBottomLeft, -e2) < 0.0f) return false;
    return true;
}

// The corner tests find a box that contains the other or reaches into it with a corner. The edge
// tests are needed for two long boxes crossing like a plus sign, where neither has a corner in the
// other.
bool Geometry::OBBIntersectsOBB(Vector2 rectangle1Center, Vector2 rectangle1HalfSize, float rectangle1Angle,
                                Vector2 rectangle2Center, Vector2 rectangle2HalfSize, float rectangle2Angle) {
    const Rectangle r1 = Corners(rectangle1Center, rectangle1HalfSize, rectangle1Angle);
    const Rectangle r2 = Corners(rectangle2Center, rectangle2HalfSize, rectangle2Angle);
    if (AnyCornerInside(r1, r2) || AnyCornerInside(r2, r1)) return true;

    const Vector2 edges1[4][2] = {{r1.topLeft, r1.topRight},
                                  {r1.topRight, r1.bottomRight},
                                  {r1.bottomRight, r1.bottomLeft},
                                  {r1.bottomLeft, r1.topLeft}};
    const Vector2 edges2[4][2] = {{r2.topLeft, r2.topRight},
                                  {r2.topRight, r2.bottomRight},
                                  {r2.bottomRight, r2.bottomLeft},
                                  {r2.bottomLeft, r2.topLeft}};
    for (const auto& e1 : edges1)
        for (const auto& e2 : edges2)
            if (LineIntersects(e1[0], e1[1], e2[0], e2[1])) return true;
    return false;
}

// Turns counter-clockwise for positive angles: (1, 0) by 90 degrees becomes about (0, 1).
Vector2 Geometry::RotateVector(Vector2 v, float angle) {
    const float r = angle * kDegreesToRadians;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Finds where the segment from point1 to point2 meets the level of the platform, whose height is
// read from its first point alone. From (0, 0) to (4, 4) the level 2 is met at x = 2. For a
// platform from x = 3 to 6 that is a miss without clamping, and (3, 2) with it.
std::optional<Vector2> Geometry::FindHorizontalIntersection(Vector2 point1, Vector2 point2,
                                                            Vector2 horizontalSegmentPoint1,
                                                            Vector2 horizontalSegmentPoint2,
                                                            bool clampOnPlatform) {
    const float lineY = horizontalSegmentPoint1.y;
    // Accepts either direction of travel, and an end exactly on the line counts as reaching it.
    const bool reaches = (point1.y >= lineY && point2.y <= lineY) || (point2.y >= lineY && point1.y <= lineY);
    if (!reaches) return std::nullopt;

    float x = point1.x;
    // A vertical segment has no finite slope; it keeps the x of point1, which is its crossing
    // already.
    if (point1.x != point2.x) {
        const float m = (point2.y - point1.y) / (point2.x - point1.x);
        // A slope of 0 means the segment lies on the line: it meets the line at point1.
        if (m != 0.0f) {
            const float q = point1.y - point1.x * m;
            x = (lineY - q) / m;
        }
    }
    const float lo = Math::Min(horizontalSegmentPoint1.x, horizontalSegmentPoint2.x);
    const float hi = Math::Max(horizontalSegmentPoint1.x, horizontalSegmentPoint2.x);
    // The ends themselves are excluded, so a crossing exactly at an end gives a result only when
    // clamping.
    if (x > lo && x < hi) return Vector2(x, lineY);
    if (clampOnPlatform) return Vector2(Math::Clamp(x, lo, hi), lineY);
    return std::nullopt;
}

// The same search with the axes swapped: the line's x comes from the first point, and clamping
// moves the result up or down to the nearer end.
std::optional<Vector2> Geometry::FindVerticalIntersection(Vector2 point1, Vector2 point2,
                                                          Vector2 verticalSegmentPoint1,
                                                          Vector2 verticalSegmentPoint2,
                                                          bool clampOnPlatform) {
    const float lineX = verticalSegmentPoint1.x;
    const bool reaches = (point1.x >= lineX && lineX >= point2.x) || (point2.x >= lineX && lineX >= point1.x);
    if (!reaches) return std::nullopt;

    float y = point1.y;  // a vertical segment reaching the line lies on it: it meets the line at point1
    if (point1.x != point2.x) {
        const float m = (point2.y - point1.y) / (point2.x - point1.x);
        y = lineX * m + (point1.y - point1.x * m);
    }
    const float lo = Math::Min(verticalSegmentPoint1.y, verticalSegmentPoint2.y);
    const float hi = Math::Max(verticalSegmentPoint1.y, verticalSegmentPoint2.y);
    if (y > lo && y < hi) return Vector2(lineX, y);
    if (clampOnPlatform) return Vector2(lineX, Math::Clamp(y, lo, hi));
    return std::nullopt;
}

Vector2 Geometry::GetAABBCenterToPositionIntersection(Vector2 rectCenter, Vector2 rectHalfExtends,
                                                      Vector2 position) {
    return GetAABBCenterToPositionIntersection(
        rectCenter.x - rectHalfExtends.x, rectCenter.x + rectHalfExtends.x, rectCenter.y - rectHalfExtends.y,
        rectCenter.y + rectHalfExtends.y, position);
}

// Returns where the way from the box's center to the position leaves the box, or the position
// itself when it is inside or on the border. For a box from (0, 0) to (4, 2) and position (6, 1),
// the way starts at (2, 1) and leaves through the right edge at (4, 1).
Vector2 Geometry::GetAABBCenterToPositionIntersection(float rectMinX, float rectMaxX, float rectMinY,
                                                      float rectMaxY, Vector2 position) {
    if (PointInsideAABB(position.x, position.y, rectMinX, rectMaxX, rectMinY, rectMaxY)) return position;

    const Vector2 center(0.5f * (rectMinX + rectMaxX), 0.5f * (rectMinY + rectMaxY));
    const Vector2 topLeft(rectMinX, rectMaxY);
    const Vector2 topRight(rectMaxX, rectMaxY);
    const Vector2 bottomRight(rectMaxX, rectMinY);
    const Vector2 bottomLeft(rectMinX, rectMinY);
    // First strictly inside an edge; a segment leaving exactly through a corner is strictly inside none,
    // and then the clamped crossing with the first edge it reaches is that corner.
    for (bool clamp : {false, true}) {
        // In the same box, position (6, 3) leads through the corner (4, 2): the first pass finds x
        // = 4 at the end of the top edge and y = 2 at the end of the right one and rejects both,
        // then the clamped pass returns (4, 2) from the top edge.
        if (auto top = FindHorizontalIntersection(center, position, topLeft, topRight, clamp)) return *top;
        if (auto right = FindVerticalIntersection(center, position, topRight, bottomRight, clamp))
            return *right;
        if (auto bottom = FindHorizontalIntersection(center, position, bottomLeft, bottomRight, clamp))
            return *bottom;
        if (auto left = FindVerticalIntersection(center, position, topLeft, bottomLeft, clamp)) return *left;
    }
    return position;  // reached only with not-a-number coordinates
}

}  // namespace ProjectVantor::Mathematics
