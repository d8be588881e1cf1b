// DailyQuestManager: the catalogue of every daily quest, special-event daily quests included: each quest's
// objective and description, the weighted daily draw of the offline lobby, and the first progress event of
// each daily quest during the current match. A daily load replaces the catalogue; special-event loads add
// to it. A table row with too few cells is logged and skipped; a bound that is not an integer, a parameter
// that does not parse or a repeated daily id ends that load at its row (logged; the rows before it stay and
// the load does not mark the catalogue ready).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ScriptableSingleton.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "net/shared/UlmQuestStructs.h"
#include "progression/quests/QuestDescription.h"
#include "progression/quests/QuestObjective.h"

namespace ProjectVantor::Quests {

using MobileLobby::GameplayEvents::QuestProgressEvent;

class DailyQuestManager : public CobbalEngine::Core::Singleton<DailyQuestManager> {
public:
    static constexpr std::string_view DEFAULT_REWARD_ID = "DailyQuest_Rewards";
    static constexpr int DAILY_TABLE_COLUMNS = 15;
    static constexpr int SPECIAL_EVENT_TABLE_COLUMNS = 20;
    // Draw weight per draw index (PVP, PVE, PLAY, COLLECT&SPEND, SOCIAL).
    static constexpr std::array<float, 5> DAILY_QUEST_CATEGORY_WEIGHTS = {1.0f, 1.6f, 2.8f, 0.8f, 0.0f};

    DailyQuestManager();
    ~DailyQuestManager();

    void Initialize(std::string_view data);
    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSDailyQuestData>& lobbyData);
    void InitializeSpecialEvent(std::string_view data);
    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventQuestsData>& lobbyData);

    // `amount` quest ids drawn by weight among the selectable quests (an entry stays empty when nothing is
    // left to draw); empty before a load has completed.
    std::optional<std::vector<std::string>> GetNewDailyQuests(int32_t amount);
    // Null (logged) for an unknown id.
    const DailyDescription* GetDailyDescriptionForId(std::string_view questId) const;
    const std::map<std::string, std::unique_ptr<DailyDescription>, std::less<>>& GetAllDailyDescriptions()
        const {
        return _dailyDescriptions;
    }
    // The quest's reward id; DEFAULT_REWARD_ID for an id outside the daily table (special-event quests too).
    std::string GetQuestRewardId(std::string_view questId) const;
    // The daily-table objective of the quest; null when there is none.
    QuestObjective* GetQuestObjective(std::string_view questId) const;

    void RegisterQuestProgressEvent();
    void RemoveQuestProgressEvent();
    void OnQuestProgress(MobileLobby::GameplayEvents::GameplayEventData& gameplayEvent);
    void AddProgressedQuest(const QuestProgressEvent& quest);
    const std::vector<QuestProgressEvent>& GetAllProgressedQuests() const {
        return _progressedQuestsDuringStage;
    }

    bool IsInitialized() const { return _isInitialized; }

private:
    struct Row {
        std::string questId, localizationKey, prerequisite, prerequisiteId, arenaMin, arenaMax, category,
            keyword, amount;
        Variables variables;
        std::string rewardId, specialEvent;
    };
    void BeginDailyLoad();
    // Builds and files one quest; false when the keyword is not supported (the row is skipped).
    bool LoadRow(const Row& row, int rowNumber, bool daily);

    std::vector<std::unique_ptr<QuestObjective>> _objectives;  // owns every objective of the catalogue
    std::array<std::vector<QuestObjective*>, 5> _questTypes;   // PVP, PVE, PLAY, COLLECT&SPEND, SOCIAL
    std::map<std::string, QuestObjective*, std::less<>> _dailyQuests;
    std::map<std::string, std::unique_ptr<DailyDescription>, std::less<>> _dailyDescriptions;
    std::vector<QuestProgressEvent> _progressedQuestsDuringStage;
    std::array<std::vector<QuestObjective*>, 5> _availableQuests;
    bool _isInitialized = false;
};

}  // namespace ProjectVantor::Quests
