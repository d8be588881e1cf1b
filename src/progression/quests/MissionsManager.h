// MissionsManager: the catalogue of campaign missions and special-event missions, in load order: each
// mission's objective and description, the queries of the mission screens, and the first progress event of
// each mission during the current match. The lobby's two mission tables are kept, so either may arrive
// first and each arrival rebuilds both. A table row with too few cells is logged and skipped; a number that
// does not parse ends the table load at its row (logged; the rows before it stay).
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

class MissionsManager : public CobbalEngine::Core::Singleton<MissionsManager> {
public:
    static constexpr std::string_view EVENT_REWARD_SHEET = "Event_Missions_Rewards";
    static constexpr std::string_view REWARD_SHEET = "Missions_Rewards";
    static constexpr int MISSION_TABLE_COLUMNS = 12;
    static constexpr int SPECIAL_EVENT_TABLE_COLUMNS = 13;

    MissionsManager();
    ~MissionsManager();

    void Initialize(std::string_view data);
    void InitializeSpecialEvent(std::string_view data);
    // An empty array changes nothing (warning).
    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSMissionData>& lobbyData);
    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventMissionsData>& lobbyData);
    void RebuildLists();

    std::vector<const MissionDescription*> GetAllAvailableMissions(int32_t chapterId,
                                                                   bool includeCompleted) const;
    std::vector<const MissionDescription*> GetAllSpecialEventAvailableMissions(int32_t chapterId,
                                                                               bool includeCompleted) const;
    std::vector<const MissionDescription*> GetAllCompletedMissions(int32_t chapterId) const;
    int32_t GetNumberOfCompletedMissions(int32_t chapterId) const;
    // The first with that id; null when none.
    const MissionDescription* GetMissionDescription(std::string_view missionId) const;
    QuestObjective* GetQuestObjective(std::string_view missionId) const;
    const std::vector<std::unique_ptr<MissionDescription>>& GetAllMissionDescriptions() const {
        return _missionDescriptions;
    }

    void RegisterQuestProgressEvent();
    void RemoveQuestProgressEvent();
    void OnMissionProgress(MobileLobby::GameplayEvents::GameplayEventData& gameplayEvent);
    void AddProgressedMission(const QuestProgressEvent& quest);
    const std::vector<QuestProgressEvent>& GetAllMissionProgressDuringStage() const {
        return _missionProgressDuringStage;
    }

private:
    struct Row {
        std::string idNumber, missionId, chapter, section, keyword, amount;
        Variables variables;
        std::string localizationKey, specialEvent, iconName;
    };
    // False when the keyword is not supported (the mission is skipped).
    bool LoadMission(const Row& row, bool specialEvent);
    void LoadTable(std::string_view data, bool specialEvent);

    std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSMissionData> _staticMissionData;
    std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventMissionsData> _staticSpecialMissionData;
    std::vector<std::unique_ptr<QuestObjective>> _missions;
    std::unordered_set<std::string> _loadedIds;  // a table names each of its quests once
    std::vector<std::unique_ptr<MissionDescription>> _missionDescriptions;
    std::vector<QuestProgressEvent> _missionProgressDuringStage;
};

}  // namespace ProjectVantor::Quests
