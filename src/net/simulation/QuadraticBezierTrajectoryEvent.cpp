/*
 * Derives the integer key of a curve motion from its start time and its target's slot index.
 */
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"

#include <bit>

namespace ProjectVantor::Messages {

int32_t QuadraticBezierTrajectoryEvent::GetHashCode() const {
    const float h = StartTimestamp() + static_cast<float>(Target().m_index);
    // Negative zero also compares equal to 0 but has its sign bit set, so without this test the
    // two zeros would give different keys.
    if (h == 0.0f) return 0;
    return std::bit_cast<int32_t>(h);
}

}  // namespace ProjectVantor::Messages
