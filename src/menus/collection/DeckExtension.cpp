/*
 * Turns a deck record's id hashes into card and hero pointers; without an asset manager the
 * lookups give null.
 */
#include "menus/collection/DeckExtension.h"

#include "menus/collection/CollectionServices.h"

namespace DeckExtension {

std::vector<ProjectVantor::CardModel::Card*> Gadgets(const ProjectVantor::Persistence::Deck& deck) {
    std::vector<ProjectVantor::CardModel::Card*> cards;
    cards.reserve(deck.m_cardIdHashCodes.size());
    auto* assets = Collection::Assets();
    // Null entries are kept, so an entry's index stays its slot number.
    for (const int32_t id : deck.m_cardIdHashCodes)
        cards.push_back(assets ? assets->GetCardByUniqueIDHash(id) : nullptr);
    return cards;
}

ProjectVantor::CardModel::Hero* Hero(const ProjectVantor::Persistence::Deck& deck) {
    auto* assets = Collection::Assets();
    return assets ? assets->GetHeroByUniqueIDHash(deck.m_heroIdHashCode) : nullptr;
}

}  // namespace DeckExtension
