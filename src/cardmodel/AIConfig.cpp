/*
 * Gathers a bot's cards from its three lists into one list of plain pointers.
 */
#include "cardmodel/AIConfig.h"

#include <algorithm>

namespace ProjectVantor::DataModel::AI {

std::vector<Card*> AIConfig::GetAllCards() const {
    std::vector<Card*> cards;
    for (const auto* list : {&m_aiPowerCards, &m_aiDeckCards, &m_aiPermanentCards}) {
        for (const AICard& entry : *list) {
            Card* card = entry.m_card.Get();
            // Duplicates are judged by pointer, so one card listed at two levels appears once.
            if (card && std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
        }
    }
    return cards;
}

}  // namespace ProjectVantor::DataModel::AI
