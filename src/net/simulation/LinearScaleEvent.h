// A scale that grows from the start scale at a constant rate, without end or until its end time.
#pragma once

#include <cstdint>

#include "net/simulation/ScaleEvent.h"

namespace ProjectVantor::Messages {

class LinearScaleEvent final : public ScaleEvent {
public:
    explicit LinearScaleEvent(const Records::LinearScaleEventFields& fields)
        : ScaleEvent(fields.scaleEventFields),
          speed_(ToVector2(fields.speed)),
          pivotX_(fields.pivotX),
          pivotY_(fields.pivotY) {}
    Messages::EventType EventType() const override { return Messages::EventType::LinearScale; }

    Vector2 Speed() const { return speed_; }  // scale change per second, before the time scale
    // -1, 0 or +1 (the byte less 1): the edge kept in place (left or bottom, centre, right or top). The
    // presentation scales about it; Evaluate does not use it.
    int16_t PivotX() const { return static_cast<int16_t>(pivotX_ - 1); }
    int16_t PivotY() const { return static_cast<int16_t>(pivotY_ - 1); }

    // The start scale plus the speed times the scaled time elapsed (from the start, up to the end time
    // unless the end is exactly -1). Axis X keeps currentScale.y, axis Y keeps currentScale.x.
    Vector2 Evaluate(float currentTime, Vector2 currentScale, float timeScale) const;

private:
    Vector2 speed_;
    uint8_t pivotX_;
    uint8_t pivotY_;
};

}  // namespace ProjectVantor::Messages
