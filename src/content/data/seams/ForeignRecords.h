// Value types of neighbouring subsystems that content records hold. Joined: the protocol's object kind
// (ProjectVantor::Messages::ObjectType) and the card model's node processing order (NodeUtils). Still
// minimal stand-ins, holding exactly what the content records need: the level model's no-action area kind,
// the offline lobby's reward stack and the collection screens' card look. The last two carry the global
// names under which the service interfaces declare them (engine/core/ServiceTypes.h), so that the records
// and the interfaces can meet in one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"
#include "Reflection.h"
#include "cardmodel/NodeUtils.h"
#include "content/data/seams/ForeignAssets.h"
#include "net/simulation/SimulationEnums.h"

namespace ContentSeams {

// What may not be done in a no-action area of a level.
enum class NoActionAreaType : int32_t { NoCardArea = 0, NoTrapArea = 1, NoPlayerArea = 2 };

using ObjectType = ProjectVantor::Messages::ObjectType;
using NodeUtils = ProjectVantor::CardModel::NodeUtils;

}  // namespace ContentSeams

// One reward: a reward id and its quantity (RewardsManager.RewardStack).
struct RewardsManagerRewardStack {
    std::string m_rewardId;
    int32_t m_quantity = 0;

    RewardsManagerRewardStack() = default;
    RewardsManagerRewardStack(std::string rewardId, int32_t quantity)
        : m_rewardId(std::move(rewardId)), m_quantity(quantity) {}
    bool operator==(const RewardsManagerRewardStack&) const = default;
    RT_FIELDS(m_rewardId, m_quantity)
};

// The authored look of one card type.
struct CardVisualElement {
    int32_t m_cardType = 0;
    std::vector<ContentSeams::SpriteRef> m_cardBackground;  // by card rarity
    ContentSeams::SpriteRef m_manaIcon;
    ContentSeams::SpriteRef m_silhouette;
    rt::Color m_glowColor;
    RT_FIELDS(m_cardType, m_cardBackground, m_manaIcon, m_silhouette, m_glowColor)
};
