/*
 * Scans the chapter's levels from the front and passes over unset references, so a gap in the list
 * does not stop the search.
 */
#include "content/levels/ChapterInfo.h"

#include "engine/debugging/Debug.h"

bool ChapterInfo::TryGetLevelInfo(int32_t levelId, ::LevelInfo*& levelInfo) const {
    for (const auto& level : m_listLevelInfos) {
        if (level && level->LevelId() == levelId) {
            levelInfo = level.Get();
            return true;
        }
    }
    CobbalEngine::Debug::LogError("[ChapterInfo.TryGetLevelInfo] LevelInfo of ID " + std::to_string(levelId) +
                                  " has not been found in " + GetName());
    // Overwrites any earlier result the caller's pointer still holds.
    levelInfo = nullptr;
    return false;
}
