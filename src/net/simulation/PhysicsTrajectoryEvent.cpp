#include "net/simulation/PhysicsTrajectoryEvent.h"

namespace ProjectVantor::Messages {

Vector2 PhysicsTrajectoryEvent::Evaluate(float currentTime, float timeScale) const {
    using Mathematics::Math;
    const Vector2 end = EndPosition();
    const bool ends = EndTimestamp() >= 0.0f;
    if (ends && currentTime >= EndTimestamp()) return end;

    const Vector2 start = StartPosition();
    const float vx = initialVelocity_.x;
    const float vy = initialVelocity_.y;
    const float tau = (currentTime - StartTimestamp()) * timeScale;
    const float tauSquared = tau * tau;

    // Friction eats into the horizontal travel, at most the whole of vx.
    const float braking = Math::Min(Math::Abs(vx), Math::Abs(friction_ * 0.5f * tauSquared));
    float x = start.x + (vx * tau - Math::Sign(vx) * braking);
    float y = grounded_ ? start.y : start.y + (tau * vy + gravity_ * 0.5f * tauSquared);

    if (ends) {
        if (vx > 0.0f && x > end.x) x = end.x;
        if (vx < 0.0f && x < end.x) x = end.x;
        // Compares gravity times tau squared (not tau) with vy, for grounded motions too: the server's rule.
        if (Math::Abs(gravity_ * tauSquared) > vy && y < end.y) y = end.y;
    }
    return {x, y};
}

}  // namespace ProjectVantor::Messages
