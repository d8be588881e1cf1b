/*
 * Keeps the map's level states current while the menu is open and turns drags into paging. Opening
 * subscribes to player-record changes and hands the shown chapter's fog sections to the snapper;
 * closing drops the subscription. A drag is measured from the point OnBeginDrag stored, so that
 * call has to come before OnEndDrag.
 */
#include "menus/progression/MapMenuManager.h"

#include "content/levels/GameOptionsManager.h"
#include "menus/progression/ChapterMapRules.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionServices.h"

using namespace Progression;

void MapMenuManager::OnOpen(Callback onComplete) {
    _changed.Reset();
    if (auto* player = PlayerResources())
        _changed = player->onPlayerObjectChanged().Subscribe([] {
            if (auto* screen = MainMenuPVE::Instance()) screen->AreLevelsUnlocked();
        });
    RefreshMapScrolling();
    DOTweenMenu::OnOpen(std::move(onComplete));
    auto* options = GameOptionsManager::Instance();
    auto* player = PlayerResources();
    if (player && ChapterMapRules::RateAppDue(options->PreviousLevelId, options->PreviousLevelJustCompleted,
                                              player->ShouldDisplayRateAppPopup()))
        if (auto* contexts = Contexts()) contexts->RequestContextChange(m_rateAppContextTag);
}

void MapMenuManager::OnClose(Callback onComplete) {
    _changed.Reset();
    DOTweenMenu::OnClose(std::move(onComplete));
}

void MapMenuManager::RefreshMapScrolling() {
    auto* snapper = m_mapSnapper.Get();
    auto* screen = MainMenuPVE::Instance();
    auto* fogs = screen ? screen->FogContainer() : nullptr;
    // Without a snapper or a fog container nothing is touched, so the snapper keeps the sections
    // it was last given.
    if (!snapper || !fogs) return;
    std::vector<rt::Transform*> children;
    for (int c = 0; c < fogs->GetChildCount(); ++c) children.push_back(fogs->GetChild(c));
    snapper->Init(false, children);
    if (!children.empty()) snapper->SnapTo(0);
}

void MapMenuManager::OnBeginDrag(rt::PointerEventData* data) {
    if (data) _dragStart = data->position;
}

void MapMenuManager::OnEndDrag(rt::PointerEventData* data) {
    auto* snapper = m_mapSnapper.Get();
    if (!data || !snapper) return;
    // The distance does not matter, just its sign: from section 2 a movement of +30 targets
    // section 1, while -30 or exactly 0 targets 3.
    snapper->SnapTo(DragTarget(snapper->CurrentIndex(), data->position.x - _dragStart.x));
}
