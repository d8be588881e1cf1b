/*
 * Computes a player's mana at a given time by linear interpolation, without storing progress
 * between calls.
 */
#include "net/simulation/ManaEvent.h"

namespace ProjectVantor::Messages {

float ManaEvent::Evaluate(float currentTime) const {
    if (Target().m_handle == 0) return startMana_;
    const float span = EndTimestamp() - StartTimestamp();
    // Guards the division below, since start and end may be equal.
    if (span == 0.0f) return startMana_;
    // From 2 to 6 mana over times 10 to 14, time 11 gives progress 0.25 and 3 mana.
    return startMana_ + (mana_ - startMana_) * Clamp01((currentTime - StartTimestamp()) / span);
}

}  // namespace ProjectVantor::Messages
