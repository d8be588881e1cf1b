// The level being played, as the game options hold it. Kept apart from the service headers: the game-data
// headers and the service interfaces declare some seam types differently.
#pragma once

#include <cstdint>

namespace SoundLevel {

// GameOptionsManager's LevelId.
int32_t CurrentLevelId();
void SetCurrentLevelId(int32_t levelId);

}  // namespace SoundLevel
