/*
 * Loads daily and special-event quests from tables or lobby records and draws the ids of new daily
 * quests. The sources are mapped to one row form and passed to LoadRow, which fills the stores:
 * one list owns the objectives, while the id map and the category lists point into it. A daily
 * load starts by emptying these stores and a special-event load adds to them, so the daily one has
 * to come first. Drawing gives no result until some load has run to its end.
 */
#include "DailyQuestManager.h"

#include <stdexcept>
#include <utility>

#include "Random.h"
#include "content/tables/Spreadsheet.h"
#include "engine/debugging/Debug.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "progression/quests/QuestFactory.h"

namespace ProjectVantor::Quests {

using CobbalEngine::Debug;
using MobileLobby::GameplayEvents::FakeLobbyGameplayEventManager;
using MobileLobby::GameplayEvents::GameplayEventListener;

namespace {

// The draw index of a category text, or -1.
int DrawIndex(std::string_view category) {
    // The number is a position shared by _questTypes, _availableQuests and
    // DAILY_QUEST_CATEGORY_WEIGHTS, so changing it changes the weight the category is drawn with.
    if (category == "PVP") return 0;
    if (category == "PVE") return 1;
    if (category == "PLAY") return 2;
    if (category == "COLLECT&SPEND") return 3;
    if (category == "SOCIAL") return 4;
    return -1;
}

DailyDescription::QuestCategory CategoryOf(std::string_view category) {
    using C = DailyDescription::QuestCategory;
    if (category == "PVP") return C::Pvp;
    if (category == "PVE") return C::Pve;
    if (category == "PLAY") return C::Play;
    if (category == "COLLECT&SPEND") return C::CollectSpend;
    if (category == "SOCIAL") return C::Social;
    // A quest of an unknown category still loads and gets a description, but DrawIndex gives -1
    // for it, so it enters no draw list.
    return C::None;
}

// Turns lobby numbers into text so that they take the same path through LoadRow as table cells.
template <class Rec>
std::string Num(const Rec& v) {
    return std::to_string(v);
}

}  // namespace

DailyQuestManager::DailyQuestManager() = default;
DailyQuestManager::~DailyQuestManager() = default;

void DailyQuestManager::BeginDailyLoad() {
    // The maps and lists that hold plain pointers are emptied before the objectives they point to.
    // Pointers given out earlier by GetQuestObjective end their life here too. _isInitialized is
    // left as it is.
    _dailyQuests.clear();
    _dailyDescriptions.clear();
    for (auto& list : _questTypes) list.clear();
    for (auto& list : _availableQuests) list.clear();
    _objectives.clear();
}

bool DailyQuestManager::LoadRow(const Row& row, int rowNumber, bool daily) {
    // The requirement travels inside the objective; GetNewDailyQuests gets it back by a cast to
    // DailyRequirement to ask whether the quest can be selected.
    auto requirement = std::make_shared<DailyRequirement>(
        row.questId, row.category == "PVE", row.prerequisite, row.prerequisiteId, row.arenaMin, row.arenaMax);
    auto objective = QuestFactory::MakeQuest(row.keyword, 0, row.questId, row.rewardId, requirement,
                                             row.amount, row.variables);
    if (!objective) return false;
    QuestObjective* quest = objective.get();
    // Tested before the objective is stored, so a refused row leaves the stores untouched.
    // Special-event rows do not take this test.
    if (daily && _dailyQuests.count(row.questId))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + row.questId);
    // Moving the owner does not move the quest, so the plain pointer taken above stays valid for
    // the map and the draw lists.
    _objectives.push_back(std::move(objective));
    if (daily) _dailyQuests.emplace(row.questId, quest);
    if (int index = DrawIndex(row.category); index >= 0)
        _questTypes[static_cast<size_t>(index)].push_back(quest);
    // Reached by a special-event row whose id already has a description. The first description
    // stays, the objective has been stored above, and the row counts as loaded.
    if (_dailyDescriptions.count(row.questId)) {
        Debug::LogError(row.questId + "at line " + std::to_string(rowNumber) + " is already used");
        return true;
    }
    const auto& v = row.variables;
    _dailyDescriptions.emplace(
        row.questId,
        std::make_unique<DailyDescription>(row.questId, row.rewardId, row.localizationKey, row.amount, v[0],
                                           v[1], v[2], v[3], row.specialEvent, CategoryOf(row.category)));
    return true;
}

void DailyQuestManager::Initialize(std::string_view data) {
    BeginDailyLoad();
    Spreadsheet sheet;
    sheet.Load(data);
    for (int r = 1; r < sheet.GetNbRows(); ++r) {
        const auto& c = sheet.GetRow(r);
        if (static_cast<int>(c.size()) < DAILY_TABLE_COLUMNS) {
            Debug::LogError(
                fmt::format("[DailyQuestManager] Daily quest row {} has {} cells, {} needed; skipped", r,
                            c.size(), DAILY_TABLE_COLUMNS));
            continue;
        }
        try {
            // The list is positional and must follow the field order of Row. Cells 0 to 12 go over
            // in order, cell 13 is not read and cell 14 is the reward id.
            LoadRow({c[0],
                     c[1],
                     c[2],
                     c[3],
                     c[4],
                     c[5],
                     c[6],
                     c[7],
                     c[8],
                     {c[9], c[10], c[11], c[12]},
                     c[14],
                     ""},
                    r, true);
        } catch (const std::invalid_argument& e) {
            Debug::LogError(
                fmt::format("[DailyQuestManager] Daily quest row {}: {}; the load stops here", r, e.what()));
            // Quests from earlier rows remain, but this load does not set _isInitialized, so
            // GetNewDailyQuests still returns nothing unless another load has finished.
            return;
        }
    }
    _isInitialized = true;
}

void DailyQuestManager::InitializeSpecialEvent(std::string_view data) {
    // BeginDailyLoad is not called here, as it would drop the daily quests already loaded.
    Spreadsheet sheet;
    sheet.Load(data);
    for (int r = 1; r < sheet.GetNbRows(); ++r) {
        const auto& c = sheet.GetRow(r);
        if (static_cast<int>(c.size()) < SPECIAL_EVENT_TABLE_COLUMNS) {
            Debug::LogError(
                fmt::format("[DailyQuestManager] Special-event quest row {} has {} cells, {} needed; skipped",
                            r, c.size(), SPECIAL_EVENT_TABLE_COLUMNS));
            continue;
        }
        try {
            // Cells 1, 9 and 15 to 17 are not read. Cell 19 comes before cell 18 because the row
            // form has the reward id ahead of the event name.
            LoadRow({c[0],
                     c[2],
                     c[3],
                     c[4],
                     c[5],
                     c[6],
                     c[7],
                     c[8],
                     c[10],
                     {c[11], c[12], c[13], c[14]},
                     c[19],
                     c[18]},
                    r, false);
        } catch (const std::invalid_argument& e) {
            Debug::LogError(fmt::format(
                "[DailyQuestManager] Special-event quest row {}: {}; the load stops here", r, e.what()));
            return;
        }
    }
    _isInitialized = true;
}

void DailyQuestManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSDailyQuestData>& lobbyData) {
    // Returning before BeginDailyLoad keeps the quests already loaded when the message is empty.
    if (lobbyData.empty()) {
        Debug::LogWarning("No daily quest data sent from lobby");
        return;
    }
    BeginDailyLoad();
    for (size_t i = 0; i < lobbyData.size(); ++i) {
        const auto& d = lobbyData[i];
        try {
            if (!LoadRow({d.dailyQuestName,
                          d.textString,
                          d.prerequisite,
                          d.prerequisiteVariable01,
                          Num(d.arenaMin),
                          Num(d.arenaMax),
                          d.questCategory,
                          d.questReq,
                          Num(d.amount),
                          {d.variable1, d.variable2, d.variable3, d.variable4},
                          d.lootTable,
                          ""},
                         static_cast<int>(i), true))
                Debug::LogError("Failed to create quest - " + d.dailyQuestName);
        } catch (const std::invalid_argument& e) {
            Debug::LogError(fmt::format("[DailyQuestManager] Daily quest record {}: {}; the load stops here",
                                        i, e.what()));
            return;
        }
    }
    _isInitialized = true;
}

void DailyQuestManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventQuestsData>& lobbyData) {
    if (lobbyData.empty()) {
        Debug::LogWarning("No daily quest data sent from lobby");
        return;
    }
    for (size_t i = 0; i < lobbyData.size(); ++i) {
        const auto& d = lobbyData[i];
        try {
            // These records are given DEFAULT_REWARD_ID. GetQuestRewardId answers the same for an
            // id that is not among the daily quests.
            LoadRow({d.dailyQuestName,
                     d.description,
                     d.prerequisite,
                     d.prerequisiteVariable,
                     Num(d.arenaMin),
                     Num(d.arenaMax),
                     d.questCategory,
                     d.questReq,
                     Num(d.amount),
                     {d.variable1, d.variable2, d.variable3, d.variable4},
                     std::string(DEFAULT_REWARD_ID),
                     d.eventName},
                    static_cast<int>(i), false);
        } catch (const std::invalid_argument& e) {
            Debug::LogError(fmt::format(
                "[DailyQuestManager] Special-event quest record {}: {}; the load stops here", i, e.what()));
            return;
        }
    }
    _isInitialized = true;
}

std::optional<std::vector<std::string>> DailyQuestManager::GetNewDailyQuests(int32_t amount) {
    // An empty optional means that no load has finished. Otherwise the list has exactly amount
    // entries, none for a negative amount, and an entry stays blank once no category has a quest
    // left.
    if (!_isInitialized) return std::nullopt;
    for (size_t i = 0; i < _availableQuests.size(); ++i) {
        auto& available = _availableQuests[i];
        // Rebuilt from the full lists on each call, so quests taken by an earlier call are
        // candidates again and CanBeSelected is asked anew.
        available.clear();
        for (QuestObjective* quest : _questTypes[i]) {
            auto* daily = dynamic_cast<const DailyRequirement*>(quest->m_questRequirement.get());
            if (daily && daily->CanBeSelected()) available.push_back(quest);
        }
        // Fisher-Yates on the engine's generator.
        for (size_t k = available.size(); k > 1; --k) {
            // j has to lie in 0 to k - 1. With three quests, k = 3 swaps the last with one at 0, 1
            // or 2, then k = 2 settles the first two.
            auto j = static_cast<size_t>(rt::Random::Range(0, static_cast<int32_t>(k)));
            std::swap(available[k - 1], available[j]);
        }
    }
    std::vector<std::string> result(static_cast<size_t>(std::max(amount, 0)));
    for (auto& slot : result) {
        std::array<float, 5> weights{};
        float sum = 0;
        for (size_t j = 0; j < weights.size(); ++j) {
            // Worked out again for each slot, since the draw before may have emptied a category.
            // An empty category weighs 0 and leaves its share to the others.
            weights[j] = _availableQuests[j].empty() ? 0.0f : DAILY_QUEST_CATEGORY_WEIGHTS[j];
            sum += weights[j];
        }
        float r = rt::Random::Range(0.0f, sum);
        float total = 0;
        for (size_t j = 0; j < weights.size(); ++j) {
            total += weights[j];
            // Walks the running total: with weights 0, 2, 1, 0, 0 and r = 2.5 the totals reach 0,
            // 2, 3, so the third category is taken. The strict comparison keeps a category of
            // weight 0 from being picked, so front() is not called on an empty list.
            if (r < total) {
                auto& list = _availableQuests[j];
                slot = list.front()->m_questId;
                // Taken out so that the same objective cannot fill a second slot of this call.
                list.erase(list.begin());
                break;
            }
        }
    }
    return result;
}

const DailyDescription* DailyQuestManager::GetDailyDescriptionForId(std::string_view questId) const {
    if (!questId.empty())
        if (auto it = _dailyDescriptions.find(questId); it != _dailyDescriptions.end())
            return it->second.get();
    Debug::LogError("Could not find daily description for " + std::string(questId));
    return nullptr;
}

std::string DailyQuestManager::GetQuestRewardId(std::string_view questId) const {
    auto it = _dailyQuests.find(questId);
    return it == _dailyQuests.end() ? std::string(DEFAULT_REWARD_ID) : it->second->m_rewardId;
}

QuestObjective* DailyQuestManager::GetQuestObjective(std::string_view questId) const {
    // Special-event quests are not entered in _dailyQuests, so an id known only from them gives
    // null here, although GetDailyDescriptionForId finds it.
    auto it = _dailyQuests.find(questId);
    return it == _dailyQuests.end() ? nullptr : it->second;
}

void DailyQuestManager::RegisterQuestProgressEvent() {
    FakeLobbyGameplayEventManager::Instance()->RegisterListener(
        GameplayEvent::QuestProgress, GameplayEventListener(this, &DailyQuestManager::OnQuestProgress));
    // Emptied when a stage begins and not in RemoveQuestProgressEvent, so the collected events
    // outlive the listener.
    _progressedQuestsDuringStage.clear();
}

void DailyQuestManager::RemoveQuestProgressEvent() {
    FakeLobbyGameplayEventManager::Instance()->RemoveListener(
        GameplayEvent::QuestProgress, GameplayEventListener(this, &DailyQuestManager::OnQuestProgress));
}

void DailyQuestManager::OnQuestProgress(MobileLobby::GameplayEvents::GameplayEventData& gameplayEvent) {
    const auto* progress = dynamic_cast<const QuestProgressEvent*>(&gameplayEvent);
    if (!progress || progress->m_questType != QuestType::DailyQuest) return;
    // Later events of a quest already in the list are dropped, so the entry keeps the data of the
    // first one.
    for (const auto& e : _progressedQuestsDuringStage)
        if (e.m_questId == progress->m_questId) return;
    AddProgressedQuest(*progress);
}

void DailyQuestManager::AddProgressedQuest(const QuestProgressEvent& quest) {
    _progressedQuestsDuringStage.push_back(quest);
}

}  // namespace ProjectVantor::Quests
