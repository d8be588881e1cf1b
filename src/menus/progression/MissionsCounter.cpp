/*
 * Shows the shown chapter's mission progress, redrawn on enable and on each player-record change
 * until the component is disabled.
 */
#include "menus/progression/MissionsCounter.h"

#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionServices.h"
#include "progression/quests/MissionsManager.h"

void MissionsCounter::OnEnable() {
    _changed.Reset();
    if (auto* player = Progression::PlayerResources())
        _changed = player->onPlayerObjectChanged().Subscribe([this] { Refresh(); });
    // Fills the counter at once, even when there is no player to subscribe to.
    Refresh();
}

void MissionsCounter::Refresh() {
    auto* screen = MainMenuPVE::Instance();
    // The screen's index counts from 0 and mission chapters from 1; without a screen this is
    // chapter 1.
    const int32_t chapterId = (screen ? screen->m_chapterIndex : 0) + 1;
    auto* missions = ProjectVantor::Quests::MissionsManager::Instance();
    const int32_t completed = missions->GetNumberOfCompletedMissions(chapterId);
    const int32_t total = static_cast<int32_t>(missions->GetAllAvailableMissions(chapterId, true).size());
    // With 3 of 12 completed the text is "3 / 12" and the fill 0.25.
    if (auto* t = m_text.Get()) t->SetText(std::to_string(completed) + " / " + std::to_string(total));
    // No mission in the chapter reads as an empty bar rather than a division by zero.
    if (auto* f = m_fill.Get())
        f->SetFillAmount(total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.0f);
}
