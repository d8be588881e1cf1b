// RuntimeAnimatorController: what an Animator plays: a controller (states, parameters, clips) or an override
// controller that plays a controller with some clips replaced.
#pragma once

#include <string_view>
#include <vector>

#include "ScriptableObject.h"

namespace rt {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController : public ScriptableObject {
    RT_OBJECT(RuntimeAnimatorController, ScriptableObject, "rt.RuntimeAnimatorController")
public:
    // The controller whose states and parameters are played; null when there is none.
    virtual const AnimatorController* GetStateMachine() const { return nullptr; }
    // The clip a state naming `motion` plays, overrides applied; null when there is none.
    virtual AnimationClip* ResolveClip(std::string_view motion) const { return nullptr; }
    // Every clip the controller plays (overrides applied), in the controller's order.
    virtual std::vector<AnimationClip*> GetAnimationClips() const { return {}; }

    template <class V>
    void Reflect(V&) {}
};

}  // namespace rt
