// A player's mana moving linearly from StartMana to Mana over the event's span. The target's index is the
// id of the player whose mana changes.
#pragma once

#include "net/simulation/SimulationEvent.h"

namespace ProjectVantor::Messages {

class ManaEvent final : public SimulationEvent {
public:
    explicit ManaEvent(const Records::ManaEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          startMana_(fields.startMana),
          mana_(fields.mana),
          manaSpent_(fields.manaSpent) {}
    Messages::EventType EventType() const override { return Messages::EventType::Mana; }

    float StartMana() const { return startMana_; }
    float Mana() const { return mana_; }  // reached at the end
    float ManaSpent() const { return manaSpent_; }

    // StartMana for a target of 0 or a span of 0; otherwise the mana at currentTime, progress clamped
    // to 0 .. 1.
    float Evaluate(float currentTime) const;

private:
    float startMana_;
    float mana_;
    float manaSpent_;
};

}  // namespace ProjectVantor::Messages
