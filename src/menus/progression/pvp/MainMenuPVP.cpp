/*
 * Opens the PvP menu in two steps: a pending arena change is announced, then the trophy bar is
 * drawn. The bar's numbers come from PvpRules::ComputeTrophyBar, and this code only copies them
 * into texts, fill and pictures.
 */
#include "menus/progression/pvp/MainMenuPVP.h"

#include "Log.h"
#include "content/levels/LevelInfo.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/pvp/PvpRules.h"

using namespace ProgressionScreens;

void MainMenuPVP::OnOpen(Callback onComplete) {
    auto* player = PlayerResources();
    // The flag is consumed before the context is requested, so the next opening does not announce
    // it again. Promotion is tested first; a demotion flagged at the same time is not consumed in
    // this opening.
    if (player->GetShouldDisplayPromotion()) {
        player->ConsumePromote();
        Promote();
    } else if (player->GetShouldDisplayDemote()) {
        player->ConsumeDemote();
        Demote();
    }
    SetSliderPosition();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void MainMenuPVP::SetSliderPosition() {
    auto* player = PlayerResources();
    const int32_t trophies = player->GetTrophies();
    if (auto* text = m_currentTrophies.Get()) text->SetText(std::to_string(trophies));
    const ArenaTrophyDataManager* table = player->GetArenaTrophyDataManager();
    const auto bar =
        table ? PvpRules::ComputeTrophyBar(player->GetCurrentArena(), trophies, *table) : std::nullopt;
    if (!bar) {
        rt::Log::Warning("MainMenuPVP: no arena records around arena " +
                         std::to_string(player->GetCurrentArena()));
        // Clears the goal and the fill so that no values from an earlier opening remain; the
        // trophy count above is already up to date.
        if (auto* text = m_goalTrophies.Get()) text->SetText("");
        if (auto* fill = m_progressFillImage.Get()) fill->SetFillAmount(0);
        return;
    }
    if (auto* text = m_goalTrophies.Get()) text->SetText(std::to_string(bar->to));
    if (auto* fill = m_progressFillImage.Get()) fill->SetFillAmount(bar->fill);
    // Uses the bar's arenas and not the player's: in arena 5 the bar runs from 4 to 5, so the left
    // picture is arena 4.
    if (auto* image = m_currentLevel.Get())
        if (LevelInfo* level = Assets()->GetPVPLevelInfo(bar->fromArena))
            image->SetSprite(level->MissionThumbnail().Get());
    if (auto* image = m_goalLevel.Get())
        if (LevelInfo* level = Assets()->GetPVPLevelInfo(bar->toArena))
            image->SetSprite(level->MissionThumbnail().Get());
}

void MainMenuPVP::Promote() {
    Contexts()->RequestContextChange(m_promotionContextTag);
}

void MainMenuPVP::Demote() {
    Contexts()->RequestContextChange(m_demotionContextTag);
}

// OnOpen does not call this, so the notice changes only when a caller asks for it.
void MainMenuPVP::CheckForRedeemableQuest() {
    if (auto* animator = m_questNoticeAnimator.Get())
        animator->SetTrigger(PlayerResources()->HasRedeemableQuest() ? "Play" : "Stop");
}
