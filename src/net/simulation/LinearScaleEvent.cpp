/*
 * Works the scale out afresh from the event's start values on each call, so the caller's current
 * scale matters only for an axis that this event leaves alone.
 */
#include "net/simulation/LinearScaleEvent.h"

namespace ProjectVantor::Messages {

Vector2 LinearScaleEvent::Evaluate(float currentTime, Vector2 currentScale, float timeScale) const {
    using Mathematics::Math;
    // With start 2, end 5 and time 9, until is 5 and elapsed is 3; at speed 0.5 and time scale 2
    // the scale grows by 3.
    const float until = EndTimestamp() != -1.0f ? Math::Min(currentTime, EndTimestamp()) : currentTime;
    const float elapsed = Math::Max(0.0f, until - StartTimestamp());
    const Vector2 start = StartScale();
    const Vector2 scale(start.x + (elapsed * speed_.x) * timeScale,
                        start.y + (elapsed * speed_.y) * timeScale);
    switch (ScaleAxis()) {
        case ScalingAxis::X:
            return {scale.x, currentScale.y};
        case ScalingAxis::Y:
            return {currentScale.x, scale.y};
        default:
            return scale;
    }
}

}  // namespace ProjectVantor::Messages
