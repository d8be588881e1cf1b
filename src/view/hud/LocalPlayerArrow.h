// LocalPlayerArrow: the arrow over the local hero. When it starts it pulses `blinkIterations` times (grows
// towards `maxScaleMultiplier` times its resting size, shrinks back, then snaps to the resting size) and
// switches itself off.
#pragma once

#include "Coroutine.h"
#include "MonoBehaviour.h"
#include "Vector2.h"

namespace ProjectVantor::View {

class LocalPlayerArrow final : public rt::MonoBehaviour {
    RT_OBJECT(LocalPlayerArrow, rt::MonoBehaviour, "ProjectVantor.View.LocalPlayerArrow")
public:
    int blinkIterations = 5;
    float maxScaleMultiplier = 3;
    float speedMultiplier = 8;
    rt::Vector2 initialScale;

    void Start() override { StartCoroutine(Pulse()); }
    rt::Routine Pulse();

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("blinkIterations", blinkIterations);
        v("maxScaleMultiplier", maxScaleMultiplier);
        v("speedMultiplier", speedMultiplier);
    }
};

}  // namespace ProjectVantor::View
