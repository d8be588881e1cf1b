/*
 * Moves a parameter along a quadratic curve by distance and turns it into a point. The constructor
 * prepares the two derivative vectors, each move uses them to convert a length into a parameter
 * step, and the point is then read from the updated state.
 */
#include "gamedata/QuadraticBezier.h"

#include <cmath>
#include <limits>

#include "gamedata/BezierUtils.h"

QuadraticBezier::QuadraticBezier(Vector2 controlPoint1, Vector2 controlPoint2, Vector2 controlPoint3,
                                 float initialMoveFactor)
    : ControlPoint1(controlPoint1),
      ControlPoint2(controlPoint2),
      ControlPoint3(controlPoint3),
      MoveFactor(initialMoveFactor),
      _previousMoveFactor(initialMoveFactor),
      _derivativeVector1(2.0f * controlPoint1 - 4.0f * controlPoint2 + 2.0f * controlPoint3),
      _derivativeVector2(-2.0f * controlPoint1 + 2.0f * controlPoint2) {}

void QuadraticBezier::MoveAlongBezierCurve(float length, Vector2 targetObjectPosition) {
    _previousMoveFactor = MoveFactor;
    const Vector2 toEnd = targetObjectPosition - ControlPoint3;
    if (toEnd.sqrMagnitude() >= length * length) {
        // The derivative's length is distance per unit of t. For points (0,0), (1,0), (2,0) it is
        // 2, so a length of 0.5 adds 0.25.
        const float speed = (MoveFactor * _derivativeVector1 + _derivativeVector2).magnitude();
        // A curve that does not move has nowhere to go but its end; dividing would make t infinite.
        MoveFactor = speed > 0 ? MoveFactor + length / speed : 1.0f;
        return;
    }
    // The step reaches past the end, so the end point is pushed on along the final tangent by the
    // remainder: length 5 with 3 left moves it 2.
    const Vector2 endDirection = ControlPoint3 - ControlPoint2;
    if (endDirection.sqrMagnitude() > 0)
        ControlPoint3 = ControlPoint3 + endDirection.normalized() * (length - toEnd.magnitude());
    MoveFactor = 1.0f;
}

QuadraticBezier::Vector2 QuadraticBezier::GetCurrentPointOnCurve() const {
    // The engine's approximate float comparison of t with 1.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(MoveFactor), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(1.0f - MoveFactor) < tolerance) return ControlPoint3;
    return BezierUtils::CalculateQuadraticBezierPoint(ControlPoint1, ControlPoint2, ControlPoint3,
                                                      MoveFactor);
}
