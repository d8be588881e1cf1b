// One row of the player-level table (PlayerLevel.Data) and its unlockable features. The player record keeps a
// full copy of the row of its current level, so the row is a plain value record here; the level table itself
// belongs to the upgrade data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class PlayerLevelFeature : int32_t { DeckLoadout = 0, ShopSlots = 1, PvE = 2 };  // PlayerLevel.Feature

struct PlayerLevelUnlockableFeature {  // PlayerLevel.UnlockableFeature
    PlayerLevelFeature m_feature = PlayerLevelFeature::DeckLoadout;
    int32_t m_level = 0;

    PlayerLevelUnlockableFeature() = default;
    PlayerLevelUnlockableFeature(PlayerLevelFeature feature, int32_t level)
        : m_feature(feature), m_level(level) {}
    PlayerLevelUnlockableFeature Copy() const { return *this; }
    bool operator==(const PlayerLevelUnlockableFeature&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_feature", m_feature);
        v("m_level", m_level);
    }
};

struct PlayerLevelData {  // PlayerLevel.Data
    std::string m_name;
    int32_t m_level = 0;
    int32_t m_cumulativeExperience = 0;
    std::vector<PlayerLevelUnlockableFeature> m_unlockableFeatures;
    float m_heroBaseHealthMultiplier = 0;
    float m_heroHealthRegenSpeedMultiplier = 0;
    float m_heroArmorBaseHealthMultiplier = 0;
    float m_heroArmorHealthCapMultiplier = 0;

    // The level of the first DeckLoadout feature (the number of deck loadouts), -1 when there is none.
    int32_t DeckLoadoutCount() const {
        for (const auto& f : m_unlockableFeatures)
            if (f.m_feature == PlayerLevelFeature::DeckLoadout) return f.m_level;
        return -1;
    }
    bool operator==(const PlayerLevelData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_name", m_name);
        v("m_level", m_level);
        v("m_cumulativeExperience", m_cumulativeExperience);
        v("m_unlockableFeatures", m_unlockableFeatures);
        v("m_heroBaseHealthMultiplier", m_heroBaseHealthMultiplier);
        v("m_heroHealthRegenSpeedMultiplier", m_heroHealthRegenSpeedMultiplier);
        v("m_heroArmorBaseHealthMultiplier", m_heroArmorBaseHealthMultiplier);
        v("m_heroArmorHealthCapMultiplier", m_heroArmorHealthCapMultiplier);
    }
};

// The nested names as the game writes them (PlayerLevel.Data ...).
struct PlayerLevel {
    using Data = PlayerLevelData;
    using UnlockableFeature = PlayerLevelUnlockableFeature;
    using Feature = PlayerLevelFeature;
};
