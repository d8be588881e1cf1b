/*
 * Fills the callbacks of the shared result-screen source with lambdas over the mission,
 * daily-quest and achievement managers. Each lambda asks for its manager's Instance() when it is
 * called, so nothing is cached here and a screen gets the values of that moment. Progress lists
 * pass through Copy into the view's event type, and descriptions through NameOf into optional
 * names.
 */
#include "menus/progression/quests/ResultQuestJoin.h"

#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "view/hud/ResultScreen.h"

namespace ProgressionScreens {

namespace {
using ProjectVantor::Quests::AchievementsManager;
using ProjectVantor::Quests::DailyQuestManager;
using ProjectVantor::Quests::MissionsManager;
using ResultProgress = ProjectVantor::View::QuestProgressEvent;

// Rebuilds each event in the view's type. The braces fill it by position, id then progress, so a
// change in that struct's field order must be matched here.
std::vector<ResultProgress> Copy(const std::vector<ProjectVantor::Quests::QuestProgressEvent>& events) {
    std::vector<ResultProgress> out;
    out.reserve(events.size());
    for (const auto& e : events) out.push_back({e.m_questId, e.m_progress});
    return out;
}
// A null description, as for an id the manager does not know, becomes an empty optional, so
// callers can tell it from an empty name.
std::optional<std::string> NameOf(const QuestDescription* description) {
    if (description == nullptr) return std::nullopt;
    return description->GetDescription();
}
}  // namespace

void InstallResultQuestSource() {
    // Bound by reference: the assignments below must reach the object Current() returns, not a
    // local copy. Installing again just overwrites the callbacks.
    auto& source = ProjectVantor::View::ResultQuestSource::Current();
    source.missionsProgressed = [] {
        return Copy(MissionsManager::Instance()->GetAllMissionProgressDuringStage());
    };
    source.questsProgressed = [] { return Copy(DailyQuestManager::Instance()->GetAllProgressedQuests()); };
    source.achievementsProgressed = [] {
        return Copy(AchievementsManager::Instance()->GetAllProgressedAchievements());
    };
    source.missionName = [](const std::string& id) {
        return NameOf(MissionsManager::Instance()->GetMissionDescription(id));
    };
    source.questName = [](const std::string& id) {
        return NameOf(DailyQuestManager::Instance()->GetDailyDescriptionForId(id));
    };
    source.achievementName = [](const std::string& id) {
        return NameOf(AchievementsManager::Instance()->GetAchievementDescription(id));
    };
    // An id without a description reports None. The category leaves as a plain int32_t.
    source.questGoalCategory = [](const std::string& id) {
        const DailyDescription* d = DailyQuestManager::Instance()->GetDailyDescriptionForId(id);
        return static_cast<int32_t>(d ? d->m_questCategory : DailyDescriptionQuestCategory::None);
    };
    // An id without a description counts as locked; the null test must come before IsUnlocked().
    source.achievementUnlocked = [](const std::string& id) {
        const AchievementDescription* d = AchievementsManager::Instance()->GetAchievementDescription(id);
        return d != nullptr && d->IsUnlocked();
    };
    // Forwards to the same three managers whose progress is read above, so a manager added to the
    // lists needs its call here too.
    source.removeQuestProgressEvents = [] {
        MissionsManager::Instance()->RemoveQuestProgressEvent();
        DailyQuestManager::Instance()->RemoveQuestProgressEvent();
        AchievementsManager::Instance()->RemoveQuestProgressEvent();
    };
}

}  // namespace ProgressionScreens
