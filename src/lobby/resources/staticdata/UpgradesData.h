// The upgrade steps of cards and heroes per rarity and the player levels in force. The shipped asset holds
// the exported levels; online the lobby's player-level payload sets the levels in force.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ScriptableObject.h"
#include "cardmodel/CardInfoNode.h"
#include "lobby/resources/staticdata/PlayerLevel.h"

// UpgradesData.CardLevels: one upgrade step, keyed by m_level in the tables.
struct UpgradesDataCardLevels {
    static constexpr std::string_view FullName = "UpgradesData+CardLevels";

    int32_t m_level = 0;
    int32_t m_duplicates = 0;
    int32_t m_softCurrency = 0;
    int32_t m_xpGained = 0;
    int32_t m_resourceTier1 = 0;
    int32_t m_resourceTier2 = 0;
    int32_t m_resourceTier3 = 0;

    bool operator==(const UpgradesDataCardLevels&) const = default;
    RT_FIELDS(m_level, m_duplicates, m_softCurrency, m_xpGained, m_resourceTier1, m_resourceTier2,
              m_resourceTier3)
};

// UpgradesData.CardLevelsPerRarity.
struct UpgradesDataCardLevelsPerRarity {
    static constexpr std::string_view FullName = "UpgradesData+CardLevelsPerRarity";

    std::vector<UpgradesDataCardLevels> m_common;
    std::vector<UpgradesDataCardLevels> m_rare;
    std::vector<UpgradesDataCardLevels> m_epic;
    std::vector<UpgradesDataCardLevels> m_legendary;

    // The list of a rarity; null for Any.
    const std::vector<UpgradesDataCardLevels>* Of(ProjectVantor::CardModel::CardRarity rarity) const;
    bool operator==(const UpgradesDataCardLevelsPerRarity&) const = default;
    RT_FIELDS(m_common, m_rare, m_epic, m_legendary)
};

class UpgradesData : public rt::ScriptableObject {
    RT_OBJECT(UpgradesData, rt::ScriptableObject, "UpgradesData")
public:
    using CardLevels = UpgradesDataCardLevels;
    using CardLevelsPerRarity = UpgradesDataCardLevelsPerRarity;
    using CardRarity = ProjectVantor::CardModel::CardRarity;

    CardLevelsPerRarity m_cardsLevelsDataPerRarity;
    CardLevelsPerRarity m_heroesLevelsDataPerRarity;
    std::vector<PlayerLevelData> m_playerDataPerLevelForExport;

    // Card upgrade steps of the rarity; logs the error when the heroes of that rarity have another count.
    int32_t CommonUpgradeCount() const { return UpgradeCount(CardRarity::Common); }
    int32_t RareUpgradeCount() const { return UpgradeCount(CardRarity::Rare); }
    int32_t EpicUpgradeCount() const { return UpgradeCount(CardRarity::Epic); }
    int32_t LegendaryUpgradeCount() const { return UpgradeCount(CardRarity::Legendary); }
    int32_t MaxGadgetsAndHeroesLevel() const { return CommonUpgradeCount() + 1; }

    int32_t MaxPlayerLevel() const { return static_cast<int32_t>(_playerDataPerLevel.size()); }
    const std::vector<PlayerLevelData>& PlayerDataPerLevel() const { return _playerDataPerLevel; }
    std::vector<PlayerLevelData>& PlayerDataPerLevel() { return _playerDataPerLevel; }
    void SetPlayerDataPerLevel(std::vector<PlayerLevelData> levels) {
        _playerDataPerLevel = std::move(levels);
    }
    // The row of a player level counted from 1; null outside 1 .. MaxPlayerLevel.
    PlayerLevelData* PlayerLevelRow(int64_t level);

    int32_t StartingDecksCount() const;
    int32_t MaxDecksCount() const;
    // The level at which a card of that rarity starts; -1 (logged) for Any.
    int32_t GetStartingLevel(CardRarity rarity) const;
    // 0 (logged) outside 1 .. MaxPlayerLevel.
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
    int32_t UpgradeCount(CardRarity rarity) const;

    std::vector<PlayerLevelData> _playerDataPerLevel;
};
