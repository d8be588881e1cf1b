// ResultQuestLists: the rows of a result screen's mission, quest and achievement lists, cloned from the
// screen's row templates under its list containers, one per entry in the entries' order (the screens put
// the redeemable ones first). A refill destroys the rows it made before; a row's claim calls the screen back.
// Missing templates or containers build nothing. The screens also share how they read the match's
// achievements and how a row's claim reaches a screen that may be gone.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Transform.h"
#include "ui/Selectable.h"
#include "engine/core/IPlayerResourcesManager.h"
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
    // The unlocked achievements among those the match moved, in event order, appended to `entries`;
    // `completed` counts the redeemable ones. Answers whether the match moved any achievement at all.
    static bool CollectAchievements(const ResultQuestSource& source,
                                    CobbalEngine::Core::IPlayerResourcesManager* resources,
                                    std::vector<ResultListEntry>& entries, int32_t& completed);
    // The tab whose panel shows is drawn as the shown one (not interactable: its look says so); the others
    // can be pressed. Missing tabs are skipped.
    static void MarkShownTab(std::initializer_list<rt::Selectable*> tabs, rt::Selectable* shown);
    // One redeemable row claimed: one fewer to claim, and the list's notification only while some are left.
    static void Claimed(int32_t& completed, rt::GameObject* notification);
    // A row's claim: `claim` on the screen, while the screen lives.
    template <class Screen>
    static std::function<void()> ClaimOn(Screen& screen, void (Screen::*claim)()) {
        rt::Ref<Screen> self(&screen);
        return [self, claim] {
            if (Screen* s = self.Get()) (s->*claim)();
        };
    }
};

}  // namespace ProjectVantor::View
