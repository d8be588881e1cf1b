/*
 * Without a player-resources service the tutorial counts as not running, whatever HiddenChapter
 * says.
 */
#include "content/levels/GameOptionsManager.h"

bool GameOptionsManager::IsFTUETutorial() const {
    auto* resources = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    return resources && resources->GetCurrentChapter() < 0 && !HiddenChapter;
}
