// Motions of a simulated object. Every kind evaluates to the object's position at a time of the match clock;
// the teleport, homing, constrained homing and stick-to-object kinds use the base interpolation from the
// start to the end position (the match controller places homing and sticking objects from their own fields).
// Evaluations allocate nothing and read only the event's own fields.
#pragma once

#include "net/simulation/SimulationEvent.h"

namespace ProjectVantor::Messages {

class TrajectoryEvent : public CardEvent {
public:
    Vector2 StartPosition() const { return startPosition_; }
    Vector2 EndPosition() const { return endPosition_; }
    // Which movement animation the presentation plays; no effect on the evaluation.
    Messages::TrajectoryType TrajectoryType() const { return trajectoryType_; }

    // The position at currentTime (seconds of the match clock) with the match's time scale: the start
    // position lerped towards the end over the span, progress clamped to 0 .. 1; the start position when
    // the span is 0. The base ignores timeScale.
    virtual Vector2 Evaluate(float currentTime, float timeScale) const;

protected:
    explicit TrajectoryEvent(const Records::TrajectoryEventFields& fields);

private:
    Vector2 startPosition_;
    Vector2 endPosition_;
    Messages::TrajectoryType trajectoryType_;
};

// The object lands at its end position.
class TeleportEvent final : public TrajectoryEvent {
public:
    explicit TeleportEvent(const Records::TrajectoryEventFields& fields) : TrajectoryEvent(fields) {}
    Messages::EventType EventType() const override { return Messages::EventType::Teleport; }
};

class HomingTrajectoryEvent : public TrajectoryEvent {
public:
    explicit HomingTrajectoryEvent(const Records::HomingTrajectoryEventFields& fields);
    Messages::EventType EventType() const override { return Messages::EventType::HomingTrajectory; }

    ObjectHandle HomingTarget() const { return homingTarget_; }
    // Steer the moving object by its centre rather than its origin.
    bool MoveObjectCenter() const { return moveObjectCenter_; }
    // Aim at the target's centre rather than its origin.
    bool AimTargetCenter() const { return aimTargetCenter_; }
    float Speed() const { return speed_; }  // per second; negative moves away
    Vector2 Offset() const { return offset_; }

private:
    ObjectHandle homingTarget_;
    bool moveObjectCenter_;
    bool aimTargetCenter_;
    float speed_;
    Vector2 offset_;
};

class ConstrainedHomingTrajectoryEvent final : public HomingTrajectoryEvent {
public:
    explicit ConstrainedHomingTrajectoryEvent(const Records::ConstrainedHomingTrajectoryEventFields& fields)
        : HomingTrajectoryEvent(fields.homingTrajectoryEventFields),
          constraintDirection_(ToVector2(fields.constraintDirection)) {}
    Messages::EventType EventType() const override {
        return Messages::EventType::ConstrainedHomingTrajectory;
    }

    // The only direction the homing step may take.
    Vector2 ConstraintDirection() const { return constraintDirection_; }

private:
    Vector2 constraintDirection_;
};

class StickToObjectEvent final : public TrajectoryEvent {
public:
    explicit StickToObjectEvent(const Records::StickToObjectEventFields& fields)
        : TrajectoryEvent(fields.trajectoryEventFields),
          objectToStickTo_(fields.objectToStickTo),
          stickOffset_(ToVector2(fields.stickOffset)) {}
    Messages::EventType EventType() const override { return Messages::EventType::StickToObject; }

    ObjectHandle ObjectToStickTo() const { return objectToStickTo_; }
    Vector2 StickOffset() const { return stickOffset_; }  // from that object's centre

private:
    ObjectHandle objectToStickTo_;
    Vector2 stickOffset_;
};

}  // namespace ProjectVantor::Messages
