/*
 * Evaluates a straight motion, with the sign of the end time choosing between the base class's
 * evaluation and a constant-velocity formula.
 */
#include "net/simulation/LinearTrajectoryEvent.h"

namespace ProjectVantor::Messages {

Vector2 LinearTrajectoryEvent::Evaluate(float currentTime, float timeScale) const {
    // Every negative end counts as open here, not just -1.
    if (EndTimestamp() >= 0.0f) return TrajectoryEvent::Evaluate(currentTime, timeScale);
    using Mathematics::Math;
    // Start 10, time 12, time scale 0.5 and velocity 4 give 1 scaled second and an offset of 4.
    return StartPosition() + velocity_ * Math::Max(0.0f, (currentTime - StartTimestamp()) * timeScale);
}

}  // namespace ProjectVantor::Messages
