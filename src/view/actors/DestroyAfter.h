// DestroyAfter: destroys its own scene object once `seconds` of game time have passed, so an effect left
// behind by a view that went back to its pool finishes playing and then goes.
#pragma once

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Time.h"

namespace ProjectVantor::View {

class DestroyAfter final : public rt::MonoBehaviour {
    RT_OBJECT(DestroyAfter, rt::MonoBehaviour, "ProjectVantor.View.DestroyAfter")
public:
    float seconds = 5;

    void Update() override { Step(rt::Time::GetDeltaTime()); }
    void Step(float dt) {
        seconds -= dt;
        if (seconds <= 0 && GetGameObject()) rt::Destroy(GetGameObject());
    }
};

}  // namespace ProjectVantor::View
