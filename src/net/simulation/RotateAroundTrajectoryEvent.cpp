/*
 * Turns the start offset about the origin by an angle taken from the elapsed time, so no rounding
 * error builds up from frame to frame. The centre object's own position is not added here, so the
 * result is relative to it.
 */
#include "net/simulation/RotateAroundTrajectoryEvent.h"

#include <cmath>

namespace ProjectVantor::Messages {

Vector2 RotateAroundTrajectoryEvent::Evaluate(float currentTime, float timeScale) const {
    using Mathematics::Math;
    const float theta = speedInRadians_ * timeScale * Math::Max(0.0f, currentTime - StartTimestamp());
    const float s = static_cast<float>(std::sin(static_cast<double>(theta)));
    const float c = static_cast<float>(std::cos(static_cast<double>(theta)));
    const Vector2 p = StartPosition();
    // For p = (1, 0) and a quarter turn, s is 1 and c about 0, giving about (0, 1) plus the centre
    // offset; a positive speed turns x towards y.
    return centerOffset_ + Vector2(p.x * c - p.y * s, p.x * s + p.y * c);
}

}  // namespace ProjectVantor::Messages
