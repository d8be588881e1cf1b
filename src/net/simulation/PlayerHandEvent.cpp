/*
 * Builds the hand event and settles, once at construction, that the hand size fits the hashes
 * carried, which later readers rely on because the event never changes.
 */
#include "net/simulation/PlayerHandEvent.h"

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace ProjectVantor::Messages {

PlayerHandEvent::PlayerHandEvent(Records::PlayerHandEventFields fields)
    : SimulationEvent(fields.simulationEventFields),
      handSize_(fields.handSize),
      cardGUIDHashes_(std::move(fields.cardGUIDHashes)),
      nextCardGUIDHash_(fields.nextCardGUIDHash) {
    // A smaller hand size is kept, and the hashes past it are not part of the hand. The size is
    // read from the member because the parameter's array has been moved from.
    if (handSize_ <= cardGUIDHashes_.size()) return;
    Kyr::Mobile::Core::NetLog::Warning(
        fmt::format("[SimulationEvent] PlayerHand event says {} cards but carries {}; using {}", handSize_,
                    cardGUIDHashes_.size(), cardGUIDHashes_.size()));
    // The cast loses nothing, as the count is below a uint8_t value here. It comes after the
    // warning so that the log shows the size received.
    handSize_ = static_cast<uint8_t>(cardGUIDHashes_.size());
}

}  // namespace ProjectVantor::Messages
