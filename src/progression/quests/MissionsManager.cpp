/*
 * Builds the mission catalogue from spreadsheet text or lobby data, answers queries about it, and
 * records which missions progressed during a match. Both sources are turned into Row values and go
 * through LoadMission, which fills the objective list and the description list in step. Initialize
 * clears the catalogue and InitializeSpecialEvent adds to it, so they must run in that order.
 * Lobby data is kept in two lists, and each delivery rebuilds the catalogue from those alone,
 * dropping whatever the spreadsheets had loaded.
 */
#include "MissionsManager.h"

#include <algorithm>
#include <stdexcept>

#include "content/tables/Spreadsheet.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/debugging/Debug.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestServices.h"
#include "progression/quests/SpecialEventsManager.h"

namespace ProjectVantor::Quests {

using CobbalEngine::Debug;
using MobileLobby::GameplayEvents::FakeLobbyGameplayEventManager;
using MobileLobby::GameplayEvents::GameplayEventListener;

namespace {

// Without a player resources manager a mission counts as not completed, so it can still be listed
// as available.
bool IsMissionCompleted(const QuestDescription& d) {
    auto* resources = PlayerResources();
    return resources && resources->IsQuestCompleted(d.m_questId);
}

}  // namespace

MissionsManager::MissionsManager() = default;
MissionsManager::~MissionsManager() = default;

// Returns false when the factory makes no objective for the row. A std::invalid_argument raised on
// the way, such as the one for a repeated id, is left to the caller, because the table and lobby
// loads react to it differently.
bool MissionsManager::LoadMission(const Row& row, bool specialEvent) {
    int32_t idNumber = ParseInt(row.idNumber);
    int32_t chapter = ParseInt(row.chapter);
    int32_t section = ParseInt(row.section);
    std::string rewardId(specialEvent ? EVENT_REWARD_SHEET : REWARD_SHEET);
    auto requirement = std::make_shared<MissionRequirement>(chapter, section);
    auto objective = QuestFactory::MakeQuest(row.keyword, idNumber, row.missionId, rewardId, requirement,
                                             row.amount, row.variables);
    // Leaves before the id is recorded, so a later row with the same id can still load.
    if (!objective) return false;
    // As the daily quests: a repeated id is a fault of the table, not a second quest.
    if (!_loadedIds.insert(row.missionId).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + row.missionId);
    // Reached only once the id has been accepted, so a rejected duplicate leaves both lists
    // untouched. Ordinary and special-event missions share one id set, so an id can't appear in
    // both groups.
    _missions.push_back(std::move(objective));
    const auto& v = row.variables;
    // The special-event name stays empty for ordinary missions; the queries below use that to tell
    // the two groups apart.
    _missionDescriptions.push_back(std::make_unique<MissionDescription>(
        chapter, section, idNumber, row.missionId, rewardId, row.localizationKey, row.amount, v[0], v[1],
        v[2], v[3], specialEvent ? row.specialEvent : std::string(), row.iconName));
    return true;
}

void MissionsManager::LoadTable(std::string_view data, bool specialEvent) {
    const int needed = specialEvent ? SPECIAL_EVENT_TABLE_COLUMNS : MISSION_TABLE_COLUMNS;
    Spreadsheet sheet;
    sheet.Load(data);
    // Starts at 1, so row 0 is never loaded as a mission.
    for (int r = 1; r < sheet.GetNbRows(); ++r) {
        const auto& c = sheet.GetRow(r);
        // Checked before any cell is read, since the row is built by fixed index. A short row
        // costs only itself, and the loop goes on.
        if (static_cast<int>(c.size()) < needed) {
            Debug::LogError(fmt::format("[MissionsManager] Mission row {} has {} cells, {} needed; skipped",
                                        r, c.size(), needed));
            continue;
        }
        try {
            // The cells are positional and must follow Row's member order. Special-event tables
            // have the event name in cell 11, which moves the icon name to cell 12; in ordinary
            // tables cell 11 is the icon.
            LoadMission({c[0],
                         c[1],
                         c[2],
                         c[3],
                         c[4],
                         c[5],
                         {c[6], c[7], c[8], c[9]},
                         c[10],
                         specialEvent ? c[11] : std::string(),
                         specialEvent ? c[12] : c[11]},
                        specialEvent);
        } catch (const std::invalid_argument& e) {
            Debug::LogError(
                fmt::format("[MissionsManager] Mission row {}: {}; the load stops here", r, e.what()));
            // Rows already loaded stay. If row 3 throws, rows 1 and 2 remain in the catalogue and
            // row 4 onwards is not read.
            return;
        }
    }
}

void MissionsManager::Initialize(std::string_view data) {
    // All three containers must be cleared together: ids left in _loadedIds would make the same
    // missions fail as duplicates on reload. Description and objective pointers handed out earlier
    // become invalid here.
    _missions.clear();
    _missionDescriptions.clear();
    _loadedIds.clear();
    LoadTable(data, false);
}

void MissionsManager::InitializeSpecialEvent(std::string_view data) {
    LoadTable(data, true);
}

void MissionsManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSMissionData>& lobbyData) {
    // An empty delivery changes nothing: the data kept from the previous one and the current
    // catalogue both stay.
    if (lobbyData.empty()) {
        Debug::LogWarning("No mission data sent from lobby");
        return;
    }
    _staticMissionData = lobbyData;
    // Rebuilds from both kept lists, so ordinary and special-event data can arrive in either order
    // without one erasing the other.
    RebuildLists();
}

void MissionsManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventMissionsData>& lobbyData) {
    if (lobbyData.empty()) {
        Debug::LogWarning("No special event missions data sent from lobby");
        return;
    }
    _staticSpecialMissionData = lobbyData;
    RebuildLists();
}

void MissionsManager::RebuildLists() {
    _missions.clear();
    _missionDescriptions.clear();
    _loadedIds.clear();
    // The try block surrounds a single row, so unlike a table load, a bad entry is logged and the
    // rest still load: with five entries and a faulty third, four are kept.
    auto load = [&](const Row& row, bool special) {
        try {
            if (!LoadMission(row, special)) Debug::LogError("Failed to create quest - " + row.missionId);
        } catch (const std::invalid_argument& e) {
            Debug::LogError("Failed to create quest - " + row.missionId + " (" + e.what() + ")");
        }
    };
    // Ordinary missions go first, so when a special-event entry repeats one of their ids, the
    // ordinary mission is kept.
    for (const auto& d : _staticMissionData)
        load({std::to_string(d.id),
              d.missionId,
              std::to_string(d.chapterId),
              std::to_string(d.fogSectionId),
              d.questReq,
              std::to_string(d.amount),
              {d.variable1, d.variable2, d.variable3, d.variable4},
              d.textString,
              "",
              d.questIcon},
             false);
    // Here missionName serves as the mission id, and eventName fills the slot that is empty for
    // ordinary missions.
    for (const auto& d : _staticSpecialMissionData)
        load({std::to_string(d.id),
              d.missionName,
              std::to_string(d.chapterId),
              std::to_string(d.fogSectionId),
              d.questReq,
              std::to_string(d.amount),
              {d.variable1, d.variable2, d.variable3, d.variable4},
              d.textString,
              d.eventName,
              d.questIcon},
             true);
}

// The returned pointers refer to descriptions owned by the manager and last until the catalogue is
// next cleared. Adding special events doesn't disturb them, since the vector holds each
// description through its own pointer.
std::vector<const MissionDescription*> MissionsManager::GetAllAvailableMissions(int32_t chapterId,
                                                                                bool includeCompleted) const {
    std::vector<const MissionDescription*> out;
    for (const auto& d : _missionDescriptions)
        if (d->m_specialEvent.empty() && d->m_chapterId == chapterId &&
            (includeCompleted || !IsMissionCompleted(*d)) && d->IsUnlocked())
            out.push_back(d.get());
    return out;
}

std::vector<const MissionDescription*> MissionsManager::GetAllSpecialEventAvailableMissions(
    int32_t chapterId, bool includeCompleted) const {
    std::vector<const MissionDescription*> out;
    // Fetched once, before the loop, so every mission is judged against the same set of running
    // events. Membership in that set, not IsUnlocked, decides availability here.
    const auto running = SpecialEvents::SpecialEventsManager::Instance()->GetAllNameRunningSpecialEvent();
    for (const auto& d : _missionDescriptions)
        if (d->m_chapterId == chapterId && (includeCompleted || !IsMissionCompleted(*d)) &&
            !d->m_specialEvent.empty() &&
            std::find(running.begin(), running.end(), d->m_specialEvent) != running.end())
            out.push_back(d.get());
    return out;
}

// Special-event missions are left out, and so they don't add to GetNumberOfCompletedMissions,
// which counts this list.
std::vector<const MissionDescription*> MissionsManager::GetAllCompletedMissions(int32_t chapterId) const {
    std::vector<const MissionDescription*> out;
    for (const auto& d : _missionDescriptions)
        if (d->m_chapterId == chapterId && d->m_specialEvent.empty() && IsMissionCompleted(*d))
            out.push_back(d.get());
    return out;
}

int32_t MissionsManager::GetNumberOfCompletedMissions(int32_t chapterId) const {
    return static_cast<int32_t>(GetAllCompletedMissions(chapterId).size());
}

// Searches ordinary and special-event missions alike, whatever their completion or unlock state;
// an unknown id gives null.
const MissionDescription* MissionsManager::GetMissionDescription(std::string_view missionId) const {
    for (const auto& d : _missionDescriptions)
        if (d->m_questId == missionId) return d.get();
    return nullptr;
}

// The manager keeps ownership, so the pointer must not be deleted or held across a reload. An
// unknown id gives null.
QuestObjective* MissionsManager::GetQuestObjective(std::string_view missionId) const {
    for (const auto& o : _missions)
        if (o->m_questId == missionId) return o.get();
    return nullptr;
}

void MissionsManager::RegisterQuestProgressEvent() {
    FakeLobbyGameplayEventManager::Instance()->RegisterListener(
        GameplayEvent::QuestProgress, GameplayEventListener(this, &MissionsManager::OnMissionProgress));
    // Each registration starts a fresh record, so progress from an earlier match doesn't suppress
    // new entries.
    _missionProgressDuringStage.clear();
}

// Names the same object and method pair as the registration. The collected progress isn't cleared,
// so it can still be read after the listener is removed.
void MissionsManager::RemoveQuestProgressEvent() {
    FakeLobbyGameplayEventManager::Instance()->RemoveListener(
        GameplayEvent::QuestProgress, GameplayEventListener(this, &MissionsManager::OnMissionProgress));
}

void MissionsManager::OnMissionProgress(MobileLobby::GameplayEvents::GameplayEventData& gameplayEvent) {
    const auto* progress = dynamic_cast<const QuestProgressEvent*>(&gameplayEvent);
    // The cast gives null for a record of another class, and the type test drops progress of
    // quests that aren't missions.
    if (!progress || progress->m_questType != QuestType::Mission) return;
    // Keeps the first event of each mission: if one mission reports twice, the second report is
    // ignored and the stored record is not updated.
    for (const auto& e : _missionProgressDuringStage)
        if (e.m_questId == progress->m_questId) return;
    AddProgressedMission(*progress);
}

// Stores a copy without looking for duplicates; that test is in OnMissionProgress, so a direct
// caller can add the same mission twice.
void MissionsManager::AddProgressedMission(const QuestProgressEvent& quest) {
    _missionProgressDuringStage.push_back(quest);
}

}  // namespace ProjectVantor::Quests
