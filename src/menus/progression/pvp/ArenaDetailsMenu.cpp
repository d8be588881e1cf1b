/*
 * Builds the arena popup from a single id, which whoever opens the menu must have stored in
 * GameOptionsManager beforehand. That id selects the trophy record, the level texts and the
 * content of both card containers. The containers are refreshed before the height fitter runs,
 * because their tiles determine the height, and their tile counts then decide whether the area
 * scrolls. A missing record or level gives a zero minimum or blank texts, and the popup still
 * opens.
 */
#include "menus/progression/pvp/ArenaDetailsMenu.h"

#include "GameObject.h"
#include "Log.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/pvp/PvpRules.h"

using namespace ProgressionScreens;

void ArenaDetailsMenu::OnOpen(Callback onComplete) {
    const int32_t arena = GameOptionsManager::Instance()->LevelId;
    const ArenaTrophyDataManager* table = PlayerResources()->GetArenaTrophyDataManager();
    const ArenaTrophyData* record = table ? table->GetArenaData(arena) : nullptr;
    if (record == nullptr)
        rt::Log::Warning("ArenaDetailsMenu: no arena record for arena " + std::to_string(arena));
    const int32_t minimum = record ? record->m_minTrophies : 0;
    // A minimum of 0, including that of a missing record, hides the score zone.
    if (auto* zone = _scoreZone.Get()) zone->SetActive(minimum > 0);
    if (auto* text = _scoreText.Get()) text->SetText(std::to_string(minimum));

    LevelInfo* level = Assets()->GetPVPLevelInfo(arena);
    if (auto* text = _title.Get()) text->SetText(level ? Localize(level->LevelTitle()) : std::string());
    if (auto* text = _description.Get())
        text->SetText(level ? Localize(level->LevelDescription()) : std::string());

    int32_t cards = 0, heroes = 0;
    if (auto* c = _cardContainer.Get()) {
        // The arena must be set before the refresh that builds the tiles, and the count is read
        // only afterwards.
        c->m_arena = arena;
        c->RefreshContainerVisual();
        cards = c->ActiveChildrenCount();
    }
    if (auto* c = _heroContainer.Get()) {
        c->m_arena = arena;
        c->RefreshContainerVisual();
        heroes = c->ActiveChildrenCount();
    }
    if (auto* fitter = _contentHeightFitter.Get()) {
        const float contentHeight = fitter->SetHeight();
        // Moves the heroes to the bottom of the content: with a content height of 1000 and a hero
        // block of 300 the offset is -700.
        if (auto* hero = _heroContainer.Get())
            if (auto* rect = dynamic_cast<rt::RectTransform*>(hero->GetTransform()))
                rect->SetAnchoredPosition({0, -(contentHeight - rect->GetRect().height)});
    }
    if (auto* scroll = _scrollArea.Get()) {
        // A normalized position of 1 is the top, so a reopened popup does not keep its old scroll
        // offset.
        scroll->SetVerticalNormalizedPosition(1);
        scroll->SetVertical(PvpRules::ArenaDetailsScroll(cards, heroes));
    }
    for (size_t i = 0; i < _chestIcons.size(); ++i)
        if (auto* icon = _chestIcons[i].Get())
            icon->SetProductId(i < PvpRules::kArenaDetailsChestIds.size()
                                   ? std::string(PvpRules::kArenaDetailsChestIds[i])
                                   : std::string());
    DOTweenMenu::OnOpen(std::move(onComplete));
}
