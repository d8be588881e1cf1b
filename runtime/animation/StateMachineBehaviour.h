// StateMachineBehaviour: code attached to an animator state, told when the state is entered, updated and
// left. Controllers list behaviours by registered type name ({"$type": "Full.Type.Name", fields...}); each
// animator plays its own copy, made from the controller's when the animator takes the controller, so a
// behaviour may keep state per animator. The type must be registered (TypeRegistry) and copyable.
#pragma once

#include "ScriptableObject.h"

namespace rt {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public ScriptableObject {
    RT_OBJECT(StateMachineBehaviour, ScriptableObject, "rt.StateMachineBehaviour")
public:
    // Entered: the first update of the state (at the start of a transition into it).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    // Every update while the state plays (also during a transition into or out of it).
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    // Left: when the transition out of it ends (at once for a transition without duration).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}

    template <class V>
    void Reflect(V&) {}
};

}  // namespace rt
