// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonAnimator.h"
#include "skeleton/SkeletonDataAsset.h"
#include "skeleton/SkeletonGraphic.h"

RT_OBJECT_JSON(rt::SkeletonAnimation)
RT_OBJECT_JSON(rt::SkeletonAnimator)
RT_OBJECT_JSON(rt::SkeletonDataAsset)
RT_OBJECT_JSON(rt::SkeletonGraphic)
