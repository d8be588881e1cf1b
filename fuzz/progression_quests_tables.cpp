// Quest and special-event table text from the shipped content or a download: every loader must refuse
// bad rows with a log line and never crash. The first byte picks the loader, the rest is the table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Log.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/SpecialEventsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::Log::SetConsole(false), true);
    (void)quiet;
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    using namespace ProjectVantor;
    switch (data[0] % 6) {
        case 0: {
            Quests::DailyQuestManager daily;
            daily.Initialize(text);
            break;
        }
        case 1: {
            Quests::DailyQuestManager daily;
            daily.Initialize(text);
            daily.InitializeSpecialEvent(text);
            break;
        }
        case 2: {
            Quests::MissionsManager missions;
            missions.Initialize(text);
            break;
        }
        case 3: {
            Quests::MissionsManager missions;
            missions.InitializeSpecialEvent(text);
            break;
        }
        case 4: {
            Quests::AchievementsManager achievements;
            achievements.Initialize(text);
            break;
        }
        default: {
            SpecialEvents::SpecialEventsManager events;
            events.Initialize(text);
            break;
        }
    }
    return 0;
}
