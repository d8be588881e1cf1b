// AchievementsManager: the catalogue of achievements, in load order: each achievement's objective and
// description, the queries of the achievement and profile screens, and the first progress event of each
// achievement during the current match. Each load replaces the catalogue. A table row with too few cells is
// logged and skipped; a number or parameter that does not parse ends the table load at its row (logged).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/ScriptableSingleton.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "net/shared/UlmQuestStructs.h"
#include "progression/quests/QuestDescription.h"
#include "progression/quests/QuestObjective.h"

namespace ProjectVantor::Quests {

using MobileLobby::GameplayEvents::QuestProgressEvent;

class AchievementsManager : public CobbalEngine::Core::Singleton<AchievementsManager> {
public:
    static constexpr std::string_view REWARD_SHEET = "Achievements_Rewards";
    static constexpr int TABLE_COLUMNS = 13;

    AchievementsManager();
    ~AchievementsManager();

    void Initialize(std::string_view data);
    // An empty array changes nothing (warning).
    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSAchievementData>& lobbyData);

    std::vector<const AchievementDescription*> GetAllAvailableAchievements(bool includeCompleted) const;
    std::vector<const AchievementDescription*> GetAllCompletedAchievements() const;
    int32_t GetNumberOfCompletedAchievements() const;
    const AchievementDescription* GetAchievementDescription(std::string_view missionId) const;
    QuestObjective* GetQuestObjective(std::string_view missionId) const;

    void RegisterQuestProgressEvent();
    void RemoveQuestProgressEvent();
    void OnProgressQuest(MobileLobby::GameplayEvents::GameplayEventData& gameplayEvent);
    void AddProgressedAchievement(const QuestProgressEvent& quest);
    const std::vector<QuestProgressEvent>& GetAllProgressedAchievements() const {
        return _progressedAchievementsDuringStage;
    }

private:
    struct Row {
        std::string idNumber, achievementId, parentId;
        bool keepCount = false;
        std::string keyword, amount;
        Variables variables;
        std::string localizationKey, iconName;
    };
    bool LoadAchievement(const Row& row);

    std::vector<std::unique_ptr<QuestObjective>> _achievements;
    std::unordered_set<std::string> _loadedIds;  // a table names each of its quests once
    std::vector<std::unique_ptr<AchievementDescription>> _achievementDescriptions;
    std::vector<QuestProgressEvent> _progressedAchievementsDuringStage;
};

}  // namespace ProjectVantor::Quests
