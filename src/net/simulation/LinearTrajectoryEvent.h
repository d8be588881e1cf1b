// A straight motion: over the span when the event has an end, at constant velocity when it has none.
#pragma once

#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Messages {

class LinearTrajectoryEvent final : public TrajectoryEvent {
public:
    explicit LinearTrajectoryEvent(const Records::LinearTrajectoryEventFields& fields)
        : TrajectoryEvent(fields.trajectoryEventFields), velocity_(ToVector2(fields.velocity)) {}
    Messages::EventType EventType() const override { return Messages::EventType::LinearTrajectory; }

    Vector2 Velocity() const { return velocity_; }  // units per second of match time

    // With an end (EndTimestamp >= 0) the base interpolation; open-ended, the start position plus the
    // velocity times the scaled time elapsed, never before the start.
    Vector2 Evaluate(float currentTime, float timeScale) const override;

private:
    Vector2 velocity_;
};

}  // namespace ProjectVantor::Messages
