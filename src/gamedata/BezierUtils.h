// Points of linear and quadratic Bezier curves. t is not clamped.
#pragma once

#include "engine/maths/Vector2.h"

class BezierUtils {
public:
    using Vector2 = ProjectVantor::Mathematics::Vector2;

    // P1 + t (P2 - P1).
    static Vector2 CalculateLinearBezierPoint(Vector2 controlPoint1, Vector2 controlPoint2, float t) {
        return controlPoint1 + t * (controlPoint2 - controlPoint1);
    }
    // The linear point between the linear points (P1, P2, t) and (P2, P3, t), at t.
    static Vector2 CalculateQuadraticBezierPoint(Vector2 controlPoint1, Vector2 controlPoint2,
                                                 Vector2 controlPoint3, float t) {
        return CalculateLinearBezierPoint(CalculateLinearBezierPoint(controlPoint1, controlPoint2, t),
                                          CalculateLinearBezierPoint(controlPoint2, controlPoint3, t), t);
    }
};
