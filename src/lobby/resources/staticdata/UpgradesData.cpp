/*
 * Derives upgrade counts, starting levels and deck numbers from the per-rarity upgrade lists and
 * the per-level player data, working each out at call time. The four count methods go through
 * CountOf and GetStartingLevel builds on them, so a length mismatch between card and hero lists is
 * logged again whenever that rarity is counted.
 */
#include "engine/core/UpgradesData.h"

#include "cardmodel/CardInfoNode.h"

#include <algorithm>
#include <string>

#include "engine/debugging/Debug.h"

using ProjectVantor::CardModel::CardRarity;

const std::vector<UpgradesDataCardLevels>* UpgradesDataCardLevelsPerRarity::Of(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common:
            return &m_common;
        case CardRarity::Rare:
            return &m_rare;
        case CardRarity::Epic:
            return &m_epic;
        case CardRarity::Legendary:
            return &m_legendary;
        default:
            return nullptr;
    }
}

// The rarity must be one of the four that Of has a list for, as both results are dereferenced.
// When the lists differ in length the error is only logged, and the cards' length is returned.
int32_t UpgradesData::CountOf(CardRarity rarity, const char* name) const {
    const auto* cards = m_cardsLevelsDataPerRarity.Of(rarity);
    const auto* heroes = m_heroesLevelsDataPerRarity.Of(rarity);
    if (cards->size() != heroes->size())
        CobbalEngine::Debug::LogError(
            std::string("Gadgets and heroes data must contain the same number of upgrades for the rarity: ") +
            name);
    return static_cast<int32_t>(cards->size());
}

int32_t UpgradesData::CommonUpgradeCount() const {
    return CountOf(CardRarity::Common, "Common");
}
int32_t UpgradesData::RareUpgradeCount() const {
    return CountOf(CardRarity::Rare, "Rare");
}
int32_t UpgradesData::EpicUpgradeCount() const {
    return CountOf(CardRarity::Epic, "Epic");
}
int32_t UpgradesData::LegendaryUpgradeCount() const {
    return CountOf(CardRarity::Legendary, "Legendary");
}

int32_t UpgradesData::StartingDecksCount() const {
    // -1 covers both an empty level list and a first level without a DeckLoadout feature.
    return _playerDataPerLevel.empty() ? -1 : _playerDataPerLevel.front().DeckLoadoutCount();
}

int32_t UpgradesData::MaxDecksCount() const {
    // Starting at 0 drops the -1 of levels without the feature.
    int32_t best = 0;
    for (const auto& level : _playerDataPerLevel) best = std::max(best, level.DeckLoadoutCount());
    return best;
}

int32_t UpgradesData::GetStartingLevel(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common:
            return 1;
        case CardRarity::Rare:
            // With 10 common and 8 rare steps, a rare item starts at level 10 - 8 + 1 = 3, so its
            // eighth step falls on level 10, like the tenth common one.
            return CommonUpgradeCount() - RareUpgradeCount() + 1;
        case CardRarity::Epic:
            return CommonUpgradeCount() - EpicUpgradeCount() + 1;
        case CardRarity::Legendary:
            return CommonUpgradeCount() - LegendaryUpgradeCount() + 1;
        default:
            CobbalEngine::Debug::LogError("CardRarity type not supported");
            return -1;
    }
}

int32_t UpgradesData::GetExperienceNeededForPlayerLevel(int32_t level) const {
    if (level < 1 || level > MaxPlayerLevel()) {
        CobbalEngine::Debug::LogError("Invalid function call. Player level requested is " +
                                      std::to_string(level) + " but must be between 1 and " +
                                      std::to_string(MaxPlayerLevel()) + " (inclusive)");
        return 0;
    }
    // Level 1 is entry 0, so the list must be in level order; the entry's m_level is not
    // consulted.
    return _playerDataPerLevel[static_cast<size_t>(level - 1)].m_cumulativeExperience;
}
