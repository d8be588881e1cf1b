// Value types of neighbouring subsystems that content records hold. Joined: the protocol's object kind
// (ProjectVantor::Messages::ObjectType), the card model's node processing order (NodeUtils) and the reward
// stack the player-resources interface returns (engine/core). Still minimal stand-ins, holding exactly what
// the content records need: the level model's no-action area kind and the collection screens' card look,
// which carries the global name under which the service interfaces declare it (engine/core/ServiceTypes.h),
// so that the records and the interfaces can meet in one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"
#include "Object.h"
#include "gamedata/NodeUtils.h"
#include "gamedata/seams/ForeignAssets.h"
#include "engine/core/RewardsManagerRewardStack.h"
#include "net/simulation/SimulationEnums.h"

namespace ContentSeams {

// What may not be done in a no-action area of a level.
enum class NoActionAreaType : int32_t { NoCardArea = 0, NoTrapArea = 1, NoPlayerArea = 2 };

using ObjectType = ProjectVantor::Messages::ObjectType;
using NodeUtils = ProjectVantor::CardModel::NodeUtils;

}  // namespace ContentSeams

// The authored look of one card type.
struct CardVisualElement {
    int32_t m_cardType = 0;
    std::vector<ContentSeams::SpriteRef> m_cardBackground;  // by card rarity
    ContentSeams::SpriteRef m_manaIcon;
    ContentSeams::SpriteRef m_silhouette;
    rt::Color m_glowColor;
    RT_FIELDS(m_cardType, m_cardBackground, m_manaIcon, m_silhouette, m_glowColor)
};
