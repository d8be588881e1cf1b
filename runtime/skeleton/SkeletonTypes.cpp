/*
 * Puts the four skeletal object types into the TypeRegistry; a new type of this module needs its
 * own line in the function below.
 */
#include "SkeletonTypes.h"

#include "SkeletonAnimation.h"
#include "SkeletonAnimator.h"
#include "SkeletonDataAsset.h"
#include "SkeletonGraphic.h"

namespace rt {

void RegisterSkeletonTypes() {
    TypeRegistry::Register(SkeletonDataAsset::StaticType());
    TypeRegistry::Register(SkeletonAnimation::StaticType());
    TypeRegistry::Register(SkeletonGraphic::StaticType());
    TypeRegistry::Register(SkeletonAnimator::StaticType());
}

}  // namespace rt
