// QuadraticBezier: an object's progress along a quadratic Bezier trajectory sent by the game server, one
// physics step at a time. The end point moves on along the curve's end direction when the object nears it.
#pragma once

#include "engine/maths/Vector2.h"

class QuadraticBezier {
public:
    using Vector2 = ProjectVantor::Mathematics::Vector2;

    // Everything zero.
    QuadraticBezier() = default;
    QuadraticBezier(Vector2 controlPoint1, Vector2 controlPoint2, Vector2 controlPoint3,
                    float initialMoveFactor);

    Vector2 ControlPoint1 = {};  // start point
    Vector2 ControlPoint2 = {};  // control point
    Vector2 ControlPoint3 = {};  // end point; moved by MoveAlongBezierCurve near the end
    float MoveFactor = 0;        // the curve parameter t of the current position

    // Advances about `length` along the curve (length = |speed| x step x time scale); targetObjectPosition
    // is the object's current centre. Within `length` of the end point, the end point moves on and t
    // becomes 1. Where the curve does not move at all (all points equal), t becomes 1 as well.
    void MoveAlongBezierCurve(float length, Vector2 targetObjectPosition);
    // t goes back to its value before the last move.
    void RevertMove() { MoveFactor = _previousMoveFactor; }
    // The end point when t is 1 (approximately), else the curve's point at t.
    Vector2 GetCurrentPointOnCurve() const;
    bool ReachedEndOfCurve() const { return MoveFactor > 0.99999f; }

private:
    float _previousMoveFactor = 0;
    Vector2 _derivativeVector1 = {};  // 2 P1 - 4 P2 + 2 P3
    Vector2 _derivativeVector2 = {};  // -2 P1 + 2 P2; the derivative at t is t d1 + d2
};
