// FreeMovementValues: writes the free-movement card's reach, ground speed and cost into the card asset
// itself, so every later user of the card sees them (until the card is loaded again).
#pragma once

#include <cstdint>

#include "cardmodel/Card.h"

class FreeMovementValues {
public:
    // False (logged) when the card has no path-finding interaction or no card info.
    static bool Apply(ProjectVantor::CardModel::Card& card, float range, float speed, int32_t cost);
};
