/*
 * Passes the animation classes' static types to the type registry, then registers a field copy for
 * Animator alone.
 */
#include "AnimationTypes.h"

#include "Animation.h"
#include "Animator.h"
#include "AnimatorController.h"
#include "AnimatorOverrideController.h"
#include "FieldCopy.h"

namespace rt {

void RegisterAnimationTypes() {
    // A type of this module that data names by "$type" needs its own line here.
    TypeRegistry::Register(AnimationClip::StaticType());
    TypeRegistry::Register(RuntimeAnimatorController::StaticType());
    TypeRegistry::Register(AnimatorController::StaticType());
    TypeRegistry::Register(AnimatorOverrideController::StaticType());
    TypeRegistry::Register(StateMachineBehaviour::StaticType());
    TypeRegistry::Register(Animator::StaticType());
    TypeRegistry::Register(Animation::StaticType());
    RegisterFieldCopy<Animator>();
}

}  // namespace rt
