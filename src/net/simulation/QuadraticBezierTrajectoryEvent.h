// A motion along a quadratic Bezier curve from the start position through two more control points. The
// match controller moves the object along the curve and keeps one curve state per motion, keyed by
// GetHashCode; the event's own evaluation is the base interpolation.
#pragma once

#include <cstdint>

#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Messages {

class QuadraticBezierTrajectoryEvent final : public TrajectoryEvent {
public:
    explicit QuadraticBezierTrajectoryEvent(const Records::QuadraticBezierTrajectoryEventFields& fields)
        : TrajectoryEvent(fields.trajectoryEventFields),
          controlPoint2_(ToVector2(fields.controlPoint2)),
          controlPoint3_(ToVector2(fields.controlPoint3)),
          speed_(fields.speed),
          moveFactor_(fields.moveFactor) {}
    Messages::EventType EventType() const override { return Messages::EventType::QuadraticBezierTrajectory; }

    Vector2 ControlPoint1() const { return StartPosition(); }
    Vector2 ControlPoint2() const { return controlPoint2_; }
    Vector2 ControlPoint3() const { return controlPoint3_; }
    float Speed() const { return speed_; }            // along the curve; its absolute value is used
    float MoveFactor() const { return moveFactor_; }  // curve parameter at which the motion starts

    // The bits of (StartTimestamp + target index) in float, 0 for either zero: one object's motion started
    // at one time keeps one key.
    int32_t GetHashCode() const;

private:
    Vector2 controlPoint2_;
    Vector2 controlPoint3_;
    float speed_;
    float moveFactor_;
};

}  // namespace ProjectVantor::Messages
