// RotateObject: spins its transform about the view axis while enabled and remembers the rotation of its last
// spin step, which the reward carousel eases back to none as a reward rises.
#pragma once

#include "MonoBehaviour.h"
#include "Quaternion.h"

class RotateObject : public rt::MonoBehaviour {
    RT_OBJECT(RotateObject, rt::MonoBehaviour, "RotateObject")
public:
    float degreesPerSecond = 90;
    bool Clockwise = false;
    rt::Quaternion LastRotation = rt::Quaternion::Identity();  // world rotation after the last spin step

    void ClearLastRotation() { LastRotation = rt::Quaternion::Identity(); }
    // One spin step of `seconds`; the frame loop calls it with the frame time.
    void Spin(float seconds);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("degreesPerSecond", degreesPerSecond);
        v("Clockwise", Clockwise);
    }

protected:
    void Awake() override;
    void Update() override;
};
