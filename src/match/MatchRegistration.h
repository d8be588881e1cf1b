// Registers the match controller's reflected types (the game scene names GameController by its type name).
#pragma once

namespace ProjectVantor::Match {

void RegisterMatchTypes();

}  // namespace ProjectVantor::Match
