// AnimatorOverrideGenerator: a developer aid that logs its animator-override asset when Space goes down.
#pragma once

#include "MonoBehaviour.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"

namespace ProjectVantor::Session {

class AnimatorOverrideGenerator : public rt::MonoBehaviour {
    RT_OBJECT(AnimatorOverrideGenerator, rt::MonoBehaviour, "AnimatorOverrideGenerator")
public:
    rt::Ref<rt::AnimatorOverrideController> m_animatorOverride;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_animatorOverride", m_animatorOverride);
    }

protected:
    void Update() override;
};

}  // namespace ProjectVantor::Session
