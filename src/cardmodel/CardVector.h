// The card model's two vector types. Card graphs store the engine's 2D vector (node layout, areas, forces,
// vector values, per-level vectors); trajectories use the game's own vector, as the simulation does.
#pragma once

#include "Vector2.h"
#include "engine/maths/Vector2.h"

namespace ProjectVantor::CardModel {

using Vector2 = rt::Vector2;
using GameVector2 = ProjectVantor::Mathematics::Vector2;

}  // namespace ProjectVantor::CardModel
