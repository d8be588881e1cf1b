// Tweener: the node that moves one value (1 to 4 floats) through a getter and a setter.
//
// The start value is read when the tween starts (after its delay), so a tween follows whatever the value is
// then. Value = start + change × (eased progress + whole increments); change = end − start, or the end
// value itself when relative. Path tweens (punch, shake) move along offsets from the start instead.
// Nothing is read or written once the linked object is gone.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "TweenNode.h"

namespace rt::detail {

using TweenFloats = std::array<float, 4>;

class Tweener final : public TweenNode {
public:
    int count = 1;
    std::function<void(float*)> getter;
    std::function<void(const float*)> setter;
    TweenFloats endValue{};
    bool relative = false;
    bool rotation = false;  // Euler angles, turned as rotateMode says
    RotateMode rotateMode = RotateMode::Fast;
    // Offsets from the start visited at equal time steps; first and last are zero. Empty: a plain tween.
    std::vector<TweenFloats> path;

    const TweenFloats& startValue() const { return start_; }
    const TweenFloats& change() const { return change_; }

    void Rewind(int64_t increment) override;

protected:
    void Startup() override;
    void Apply(int64_t prevLoop, double prevTime, int64_t loop, double time, int64_t increment,
               bool callbacks) override;

private:
    void Render(float fraction, int64_t increment);

    TweenFloats start_{};
    TweenFloats change_{};
};

}  // namespace rt::detail
