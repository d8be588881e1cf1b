// The 2D vector of the card model: the game's own vector type, for positions, sizes and offsets alike.
#pragma once

#include "engine/maths/Vector2.h"

namespace ProjectVantor::CardModel {

using Vector2 = ProjectVantor::Mathematics::Vector2;

}  // namespace ProjectVantor::CardModel
