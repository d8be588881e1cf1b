/*
 * Builds the achievement catalogue from a table or from lobby records and answers lookups on it.
 * Both sources are brought into the same row form and go through one loader, which appends an
 * objective and a description for an accepted row, so the two lists run in the same order.
 * Progress events are collected apart from the catalogue while the listener is registered. The
 * pointers handed out belong to the catalogue and dangle once a load clears it.
 */
#include "AchievementsManager.h"

#include <stdexcept>

#include "content/tables/Spreadsheet.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/debugging/Debug.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestServices.h"

namespace ProjectVantor::Quests {

using CobbalEngine::Debug;
using MobileLobby::GameplayEvents::FakeLobbyGameplayEventManager;
using MobileLobby::GameplayEvents::GameplayEventListener;

namespace {

bool IsCompleted(const QuestDescription& d) {
    auto* resources = PlayerResources();
    // Without a resources manager nothing counts as completed: the completed list is empty and the
    // available list is filtered by IsUnlocked alone.
    return resources && resources->IsQuestCompleted(d.m_questId);
}

}  // namespace

AchievementsManager::AchievementsManager() = default;
AchievementsManager::~AchievementsManager() = default;

bool AchievementsManager::LoadAchievement(const Row& row) {
    // Parsed before anything is stored, so a throw here leaves the catalogue as it was.
    int32_t idNumber = ParseInt(row.idNumber);
    auto requirement = std::make_shared<AchievementRequirement>(row.parentId, row.keepCount);
    auto objective =
        QuestFactory::MakeQuest(row.keyword, idNumber, row.achievementId, std::string(REWARD_SHEET),
                                requirement, row.amount, row.variables);
    // The id is not recorded yet at this point, so a row without an objective does not block a
    // later row with the same id.
    if (!objective) return false;
    // As the daily quests: a repeated id is a fault of the table, not a second quest.
    if (!_loadedIds.insert(row.achievementId).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    row.achievementId);
    _achievements.push_back(std::move(objective));
    const auto& v = row.variables;
    _achievementDescriptions.push_back(std::make_unique<AchievementDescription>(
        idNumber, row.achievementId, row.parentId, row.localizationKey, std::string(REWARD_SHEET),
        row.localizationKey, row.amount, v[0], v[1], v[2], v[3], row.iconName));
    return true;
}

void AchievementsManager::Initialize(std::string_view data) {
    _achievements.clear();
    _achievementDescriptions.clear();
    _loadedIds.clear();
    Spreadsheet sheet;
    sheet.Load(data);
    // Row 0 is passed over, so a table of one row gives an empty catalogue.
    for (int r = 1; r < sheet.GetNbRows(); ++r) {
        const auto& c = sheet.GetRow(r);
        if (static_cast<int>(c.size()) < TABLE_COLUMNS) {
            Debug::LogError(
                fmt::format("[AchievementsManager] Achievement row {} has {} cells, {} needed; skipped", r,
                            c.size(), TABLE_COLUMNS));
            continue;
        }
        try {
            // Cell 3 counts as true only for the exact text YES, and cell 10 is not read. Cell 12
            // is the last one used, which is why 13 cells are needed. The result is not looked at,
            // so a row without an objective does not stop the load.
            LoadAchievement(
                {c[0], c[1], c[2], c[3] == "YES", c[4], c[5], {c[6], c[7], c[8], c[9]}, c[11], c[12]});
        } catch (const std::invalid_argument& e) {
            Debug::LogError(fmt::format("[AchievementsManager] Achievement row {}: {}; the load stops here",
                                        r, e.what()));
            // The rows loaded before this one stay in the catalogue.
            return;
        }
    }
}

void AchievementsManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSAchievementData>& lobbyData) {
    if (lobbyData.empty()) {
        Debug::LogWarning("No achievement data sent from lobby");
        return;
    }
    _achievements.clear();
    _achievementDescriptions.clear();
    _loadedIds.clear();
    for (const auto& d : lobbyData) {
        // The try sits inside the loop and its handler does not return, so unlike in the table
        // load a record that throws does not keep the later ones from loading.
        try {
            if (!LoadAchievement({std::to_string(d.id),
                                  d.achievementName,
                                  d.parent,
                                  d.keepCountForChilds,
                                  d.questReq,
                                  std::to_string(d.amount),
                                  {d.variable1, d.variable2, d.variable3, d.variable4},
                                  d.textString,
                                  d.questIcon}))
                Debug::LogError("Failed to create quest - " + d.achievementName);
        } catch (const std::invalid_argument& e) {
            Debug::LogError("Failed to create quest - " + d.achievementName + " (" + e.what() + ")");
        }
    }
}

std::vector<const AchievementDescription*> AchievementsManager::GetAllAvailableAchievements(
    bool includeCompleted) const {
    std::vector<const AchievementDescription*> out;
    // includeCompleted lifts only the completion test; an achievement that is not unlocked is left
    // out either way.
    for (const auto& d : _achievementDescriptions)
        if ((includeCompleted || !IsCompleted(*d)) && d->IsUnlocked()) out.push_back(d.get());
    return out;
}

std::vector<const AchievementDescription*> AchievementsManager::GetAllCompletedAchievements() const {
    std::vector<const AchievementDescription*> out;
    for (const auto& d : _achievementDescriptions)
        if (IsCompleted(*d)) out.push_back(d.get());
    return out;
}

int32_t AchievementsManager::GetNumberOfCompletedAchievements() const {
    return static_cast<int32_t>(GetAllCompletedAchievements().size());
}

const AchievementDescription* AchievementsManager::GetAchievementDescription(
    std::string_view missionId) const {
    for (const auto& d : _achievementDescriptions)
        if (d->m_questId == missionId) return d.get();
    return nullptr;
}

QuestObjective* AchievementsManager::GetQuestObjective(std::string_view missionId) const {
    for (const auto& o : _achievements)
        if (o->m_questId == missionId) return o.get();
    return nullptr;
}

void AchievementsManager::RegisterQuestProgressEvent() {
    FakeLobbyGameplayEventManager::Instance()->RegisterListener(
        GameplayEvent::QuestProgress, GameplayEventListener(this, &AchievementsManager::OnProgressQuest));
    // Emptied here and not on removal, so the events of a stage can still be read after the
    // listener is gone.
    _progressedAchievementsDuringStage.clear();
}

void AchievementsManager::RemoveQuestProgressEvent() {
    FakeLobbyGameplayEventManager::Instance()->RemoveListener(
        GameplayEvent::QuestProgress, GameplayEventListener(this, &AchievementsManager::OnProgressQuest));
}

void AchievementsManager::OnProgressQuest(MobileLobby::GameplayEvents::GameplayEventData& gameplayEvent) {
    const auto* progress = dynamic_cast<const QuestProgressEvent*>(&gameplayEvent);
    if (!progress || progress->m_questType != QuestType::Achievement) return;
    // Only the first event of an id is kept, so three events for one achievement leave one entry
    // that holds the data of the first.
    for (const auto& e : _progressedAchievementsDuringStage)
        if (e.m_questId == progress->m_questId) return;
    AddProgressedAchievement(*progress);
}

// Appends without the id check made in OnProgressQuest, so a direct caller has to avoid repeats
// itself.
void AchievementsManager::AddProgressedAchievement(const QuestProgressEvent& quest) {
    _progressedAchievementsDuringStage.push_back(quest);
}

}  // namespace ProjectVantor::Quests
