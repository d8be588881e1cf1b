// ResultQuestLists: the rows of a result screen's mission, quest and achievement lists, cloned from the
// screen's row templates under its list containers, one per entry in the entries' order (the screens put
// the redeemable ones first). A refill destroys the rows it made before; a row's claim calls the screen back.
// Missing templates or containers build nothing.
#pragma once

#include <functional>
#include <vector>

#include "Transform.h"
#include "menus/progression/quests/AchievementsMenu.h"
#include "menus/progression/quests/DailyQuestElement.h"
#include "menus/progression/quests/MissionsMenu.h"
#include "view/hud/ResultScreen.h"

namespace ProjectVantor::View {

struct ResultQuestLists {
    static void FillMissions(std::vector<rt::Ref<MissionElement>>& rows,
                             const std::vector<ResultListEntry>& entries, MissionElement* rowTemplate,
                             rt::Transform* container, std::function<void()> onClaim);
    // Rows marked as shown in a result screen, with the slot's completion time and, when ready, its rewards.
    static void FillQuests(std::vector<rt::Ref<DailyQuestElement>>& rows,
                           const std::vector<ResultListEntry>& entries, DailyQuestElement* rowTemplate,
                           rt::Transform* container, std::function<void()> onClaim);
    static void FillAchievements(std::vector<rt::Ref<AchievementElement>>& rows,
                                 const std::vector<ResultListEntry>& entries, AchievementElement* rowTemplate,
                                 rt::Transform* container, std::function<void()> onClaim);
};

}  // namespace ProjectVantor::View
