// DeckExtension: a deck record's cards and hero, looked up by id hash through the asset manager. An id with
// no asset gives an empty entry (cards) or null (hero); the caller decides what an unknown id means.
#pragma once

#include <vector>

#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "playerrecord/Player.h"

namespace DeckExtension {

// The deck's cards in slot order, one entry per slot.
std::vector<ProjectVantor::CardModel::Card*> Gadgets(const ProjectVantor::Persistence::Deck& deck);
ProjectVantor::CardModel::Hero* Hero(const ProjectVantor::Persistence::Deck& deck);

}  // namespace DeckExtension
