// The types of neighbouring subsystems that the content records use, under the names the content code
// uses. Each alias names the owning subsystem's type, or a minimal stand-in in gamedata/seams/ until
// that type exists; joining one is a change of its alias.
#pragma once

#include "gamedata/LocalizationKey.h"
#include "gamedata/seams/ForeignAssets.h"
#include "gamedata/seams/ForeignRecords.h"

using ContentSeams::AIConfigRef;
using ContentSeams::AnimatorOverrideControllerRef;
using ContentSeams::CardRef;
using ContentSeams::HeroRef;
using ContentSeams::SceneObjectTemplateRef;
using ContentSeams::SkeletonDataAssetRef;
using ContentSeams::SoundEvent;
using ContentSeams::SoundSwitch;
using ContentSeams::SpriteRef;

using ObjectType = ContentSeams::ObjectType;
using NodeUtils = ContentSeams::NodeUtils;

namespace RewardsManager {
using RewardStack = RewardsManagerRewardStack;
}
