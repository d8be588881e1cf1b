// One point of a path over the level's platforms. Paths are produced while a match runs on the game
// server; the card model only carries them. The level model owns this type (with the platform the point
// lies on); until the card model is joined to it, the point holds its position alone.
#pragma once

#include "Reflection.h"
#include "cardmodel/CardVector.h"

namespace ProjectVantor::CardModel::Seams {

struct PathPoint {
    Vector2 _position{0, 0};
    RT_FIELDS(_position)
};

}  // namespace ProjectVantor::CardModel::Seams
