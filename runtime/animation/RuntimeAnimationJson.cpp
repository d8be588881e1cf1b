// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "animation/Animation.h"
#include "animation/AnimationClip.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "animation/RuntimeAnimatorController.h"
#include "animation/StateMachineBehaviour.h"

RT_OBJECT_JSON(rt::Animation)
RT_OBJECT_JSON(rt::AnimationClip)
RT_OBJECT_JSON(rt::Animator)
RT_OBJECT_JSON(rt::AnimatorController)
RT_OBJECT_JSON(rt::AnimatorOverrideController)
RT_OBJECT_JSON(rt::RuntimeAnimatorController)
RT_OBJECT_JSON(rt::StateMachineBehaviour)
