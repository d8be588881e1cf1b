// The upgrade steps and the player levels that the player-resources service serves (GetUpgradesData,
// GetCurrentPlayerLevelData) and that the hero asset scales its values by. Declared here, below the card
// model and the player-resources services, so that both read the one record.
//
// `PlayerLevel.Data` is the global PlayerLevelData (the interfaces name it ahead of this header); the
// PlayerLevel holder aliases it. Authored fields only: the queries over them belong to the service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Reflection.h"
#include "ScriptableObject.h"

struct PlayerLevelData;

struct PlayerLevel {
    enum class Feature : int32_t { DeckLoadout = 0, ShopSlots = 1, PvE = 2 };

    struct UnlockableFeature {
        Feature m_feature = Feature::DeckLoadout;
        int32_t m_level = 0;

        UnlockableFeature() = default;
        UnlockableFeature(Feature feature, int32_t level) : m_feature(feature), m_level(level) {}
        UnlockableFeature Copy() const { return UnlockableFeature(m_feature, m_level); }
        bool operator==(const UnlockableFeature&) const = default;
        RT_FIELDS(m_feature, m_level)
    };

    using Data = PlayerLevelData;
};

// One player level. The hero multipliers are read by the hero asset.
struct PlayerLevelData {
    std::string m_name;  // not set from the lobby
    int32_t m_level = 0;
    int32_t m_cumulativeExperience = 0;
    std::vector<PlayerLevel::UnlockableFeature> m_unlockableFeatures;
    float m_heroBaseHealthMultiplier = 1;
    float m_heroHealthRegenSpeedMultiplier = 1;
    float m_heroArmorBaseHealthMultiplier = 1;
    float m_heroArmorHealthCapMultiplier = 1;

    bool operator==(const PlayerLevelData&) const = default;
    RT_FIELDS(m_name, m_level, m_cumulativeExperience, m_unlockableFeatures, m_heroBaseHealthMultiplier,
              m_heroHealthRegenSpeedMultiplier, m_heroArmorBaseHealthMultiplier, m_heroArmorHealthCapMultiplier)
};

class UpgradesData : public rt::ScriptableObject {
    RT_OBJECT(UpgradesData, rt::ScriptableObject, "UpgradesData")
public:
    // One upgrade step, keyed by its level in the service's tables.
    struct CardLevels {
        int32_t m_level = 0;
        int32_t m_duplicates = 0;
        int32_t m_softCurrency = 0;
        int32_t m_xpGained = 0;
        int32_t m_resourceTier1 = 0;
        int32_t m_resourceTier2 = 0;
        int32_t m_resourceTier3 = 0;
        bool operator==(const CardLevels&) const = default;
        RT_FIELDS(m_level, m_duplicates, m_softCurrency, m_xpGained, m_resourceTier1, m_resourceTier2,
                  m_resourceTier3)
    };

    struct CardLevelsPerRarity {
        std::vector<CardLevels> m_common;
        std::vector<CardLevels> m_rare;
        std::vector<CardLevels> m_epic;
        std::vector<CardLevels> m_legendary;
        RT_FIELDS(m_common, m_rare, m_epic, m_legendary)
    };

    CardLevelsPerRarity m_cardsLevelsDataPerRarity;
    CardLevelsPerRarity m_heroesLevelsDataPerRarity;
    std::vector<PlayerLevelData> m_playerDataPerLevelForExport;  // the shipped levels (offline lobby)

    // The levels in force; the entry at index n describes player level n + 1.
    const std::vector<PlayerLevelData>& PlayerDataPerLevel() const { return _playerDataPerLevel; }
    void SetPlayerDataPerLevel(std::vector<PlayerLevelData> levels) { _playerDataPerLevel = std::move(levels); }

    template <class V>
    void Reflect(V& v) {
        v("m_cardsLevelsDataPerRarity", m_cardsLevelsDataPerRarity);
        v("m_heroesLevelsDataPerRarity", m_heroesLevelsDataPerRarity);
        v("m_playerDataPerLevelForExport", m_playerDataPerLevelForExport);
        v("_playerDataPerLevel", _playerDataPerLevel);
    }

private:
    std::vector<PlayerLevelData> _playerDataPerLevel;
};
