/*
 * Interpolates linearly between the two scales until the end time and returns the end scale from
 * then on.
 */
#include "net/simulation/ScaleStartToEndEvent.h"

namespace ProjectVantor::Messages {

Vector2 ScaleStartToEndEvent::Evaluate(float currentTime) const {
    const float span = Span();
    // Span is also 0 for a target handle of 0, so such an event gives its end scale at once, as
    // does one whose end is -1 at any match time from 0 up.
    if (span != 0.0f && currentTime < EndTimestamp()) {
        const Vector2 start = StartScale();
        // From 1.0 to 2.0 over a span of 4, one second in gives 1.25.
        return start + ((EndScale() - start) * (currentTime - StartTimestamp())) / span;
    }
    return EndScale();
}

}  // namespace ProjectVantor::Messages
