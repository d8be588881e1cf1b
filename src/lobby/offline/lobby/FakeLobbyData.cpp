#include "FakeLobbyData.h"

void FakeLobbyData::FillStartingDecks() {
    for (size_t i = 0; i < m_startingDecks.size(); ++i) {
        StartingDeck& deck = m_startingDecks[i];
        deck.m_deckHero = m_startingHeroes.empty() ? HeroRef() : m_startingHeroes.front();
        deck.m_deck.assign(8, CardRef());
        for (size_t slot = 0; slot < 8 && i + slot < m_startingCards.size(); ++slot)
            deck.m_deck[slot] = m_startingCards[i + slot];
    }
}

void FakeLobbyData::GenerateCardRarityLists() {
    m_cardsKeyHashCodes.clear();
    m_rarityValues.clear();
    m_typeValues.clear();
    for (const auto& card : m_availableCards) {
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
