// A scale that moves linearly from the start scale to one end scale on both axes, then keeps it.
#pragma once

#include <cstdint>

#include "net/simulation/ScaleEvent.h"

namespace ProjectVantor::Messages {

class ScaleStartToEndEvent final : public ScaleEvent {
public:
    explicit ScaleStartToEndEvent(const Records::ScaleStartToEndEventFields& fields)
        : ScaleEvent(fields.scaleEventFields), endScale_(fields.serverEndScale) {}
    Messages::EventType EventType() const override { return Messages::EventType::ScaleStartToEnd; }

    Vector2 EndScale() const {
        const float s = static_cast<float>(endScale_) / FLOAT_TO_USHORT;
        return {s, s};
    }

    // Before the end time (and with a span other than 0) the start scale moved towards the end scale by
    // the unclamped progress, so before the start it lies beyond the start scale; otherwise the end scale.
    Vector2 Evaluate(float currentTime) const;

private:
    uint16_t endScale_;
};

}  // namespace ProjectVantor::Messages
