/*
 * Turns progressed quests, missions and achievements into list rows for the result screens and
 * handles the small updates that follow a claim or a tab change. Each fill function destroys the
 * old rows, then copies a template once per entry and hands the copy its data and a claim
 * callback. Nothing is stored here: the rows, entries and counts belong to the caller and are
 * changed through references, so the caller must keep each set together.
 */
#include "results/ResultQuestLists.h"

#include "GameObject.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

// Destroys the row objects before dropping the references. Emptying the vector alone would leave
// the old rows under the container beside the new ones.
template <class Row>
void Clear(std::vector<rt::Ref<Row>>& rows) {
    for (auto& row : rows)
        if (Row* r = row.Get()) rt::Destroy(r->GetGameObject());
    rows.clear();
}

// A new active row under the container; null without a template or container.
template <class Row>
Row* AddRow(std::vector<rt::Ref<Row>>& rows, Row* rowTemplate, rt::Transform* container) {
    if (!rowTemplate || !container) return nullptr;
    rt::GameObject* go = rt::Instantiate(rowTemplate->GetGameObject(), container);
    Row* row = go ? go->template GetComponent<Row>() : nullptr;
    if (!row) return nullptr;
    // Activated explicitly, so the template itself can be kept inactive.
    go->SetActive(true);
    rows.emplace_back(row);
    return row;
}

// The times are indexed by quest slot and held as pointers, so a slot may have none. Both special
// event categories share one list, and any category not named here uses the daily list.
std::optional<std::vector<const IPlayerResourcesManager::DateTime*>> CompletionTimes(
    IPlayerResourcesManager& p, QuestCategory category) {
    switch (category) {
        case QuestCategory::ExtraDailyQuest:
            return p.GetExtraDailyQuestCompletedTimes();
        case QuestCategory::SpecialEventQuest:
        case QuestCategory::SpecialEventTutorialQuest:
            return p.GetSpecialEventQuestCompletedTimes();
        default:
            return p.GetDailyQuestCompletedTimes();
    }
}

}  // namespace

void ResultQuestLists::FillMissions(std::vector<rt::Ref<MissionElement>>& rows,
                                    const std::vector<ResultListEntry>& entries, MissionElement* rowTemplate,
                                    rt::Transform* container, std::function<void()> onClaim) {
    Clear(rows);
    for (const ResultListEntry& entry : entries) {
        MissionElement* row = AddRow(rows, rowTemplate, container);
        // Every entry uses the same template and container, so if one row cannot be made the loop
        // gives up.
        if (!row) return;
        row->SetMissionData({Quests::MissionsManager::Instance()->GetMissionDescription(entry.id),
                             entry.progress, entry.redeemable, true});
        // The row reports which mission was claimed, but the callback needs only the fact, so the
        // argument is dropped. The callback is captured by copy because the row outlives this
        // call.
        row->OnClaimMission = [onClaim](const MissionDescription*) {
            if (onClaim) onClaim();
        };
    }
}

void ResultQuestLists::FillQuests(std::vector<rt::Ref<DailyQuestElement>>& rows,
                                  const std::vector<ResultListEntry>& entries, DailyQuestElement* rowTemplate,
                                  rt::Transform* container, std::function<void()> onClaim) {
    Clear(rows);
    auto* resources = ServicesManager::Get<IPlayerResourcesManager>();
    for (const ResultListEntry& entry : entries) {
        DailyQuestElement* row = AddRow(rows, rowTemplate, container);
        if (!row) return;
        // Set before the data, so the row already knows where it is when SetDailyQuestData runs.
        row->m_IsInResultScreen = true;
        DailyQuestElement::DailyQuestElementData data;
        data.m_dailyQuest = Quests::DailyQuestManager::Instance()->GetDailyDescriptionForId(entry.id);
        data.m_progress = entry.progress;
        data.m_questSlot = entry.slot;
        data.m_questType = entry.category;
        // A negative slot means the entry has no slot. It must be ruled out before the cast to
        // size_t, which would turn -1 into a huge index. With three times, slot 2 is read and slot
        // 3 is skipped, leaving the completion time at its default.
        if (resources && entry.slot >= 0) {
            const auto times = CompletionTimes(*resources, entry.category);
            if (times && static_cast<size_t>(entry.slot) < times->size())
                if (const auto* time = (*times)[static_cast<size_t>(entry.slot)])
                    data.m_timeDailyQuestWasCompleted = *time;
            if (entry.redeemable)
                data.m_rewardsInfo = DailyQuestElement::SlotRewards(*resources, entry.category, entry.slot);
        }
        row->SetDailyQuestData(std::move(data));
        // Applied after the data, so the name chosen for the entry, which may be just its id, is
        // the last one set.
        row->SetDailyQuestName(entry.name);
        row->ShowClaimButton(entry.redeemable);
        row->OnClaim = onClaim;
    }
}

void ResultQuestLists::FillAchievements(std::vector<rt::Ref<AchievementElement>>& rows,
                                        const std::vector<ResultListEntry>& entries,
                                        AchievementElement* rowTemplate, rt::Transform* container,
                                        std::function<void()> onClaim) {
    Clear(rows);
    for (const ResultListEntry& entry : entries) {
        AchievementElement* row = AddRow(rows, rowTemplate, container);
        if (!row) return;
        row->SetAchievementData({Quests::AchievementsManager::Instance()->GetAchievementDescription(entry.id),
                                 entry.progress, entry.redeemable, true});
        row->OnClaim = onClaim;
    }
}

// Lowers the caller's own count: from 2 to 1 the notification stays, from 1 to 0 it goes out. The
// count drops even when there is no notification object.
void ResultQuestLists::Claimed(int32_t& completed, rt::GameObject* notification) {
    --completed;
    if (notification) notification->SetActive(completed > 0);
}

// Appends to the entries and adds to the count without resetting either, so the caller clears both
// first. Entries keep the source order, with no redeemable-first sorting.
bool ResultQuestLists::CollectAchievements(const ResultQuestSource& source,
                                           IPlayerResourcesManager* resources,
                                           std::vector<ResultListEntry>& entries, int32_t& completed) {
    const auto achievements =
        source.achievementsProgressed ? source.achievementsProgressed() : std::vector<QuestProgressEvent>{};
    for (const QuestProgressEvent& a : achievements) {
        // If the source cannot tell what is unlocked, no achievement is listed.
        if (!source.achievementUnlocked || !source.achievementUnlocked(a.m_questId)) continue;
        const bool redeemable = resources && resources->IsQuestRedeemable(a.m_questId);
        if (redeemable) ++completed;
        const auto name = source.achievementName ? source.achievementName(a.m_questId) : std::nullopt;
        // Achievements have no slot, hence -1. The category only fills the field, as
        // FillAchievements reads neither.
        entries.push_back({a.m_questId, name.value_or(a.m_questId), a.m_progress, redeemable, -1,
                           QuestCategory::DailyQuest});
    }
    // Reports whether anything progressed, not whether anything was listed: one locked achievement
    // gives true with no entry added.
    return !achievements.empty();
}

// The shown tab stops being interactable and the others become so again. If shown is null, every
// tab that exists ends up interactable.
void ResultQuestLists::MarkShownTab(std::initializer_list<rt::Selectable*> tabs, rt::Selectable* shown) {
    for (rt::Selectable* tab : tabs)
        if (tab) tab->SetInteractable(tab != shown);
}

}  // namespace ProjectVantor::View
