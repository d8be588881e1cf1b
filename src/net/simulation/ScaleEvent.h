// Scalings of a simulated object over time. Start scales are kept as the record's fixed-point ratios.
#pragma once

#include <cstdint>

#include "net/simulation/SimulationEvent.h"

namespace ProjectVantor::Messages {

class ScaleEvent : public SimulationEvent {
public:
    using ScalingAxis = Messages::ScalingAxis;

    // The scale at the start, 1.0 being the normal size.
    Vector2 StartScale() const {
        return {static_cast<float>(startScaleX_) / FLOAT_TO_USHORT,
                static_cast<float>(startScaleY_) / FLOAT_TO_USHORT};
    }
    // Which components change.
    ScalingAxis ScaleAxis() const { return scalingAxis_; }

protected:
    explicit ScaleEvent(const Records::ScaleEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          startScaleX_(fields.serverStartScaleX),
          startScaleY_(fields.serverStartScaleY),
          scalingAxis_(ParseMemberName<ScalingAxis>(fields.scalingAxis)) {}

private:
    uint16_t startScaleX_;
    uint16_t startScaleY_;
    ScalingAxis scalingAxis_;
};

}  // namespace ProjectVantor::Messages
