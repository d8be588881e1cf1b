// A circular motion about another object.
#pragma once

#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Messages {

class RotateAroundTrajectoryEvent final : public TrajectoryEvent {
public:
    explicit RotateAroundTrajectoryEvent(const Records::RotateAroundTrajectoryEventFields& fields)
        : TrajectoryEvent(fields.trajectoryEventFields),
          centerTarget_(fields.centerTarget),
          centerOffset_(ToVector2(fields.centerOffset)),
          speedInRadians_(fields.speedInRadians),
          followSpeed_(fields.followSpeed) {}
    Messages::EventType EventType() const override { return Messages::EventType::RotateAroundTrajectory; }

    ObjectHandle CenterTarget() const { return centerTarget_; }  // the object circled
    Vector2 CenterOffset() const { return centerOffset_; }
    float SpeedInRadians() const { return speedInRadians_; }  // radians per second
    // How fast the rotation centre catches up with a moving centre object; 0 or less: it stays on it.
    float FollowSpeed() const { return followSpeed_; }

    // CenterOffset plus StartPosition (the offset from the centre at the start) turned about the origin by
    // the angular speed times the scaled time elapsed, never before the start. The end time is not used.
    Vector2 Evaluate(float currentTime, float timeScale) const override;

private:
    ObjectHandle centerTarget_;
    Vector2 centerOffset_;
    float speedInRadians_;
    float followSpeed_;
};

}  // namespace ProjectVantor::Messages
