// The receiving player's hand: the first HandSize hashes fill slots 0, 1 ... in order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/simulation/SimulationEvent.h"

namespace ProjectVantor::Messages {

class PlayerHandEvent final : public SimulationEvent {
public:
    // Takes the record's array itself. A hand size above the number of hashes carried is cut to that
    // number (and logged), so a reader of HandSize entries never runs past the array.
    explicit PlayerHandEvent(Records::PlayerHandEventFields fields);
    Messages::EventType EventType() const override { return Messages::EventType::PlayerHand; }

    uint8_t HandSize() const { return handSize_; }  // never above CardGUIDHashes().size()
    std::span<const int32_t> CardGUIDHashes() const { return cardGUIDHashes_; }  // at most 4
    int32_t NextCardGUIDHash() const { return nextCardGUIDHash_; }

private:
    uint8_t handSize_;
    std::vector<int32_t> cardGUIDHashes_;
    int32_t nextCardGUIDHash_;
};

}  // namespace ProjectVantor::Messages
