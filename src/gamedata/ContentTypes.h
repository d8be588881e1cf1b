// The types of neighbouring subsystems that the content records hold, under the names the content code
// uses: asset references (AssetReferences.h), localization keys, the protocol's object kind, the card
// model's node processing order and the reward stack the player-resources interface returns.
#pragma once

#include "gamedata/AssetReferences.h"
#include "gamedata/CardVisualElement.h"
#include "gamedata/LocalizationKey.h"
#include "gamedata/NodeUtils.h"
#include "engine/core/RewardsManagerRewardStack.h"
#include "net/simulation/SimulationEnums.h"

using ObjectType = ProjectVantor::Messages::ObjectType;
using NodeUtils = ProjectVantor::CardModel::NodeUtils;

namespace RewardsManager {
using RewardStack = RewardsManagerRewardStack;
}
