// A ballistic motion with gravity and horizontal friction, bounded by the end position while it has an end.
#pragma once

#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Messages {

class PhysicsTrajectoryEvent final : public TrajectoryEvent {
public:
    explicit PhysicsTrajectoryEvent(const Records::PhysicsTrajectoryEventFields& fields)
        : TrajectoryEvent(fields.trajectoryEventFields),
          initialVelocity_(ToVector2(fields.initialVelocity)),
          gravity_(fields.gravity),
          friction_(fields.friction),
          grounded_(fields.grounded) {}
    Messages::EventType EventType() const override { return Messages::EventType::PhysicsTrajectory; }

    Vector2 InitialVelocity() const { return initialVelocity_; }
    float Gravity() const { return gravity_; }    // vertical acceleration
    float Friction() const { return friction_; }  // horizontal deceleration; its absolute value is used
    bool Grounded() const { return grounded_; }   // keeps the start height

    // The end position once an ending motion is over; otherwise the closed-form position at the scaled
    // elapsed time (negative before the start), clamped to the end position while the motion has an end.
    Vector2 Evaluate(float currentTime, float timeScale) const override;

private:
    Vector2 initialVelocity_;
    float gravity_;
    float friction_;
    bool grounded_;
};

}  // namespace ProjectVantor::Messages
