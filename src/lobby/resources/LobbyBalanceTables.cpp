/*
 * Fills the decks already in the list from the starting heroes and cards; the number of decks
 * stays as it is, so an empty list stays empty.
 */
#include "lobby/resources/LobbyBalanceTables.h"

#include "gamedata/GameConstants.h"

void LobbyBalanceTables::FillStartingDecks() {
    const size_t size = static_cast<size_t>(GameConstants::DECK_SIZE);
    for (size_t i = 0; i < m_startingDecks.size(); ++i) {
        StartingDeck& deck = m_startingDecks[i];
        deck.m_deckHero = m_startingHeroes.empty() ? HeroRef() : m_startingHeroes.front();
        deck.m_deck.assign(size, CardRef());
        for (size_t slot = 0; slot < size && i + slot < m_startingCards.size(); ++slot)
            deck.m_deck[slot] = m_startingCards[i + slot];
    }
}
