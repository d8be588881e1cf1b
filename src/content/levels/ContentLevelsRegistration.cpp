/*
 * Registers the level, chapter, card-list and game-options types once, then the options
 * singleton's accessor.
 */
#include "content/levels/ContentLevelsRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "content/levels/SmallRecords.h"

void RegisterContentLevelsTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type : {
                 &LevelInfo::StaticType(),
                 &ChapterInfo::StaticType(),
                 &LocalCardList::StaticType(),
                 &GameOptionsManager::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
        // Kept within the guarded block because the accessor is to be registered only once.
        GameOptionsManager::RegisterResolveInstanceMethod();
    });
}
