/*
 * Draws the missions of one chapter and handles their claims. Refresh picks the chapter, asks
 * MissionsManager for its available, completed and special-event missions, resizes the row lists
 * to match and lets ArrangeContent settle the order on screen. Each mission row gets its data
 * through SetMissionData and reports a claim back through a callback, which lets the menu remember
 * that the chapter's completion mission was claimed. ClosePopup reads that memory to decide on the
 * rate-app screen, and Update keeps the event's remaining time current between refreshes.
 */
#include "menus/progression/quests/MissionsMenu.h"

#include <algorithm>

#include "content/levels/ChapterInfo.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "menus/progression/quests/QuestRows.h"
#include "menus/progression/quests/SpecialEventHeader.h"
#include "progression/quests/MissionsManager.h"

using namespace ProgressionScreens;

namespace {
// Accepts null, so callers can pass an unassigned widget's Get() directly.
void ShowMissions(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

// Keeps a copy of the data for ClaimReward, then redraws. The target comes from the quest's
// objective or, without one, from the mission's own amount; a null mission gives target 0 and a
// blank name and icon. With progress 2 and target 5 the count reads "2 / 5".
void MissionElement::SetMissionData(MissionElementData data) {
    _data = data;
    const MissionDescription* mission = _data.m_mission;
    const int32_t target =
        mission ? TargetOf(*mission,
                           ProjectVantor::Quests::MissionsManager::Instance()->GetQuestObjective(mission->m_questId))
                : 0;
    Draw(mission, mission ? mission->m_iconName : std::string(), _data.m_canRedeem, _data.m_displayRewards,
         {_data.m_progress, target, DailyQuestRules::ProgressFill(_data.m_progress, target)});
}

// Does nothing on a row without a mission. The callback runs first, so the menu has noted the
// claim before the request goes out. The row is hidden before Claim because a Refresh set off by
// the claim may reuse this row for another mission and show it again; hiding it afterwards would
// blank that mission.
void MissionElement::ClaimReward() {
    const MissionDescription* mission = _data.m_mission;
    if (mission == nullptr) return;
    if (OnClaimMission) OnClaimMission(mission);
    GetGameObject()->SetActive(false);
    Claim(*mission);
}

// Redraws only when the object is enabled, so later progress shows at the next enabling. A
// completed quest swaps the two objects and skips the progress widgets. Otherwise the target is
// fixed at 3: a value of 2 reads "2/3".
void TempMissionUIElement::OnEnable() {
    auto* player = PlayerResources();
    const bool completed = player->IsQuestCompleted(m_questId);
    ShowMissions(_completedObject.Get(), completed);
    ShowMissions(_activeObject.Get(), !completed);
    if (completed) return;
    const int32_t progress = player->GetQuestValue(m_questId);
    if (auto* fill = _fillImage.Get()) fill->SetFillAmount(DailyQuestRules::ProgressFill(progress, 3));
    if (auto* t = _progressText.Get()) t->SetText(std::to_string(progress) + "/3");
}

// Fits `rows` to `missions`, then gives row i mission i. Rows are reused across refreshes, so a
// row may show a different mission each time; all per-mission state therefore has to pass through
// SetMissionData.
void MissionsMenu::FillAvailable(std::vector<rt::Ref<MissionElement>>& rows, rt::GameObject* rowTemplate,
                                 const std::vector<const MissionDescription*>& missions, int position) {
    ResizeRows<MissionElement>(
        rows, missions.size(), rowTemplate, _content.Get(), [this, position](MissionElement& row) {
            // A provisional place, set for new rows only; ArrangeContent decides the final order.
            row.GetTransform()->SetSiblingIndex(position);
            // Set once, when the row is made. It holds a Ref and checks it at each call, so a
            // claim does nothing to a menu that can no longer be reached.
            row.OnClaimMission = [weak = rt::Ref<MissionsMenu>(this)](const MissionDescription* m) {
                if (auto* menu = weak.Get()) menu->OnClaimMission(m);
            };
        });
    auto* player = PlayerResources();
    // Both bounds are needed: ResizeRows stops early without a template or a row component, which
    // leaves fewer rows than missions.
    for (size_t i = 0; i < rows.size() && i < missions.size(); ++i) {
        auto* row = rows[i].Get();
        if (row == nullptr) continue;
        // ClaimReward hides its row, so a reused one has to be shown again.
        row->GetGameObject()->SetActive(true);
        row->SetMissionData({missions[i], player->GetQuestValue(missions[i]->m_questId),
                             player->IsQuestRedeemable(missions[i]->m_questId), true});
    }
}

void MissionsMenu::Refresh() {
    // The chapter the PvE screen shows; without that screen, the chapter of the game options.
    MainMenuPVE* pve = MainMenuPVE::HasInstance() ? MainMenuPVE::Instance() : nullptr;
    const auto chapters = Assets()->GetChaptersInfo();
    // Outside the campaign's chapters (the tutorial's chapter before the campaign opens) the screen shows
    // the first chapter, whose missions come next, rather than no chapter at all.
    const int32_t chapterIndex =
        std::clamp(pve ? pve->m_chapterIndex : GameOptionsManager::Instance()->ChapterIndex, 0,
                   std::max(0, static_cast<int32_t>(chapters.size()) - 1));
    // Indices start at 0 and ids at 1, so index 2 asks for the missions of chapter 3. With no
    // chapters the clamp's upper bound is held at 0, which gives index 0, id 1 and, below, an
    // empty title.
    const int32_t chapterId = chapterIndex + 1;
    if (auto* t = _chapterName.Get())
        t->SetText(static_cast<size_t>(chapterIndex) < chapters.size() && chapters[chapterIndex]
                       ? Localize(chapters[chapterIndex]->TitleLocKey())
                       : std::string());
    // Without the PvE screen the fog stays hidden, as there is no fog setting to read.
    ShowMissions(_hiddenMissionsFog.Get(), pve ? !pve->AreFogSectionsEnabled() : false);

    auto* missions = ProjectVantor::Quests::MissionsManager::Instance();
    FillAvailable(_available, _missionTemplate.Get(), missions->GetAllAvailableMissions(chapterId, false), 2);

    const auto completed = missions->GetAllCompletedMissions(chapterId);
    ShowMissions(_completedLabel.Get(), !completed.empty());
    ResizeRows<CompletedMissionElement>(
        _completed, completed.size(), _completedTemplate.Get(), _content.Get(),
        [](CompletedMissionElement& row) { row.GetTransform()->SetAsLastSibling(); });
    for (size_t i = 0; i < _completed.size() && i < completed.size(); ++i)
        if (auto* row = _completed[i].Get()) row->SetMissionName(completed[i]->GetDescription());

    const auto special = missions->GetAllSpecialEventAvailableMissions(chapterId, false);
    // Special missions use the ordinary template when they have none of their own.
    FillAvailable(_special, _specialTemplate.Get() ? _specialTemplate.Get() : _missionTemplate.Get(), special,
                  1);
    // Cleared before the lookup, so that Update stops writing the countdown of an event that is
    // gone.
    _eventStart = _eventEnd = std::nullopt;
    // The first special mission names the event for the whole section; the empty check must come
    // before front().
    const auto event = special.empty() ? std::nullopt : FindEvent(special.front()->m_specialEvent);
    ShowMissions(_specialEventSection.Get(), event.has_value());
    if (event) {
        _eventStart = event->start, _eventEnd = event->end;
        const auto texts = EventTexts(event->lowerName);
        if (auto* t = _specialEventTitle.Get()) t->SetText(texts.title);
        if (auto* t = _specialEventDescription.Get()) t->SetText(texts.description);
    }
    // Has to come last, once all three row lists have their final rows.
    ArrangeContent();
}

// Collects the content's direct children in reading order, then numbers them from 0. With the
// header, one special mission, one child of the content's own, two available missions, the label
// and one completed mission, the indices run 0, 1, 2, 3 and 4, 5, 6.
void MissionsMenu::ArrangeContent() {
    rt::Transform* content = _content.Get();
    if (content == nullptr) return;
    std::vector<rt::Transform*> order;
    auto take = [&](rt::Transform* t) {
        // A sibling index counts within one parent, so anything nested deeper or placed elsewhere
        // is left alone.
        if (t && t->GetParent() == content) order.push_back(t);
    };
    auto rowsOf = [](const auto& rows) {
        std::vector<rt::Transform*> out;
        for (const auto& r : rows)
            if (r) out.push_back(r->GetTransform());
        return out;
    };
    const auto special = rowsOf(_special), available = rowsOf(_available), completed = rowsOf(_completed);
    rt::Transform* section = _specialEventSection ? _specialEventSection->GetTransform() : nullptr;
    rt::Transform* label = _completedLabel ? _completedLabel->GetTransform() : nullptr;
    take(section);
    for (auto* t : special) take(t);
    for (int i = 0; i < content->GetChildCount(); ++i) {
        rt::Transform* child = content->GetChild(i);
        const auto in = [child](const std::vector<rt::Transform*>& list) {
            return std::find(list.begin(), list.end(), child) != list.end();
        };
        // Whatever belongs to no list is the content's own and keeps its relative order. The
        // header and label are excluded because they are taken separately; otherwise they would be
        // listed twice.
        if (child != section && child != label && !in(special) && !in(available) && !in(completed))
            take(child);
    }
    for (auto* t : available) take(t);
    take(label);
    for (auto* t : completed) take(t);
    // Moves start only after the collecting is done, since moving a child during the scan would
    // shift the indices being read.
    for (size_t i = 0; i < order.size(); ++i) order[i]->SetSiblingIndex(static_cast<int>(i));
}

// Runs only while Refresh has found an event; both ends are set and cleared together there.
void MissionsMenu::Update() {
    if (_eventStart && _eventEnd)
        if (auto* t = _specialEventTimeLeft.Get()) t->SetText(EventTimeLeftText(*_eventEnd, UtcNow()));
}

// Matches by substring, so a longer quest id that contains the constant counts too. The flag is
// only ever set here, never cleared, and so outlasts later refreshes.
void MissionsMenu::OnClaimMission(const MissionDescription* mission) {
    if (mission && mission->m_questId.find(COMPLETION_MISSION_ID) != std::string::npos)
        _completionClaimed = true;
}

// The step back is requested before the rate-app screen; in the reverse order the back request
// would follow the new screen's. The player record is asked only after a completion claim.
void MissionsMenu::ClosePopup() {
    Contexts()->RequestContextBack();
    if (_completionClaimed && PlayerResources()->ShouldDisplayRateAppPopup())
        Contexts()->RequestContextChange(_rateAppContextTag);
}
