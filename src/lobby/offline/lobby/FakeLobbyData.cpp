/*
 * Rebuilds the id hash, rarity and type lists together, so that one index describes the same card
 * or hero in all three.
 */
#include "FakeLobbyData.h"

void FakeLobbyData::GenerateCardRarityLists() {
    m_cardsKeyHashCodes.clear();
    m_rarityValues.clear();
    m_typeValues.clear();
    for (const auto& card : m_availableCards) {
        // Entries without card info are skipped before the first push, which keeps the three lists
        // equally long.
        if (!card || !card->CardInfo()) continue;
        m_cardsKeyHashCodes.push_back(card->GetUniqueIdHashCode());
        m_rarityValues.push_back(card->CardInfo()->m_cardRarity);
        m_typeValues.push_back(card->CardInfo()->m_cardType);
    }
    for (const auto& hero : m_availableHeroes) {
        const ProjectVantor::CardModel::Card* power = hero ? hero->PowerCard() : nullptr;
        if (!power || !power->CardInfo()) continue;
        m_cardsKeyHashCodes.push_back(hero->GetUniqueIdHashCode());
        m_rarityValues.push_back(power->CardInfo()->m_cardRarity);
        m_typeValues.push_back(power->CardInfo()->m_cardType);
    }
}
