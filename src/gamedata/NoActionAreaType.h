// What may not be done in a no-action area of a level: the level layout's areas and the play-area checks
// share this one kind.
#pragma once

#include <cstdint>

namespace ProjectVantor::GameLevels {

enum class NoActionAreaType : int32_t { NoCardArea = 0, NoTrapArea = 1, NoPlayerArea = 2 };

}  // namespace ProjectVantor::GameLevels
