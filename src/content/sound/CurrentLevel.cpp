/*
 * Reads and writes the level id in the game options instance; without an instance, reads give 0
 * and writes are dropped.
 */
#include "CurrentLevel.h"

#include "content/levels/GameOptionsManager.h"

namespace SoundLevel {

int32_t CurrentLevelId() {
    auto* options = GameOptionsManager::Instance();
    return options ? options->LevelId : 0;
}

void SetCurrentLevelId(int32_t levelId) {
    if (auto* options = GameOptionsManager::Instance()) options->LevelId = levelId;
}

}  // namespace SoundLevel
