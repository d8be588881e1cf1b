// The player levels as the lobby (or the shipped upgrades data) gives them: experience thresholds, the hero
// multipliers of each level and the features each level opens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Reflection.h"

enum class PlayerLevelFeature : int32_t { DeckLoadout = 0, ShopSlots = 1, PvE = 2 };  // PlayerLevel.Feature

// PlayerLevel.UnlockableFeature: a feature and its level value (for DeckLoadout, the number of decks).
struct PlayerLevelUnlockableFeature {
    static constexpr std::string_view FullName = "PlayerLevel+UnlockableFeature";

    PlayerLevelFeature m_feature = PlayerLevelFeature::DeckLoadout;
    int32_t m_level = 0;

    PlayerLevelUnlockableFeature() = default;
    PlayerLevelUnlockableFeature(PlayerLevelFeature feature, int32_t level)
        : m_feature(feature), m_level(level) {}
    PlayerLevelUnlockableFeature Copy() const { return {m_feature, m_level}; }
    bool operator==(const PlayerLevelUnlockableFeature&) const = default;
    RT_FIELDS(m_feature, m_level)
};

// PlayerLevel.Data: one player level.
struct PlayerLevelData {
    static constexpr std::string_view FullName = "PlayerLevel+Data";

    std::string m_name;
    int32_t m_level = 0;
    int32_t m_cumulativeExperience = 0;
    std::vector<PlayerLevelUnlockableFeature> m_unlockableFeatures;
    float m_heroBaseHealthMultiplier = 1.f;
    float m_heroHealthRegenSpeedMultiplier = 1.f;
    float m_heroArmorBaseHealthMultiplier = 1.f;
    float m_heroArmorHealthCapMultiplier = 1.f;

    // The level value of the first DeckLoadout feature; -1 when the level has none.
    int32_t DeckLoadoutCount() const {
        for (const auto& feature : m_unlockableFeatures)
            if (feature.m_feature == PlayerLevelFeature::DeckLoadout) return feature.m_level;
        return -1;
    }
    bool operator==(const PlayerLevelData&) const = default;
    RT_FIELDS(m_name, m_level, m_cumulativeExperience, m_unlockableFeatures, m_heroBaseHealthMultiplier,
              m_heroHealthRegenSpeedMultiplier, m_heroArmorBaseHealthMultiplier,
              m_heroArmorHealthCapMultiplier)
};

struct PlayerLevel {
    using Data = PlayerLevelData;
    using UnlockableFeature = PlayerLevelUnlockableFeature;
    using Feature = PlayerLevelFeature;
};
