/*
 * Answers level questions from the collection's extra records by scanning them in stored order.
 * The level objects come from the chapter, so without one the pre-menu list is empty.
 */
#include "TutorialCollection.h"

#include <utility>

#include "engine/debugging/Debug.h"

std::vector<LevelInfo*> TutorialCollection::GetLevelsInfoBeforeMainMenu() const {
    std::vector<LevelInfo*> levels;
    const ChapterInfo* chapter = m_chapterInfo.Get();
    if (!chapter) return levels;
    for (const TutorialLevelExtraInfo& extra : m_extraLevelsInfo) {
        if (!extra.m_beforeFirstMainMenuEnter) continue;
        LevelInfo* level = nullptr;
        // An id the chapter doesn't know is left out without an error; an id recorded twice yields
        // its level twice.
        if (chapter->TryGetLevelInfo(extra.m_levelId, level) && level) levels.push_back(level);
    }
    // Adjacent swaps until a pass makes none: equal ids keep their order.
    for (bool swapped = true; swapped;) {
        // Ids 3, 1, 2 become 1, 2, 3 in the first pass; the second swaps nothing and ends the
        // loop.
        swapped = false;
        for (size_t i = 1; i < levels.size(); ++i)
            if (levels[i]->LevelId() < levels[i - 1]->LevelId()) {
                std::swap(levels[i], levels[i - 1]);
                swapped = true;
            }
    }
    return levels;
}

bool TutorialCollection::TryGetLevelExtraInfo(int32_t levelId, TutorialLevelExtraInfo& info) const {
    for (const TutorialLevelExtraInfo& extra : m_extraLevelsInfo)
        if (extra.m_levelId == levelId) {
            info = extra;
            return true;
        }
    CobbalEngine::Debug::LogError("[TutorialCollection.TryGetLevelExtraInfo] LevelExtraInfo of ID " +
                                  std::to_string(levelId) + " has not been found in " + GetName());
    info = {};
    return false;
}
