// The types of neighbouring subsystems that the content records use, under the names the content code
// uses. Each alias names a minimal stand-in in content/data/seams/ until the owning subsystem's type is
// joined in; joining one is a change of its alias.
#pragma once

#include "content/data/seams/ForeignAssets.h"
#include "content/data/seams/ForeignRecords.h"
#include "content/data/seams/LocalizationKey.h"

using ContentSeams::AIConfigRef;
using ContentSeams::AnimatorOverrideControllerRef;
using ContentSeams::CardAndHeroListRef;
using ContentSeams::CardRef;
using ContentSeams::HeroRef;
using ContentSeams::SceneObjectTemplateRef;
using ContentSeams::SkeletonDataAssetRef;
using ContentSeams::SoundEvent;
using ContentSeams::SoundSwitch;
using ContentSeams::SpriteRef;

using ObjectType = ContentSeams::ObjectType;
using LocalizationKey = ContentSeams::LocalizationKey;

namespace RewardsManager {
using RewardStack = ContentSeams::RewardStack;
}
namespace NodeUtils {
using NodesProcessingOrder = ContentSeams::NodesProcessingOrder;
}
