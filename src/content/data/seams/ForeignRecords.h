// Small value types of neighbouring subsystems that content records hold: the protocol's object kind, the
// level model's no-action area kind, the card model's node processing order, the offline lobby's reward
// stack and the collection screens' card look. Each holds exactly what the content records need and is
// reached through the aliases of SeamTypes.h until the owning subsystem's type is joined in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"
#include "Reflection.h"
#include "content/data/seams/ForeignAssets.h"

namespace ContentSeams {

// What may not be done in a no-action area of a level.
enum class NoActionAreaType : int32_t { NoCardArea = 0, NoTrapArea = 1, NoPlayerArea = 2 };

// The protocol's kind of simulation object.
enum class ObjectType : int32_t { Player = 0, ObjectGeneric = 1, Projectile = 2 };

// Order in which card nodes apply health and force effects.
enum class NodesProcessingOrder : int32_t { HealthFirst = 0, ForceFirst = 1 };

// One reward: a reward id and its quantity.
struct RewardStack {
    std::string m_rewardId;
    int32_t m_quantity = 0;

    RewardStack() = default;
    RewardStack(std::string rewardId, int32_t quantity)
        : m_rewardId(std::move(rewardId)), m_quantity(quantity) {}
    bool operator==(const RewardStack&) const = default;
    RT_FIELDS(m_rewardId, m_quantity)
};

}  // namespace ContentSeams

// The authored look of one card type (the collection screens' record). Declared at global scope, where the
// service interfaces name it.
struct CardVisualElement {
    int32_t m_cardType = 0;
    std::vector<ContentSeams::SpriteRef> m_cardBackground;  // by card rarity
    ContentSeams::SpriteRef m_manaIcon;
    ContentSeams::SpriteRef m_silhouette;
    rt::Color m_glowColor;
    RT_FIELDS(m_cardType, m_cardBackground, m_manaIcon, m_silhouette, m_glowColor)
};

namespace ContentSeams {
using CardVisualElement = ::CardVisualElement;
}  // namespace ContentSeams
