// The upgrade steps of cards and heroes per rarity and the player-level table, served by the player-resources
// services (GetUpgradesData, GetCurrentPlayerLevelData) and read by the hero model to scale its values. Kept
// below the card model and the lobby services so that all of them read one record; the rarity is only named
// here, and the queries over the tables are implemented with the lobby's static data.
// A card of a rarity with fewer steps starts at a higher level, so that every rarity ends at the same
// maximum level (GetStartingLevel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptableObject.h"

namespace ProjectVantor::CardModel {
enum class CardRarity : int32_t;
}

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

// One upgrade step (UpgradesData.CardLevels): the cost of upgrading from m_level and the experience it gives.
struct UpgradesDataCardLevels {
    int32_t m_level = 0;
    int32_t m_duplicates = 0;
    int32_t m_softCurrency = 0;
    int32_t m_xpGained = 0;
    int32_t m_resourceTier1 = 0;
    int32_t m_resourceTier2 = 0;
    int32_t m_resourceTier3 = 0;

    bool operator==(const UpgradesDataCardLevels&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_level", m_level);
        v("m_duplicates", m_duplicates);
        v("m_softCurrency", m_softCurrency);
        v("m_xpGained", m_xpGained);
        v("m_resourceTier1", m_resourceTier1);
        v("m_resourceTier2", m_resourceTier2);
        v("m_resourceTier3", m_resourceTier3);
    }
};

// UpgradesData.CardLevelsPerRarity.
struct UpgradesDataCardLevelsPerRarity {
    std::vector<UpgradesDataCardLevels> m_common;
    std::vector<UpgradesDataCardLevels> m_rare;
    std::vector<UpgradesDataCardLevels> m_epic;
    std::vector<UpgradesDataCardLevels> m_legendary;

    // The list of a rarity; null for Any or an unknown value.
    const std::vector<UpgradesDataCardLevels>* Of(ProjectVantor::CardModel::CardRarity rarity) const;

    template <class V>
    void Reflect(V& v) {
        v("m_common", m_common);
        v("m_rare", m_rare);
        v("m_epic", m_epic);
        v("m_legendary", m_legendary);
    }
};

class UpgradesData : public rt::ScriptableObject {
    RT_OBJECT(UpgradesData, rt::ScriptableObject, "UpgradesData")
public:
    using CardLevels = UpgradesDataCardLevels;
    using CardLevelsPerRarity = UpgradesDataCardLevelsPerRarity;

    CardLevelsPerRarity m_cardsLevelsDataPerRarity;
    CardLevelsPerRarity m_heroesLevelsDataPerRarity;
    std::vector<PlayerLevelData> m_playerDataPerLevelForExport;  // the shipped levels

    // Card step counts; each logs an error when the hero list of that rarity has another length.
    int32_t CommonUpgradeCount() const;
    int32_t RareUpgradeCount() const;
    int32_t EpicUpgradeCount() const;
    int32_t LegendaryUpgradeCount() const;
    int32_t MaxGadgetsAndHeroesLevel() const { return CommonUpgradeCount() + 1; }
    int32_t MaxPlayerLevel() const { return static_cast<int32_t>(_playerDataPerLevel.size()); }
    // The levels in force.
    const std::vector<PlayerLevelData>& PlayerDataPerLevel() const { return _playerDataPerLevel; }
    void SetPlayerDataPerLevel(std::vector<PlayerLevelData> levels) {
        _playerDataPerLevel = std::move(levels);
    }
    int32_t StartingDecksCount() const;
    int32_t MaxDecksCount() const;
    // Common count - count of the rarity + 1; -1 (with an error) for another rarity.
    int32_t GetStartingLevel(ProjectVantor::CardModel::CardRarity rarity) const;
    // The cumulative experience of level 1..MaxPlayerLevel; 0 with an error outside.
    int32_t GetExperienceNeededForPlayerLevel(int32_t level) const;

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_cardsLevelsDataPerRarity", m_cardsLevelsDataPerRarity);
        v("m_heroesLevelsDataPerRarity", m_heroesLevelsDataPerRarity);
        v("m_playerDataPerLevelForExport", m_playerDataPerLevelForExport);
        v("_playerDataPerLevel", _playerDataPerLevel);
    }

private:
    int32_t CountOf(ProjectVantor::CardModel::CardRarity rarity, const char* name) const;

    std::vector<PlayerLevelData> _playerDataPerLevel;
};
