#include "lobby/resources/staticdata/UpgradesData.h"

#include <algorithm>
#include <string>

#include "engine/debugging/Debug.h"

using CobbalEngine::Debug;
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

int32_t UpgradesData::UpgradeCount(CardRarity rarity) const {
    static constexpr const char* cNames[] = {"Common", "Rare", "Epic", "Legendary"};
    const auto* cards = m_cardsLevelsDataPerRarity.Of(rarity);
    const auto* heroes = m_heroesLevelsDataPerRarity.Of(rarity);
    if (!cards || !heroes) return 0;
    if (cards->size() != heroes->size())
        Debug::LogError(
            std::string("Gadgets and heroes data must contain the same number of upgrades for the rarity: ") +
            cNames[static_cast<int>(rarity)]);
    return static_cast<int32_t>(cards->size());
}

PlayerLevelData* UpgradesData::PlayerLevelRow(int64_t level) {
    if (level < 1 || level > MaxPlayerLevel()) return nullptr;
    return &_playerDataPerLevel[static_cast<size_t>(level - 1)];
}

int32_t UpgradesData::StartingDecksCount() const {
    return _playerDataPerLevel.empty() ? -1 : _playerDataPerLevel.front().DeckLoadoutCount();
}

int32_t UpgradesData::MaxDecksCount() const {
    int32_t most = 0;
    for (const auto& level : _playerDataPerLevel) most = std::max(most, level.DeckLoadoutCount());
    return most;
}

int32_t UpgradesData::GetStartingLevel(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common:
        case CardRarity::Rare:
        case CardRarity::Epic:
        case CardRarity::Legendary:
            return CommonUpgradeCount() - UpgradeCount(rarity) + 1;
        default:
            Debug::LogError("CardRarity type not supported");
            return -1;
    }
}

int32_t UpgradesData::GetExperienceNeededForPlayerLevel(int32_t level) const {
    if (level < 1 || level > MaxPlayerLevel()) {
        Debug::LogError("Invalid function call. Player level requested is " + std::to_string(level) +
                        " but must be between 1 and " + std::to_string(MaxPlayerLevel()) + " (inclusive)");
        return 0;
    }
    return _playerDataPerLevel[static_cast<size_t>(level - 1)].m_cumulativeExperience;
}
