// Geometry: static 2D tests between points, circles, axis-aligned boxes, rotated rectangles and segments,
// and the crossing of a segment with a box edge. All arithmetic is single-precision float.
//
// A box given by centre m and half extents h spans m.x - h.x .. m.x + h.x and m.y - h.y .. m.y + h.y; a
// box given by corners spans bottom-left to top-right; the coordinate forms take minX, maxX, minY, maxY in
// that order. "Intersects" and "Inside" count a point on a border as touching; "Overlaps" and
// "ExcludingBorders" do not. Distances are single-precision square roots of the summed squares.
//
// The crossing functions return no value when there is no crossing, so a real crossing at the origin is
// an ordinary answer.
#pragma once

#include <optional>

#include "engine/maths/Vector2.h"

namespace ProjectVantor::Mathematics {

struct Geometry {
    // Circles.
    static bool PointInsideCircle(Vector2 point, Vector2 circleCenter, float circleRadius);
    static bool CircleIntersectsCircle(Vector2 circle1Center, float circle1Radius, Vector2 circle2Center,
                                       float circle2Radius);
    // Circle 1 within circle 2; touching from inside counts.
    static bool CircleInsideCircle(Vector2 circle1Center, float circle1Radius, Vector2 circle2Center,
                                   float circle2Radius);
    // A segment whose squared length is at most 1e-5 counts as a point: false unless an end is inside.
    static bool SegmentIntersectsCircle(Vector2 point1, Vector2 point2, Vector2 circleCenter,
                                        float circleRadius);
    static bool AABBInsideCircle(float rectMinX, float rectMaxX, float rectMinY, float rectMaxY,
                                 Vector2 circleCenter, float circleRadius);
    static bool CircleIntersectsAABB(Vector2 circleCenter, float circleRadius, Vector2 rectCenter,
                                     Vector2 rectHalfExtends);
    static bool CircleIntersectsAABB(float circleCenterX, float circleCenterY, float circleRadius,
                                     float rectMinX, float rectMaxX, float rectMinY, float rectMaxY);
    static bool CircleOverlapsAABB(Vector2 circleCenter, float circleRadius, Vector2 rectCenter,
                                   Vector2 rectHalfExtends);
    static bool CircleOverlapsAABB(float circleCenterX, float circleCenterY, float circleRadius,
                                   float rectMinX, float rectMaxX, float rectMinY, float rectMaxY);

    // Points and boxes.
    static bool PointInsideAABB(Vector2 point, Vector2 rectCenter, Vector2 rectHalfExtends);
    static bool PointInsideAABB2(Vector2 point, Vector2 rectBottomLeft, Vector2 rectTopRight);
    static bool PointInsideAABB(float pointX, float pointY, float rectMinX, float rectMaxX, float rectMinY,
                                float rectMaxY);
    static bool PointInsideAABBExcludingBorders(float pointX, float pointY, float rectMinX, float rectMaxX,
                                                float rectMinY, float rectMaxY);
    // Box 1 within box 2; the borders may coincide.
    static bool AABBInsideAABB(float rect1MinX, float rect1MaxX, float rect1MinY, float rect1MaxY,
                               float rect2MinX, float rect2MaxX, float rect2MinY, float rect2MaxY);
    static bool AABBIntersectsAABB(Vector2 rect1Center, Vector2 rect1HalfExtends, Vector2 rect2Center,
                                   Vector2 rect2HalfExtends);
    static bool AABBIntersectsAABB(float rect1MinX, float rect1MaxX, float rect1MinY, float rect1MaxY,
                                   float rect2MinX, float rect2MaxX, float rect2MinY, float rect2MaxY);
    // Sharing only a vertical border counts, sharing only a horizontal border does not.
    static bool AABBIntersectsAABBExcludeHorizontalBorders(float rect1MinX, float rect1MaxX, float rect1MinY,
                                                           float rect1MaxY, float rect2MinX, float rect2MaxX,
                                                           float rect2MinY, float rect2MaxY);
    static bool AABBOverlapsAABB(float rect1MinX, float rect1MaxX, float rect1MinY, float rect1MaxY,
                                 float rect2MinX, float rect2MaxX, float rect2MinY, float rect2MaxY);

    // Segments, lines and rotated rectangles.
    static bool SegmentIntersectsAABB(Vector2 p1, Vector2 p2, Vector2 rectBottomLeft, Vector2 rectTopRight);
    static bool SegmentIntersectsAABB(float p1X, float p1Y, float p2X, float p2Y, float minX, float maxX,
                                      float minY, float maxY);
    // Two segments; touching at an end counts, parallel and collinear segments never intersect.
    static bool LineIntersects(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End);
    // Borders included.
    static bool PointInsideOBB(Vector2 point, Vector2 rectTopLeft, Vector2 rectTopRight,
                               Vector2 rectBottomLeft);
    // Angles in degrees; half sizes are expected to be positive.
    static bool OBBIntersectsOBB(Vector2 rectangle1Center, Vector2 rectangle1HalfSize, float rectangle1Angle,
                                 Vector2 rectangle2Center, Vector2 rectangle2HalfSize, float rectangle2Angle);
    // Counter-clockwise turn by `angle` degrees, sine and cosine in single precision.
    static Vector2 RotateVector(Vector2 v, float angle);

    // Where the segment point1-point2 crosses the horizontal line y = horizontalSegmentPoint1.y (the second
    // point supplies only the other end's x). No value when the segment does not reach the line, or when
    // the crossing is not strictly between the two x and clampOnPlatform is off; with clampOnPlatform the
    // crossing's x is limited to that range. A segment lying on the line meets it at point1.
    static std::optional<Vector2> FindHorizontalIntersection(Vector2 point1, Vector2 point2,
                                                             Vector2 horizontalSegmentPoint1,
                                                             Vector2 horizontalSegmentPoint2,
                                                             bool clampOnPlatform);
    // The same with the axes exchanged: the line x = verticalSegmentPoint1.x.
    static std::optional<Vector2> FindVerticalIntersection(Vector2 point1, Vector2 point2,
                                                           Vector2 verticalSegmentPoint1,
                                                           Vector2 verticalSegmentPoint2,
                                                           bool clampOnPlatform);

    // Where the segment from the box centre to `position` leaves the box: `position` itself when it is
    // inside (borders included), the box corner when the segment leaves exactly through one.
    static Vector2 GetAABBCenterToPositionIntersection(Vector2 rectCenter, Vector2 rectHalfExtends,
                                                       Vector2 position);
    static Vector2 GetAABBCenterToPositionIntersection(float rectMinX, float rectMaxX, float rectMinY,
                                                       float rectMaxY, Vector2 position);
};

}  // namespace ProjectVantor::Mathematics
