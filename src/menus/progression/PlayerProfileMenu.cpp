/*
 * Fills the profile screen from the player record and the content assets. Both ways of opening go
 * through Follow, which subscribes to record changes and draws once; both ways of closing end the
 * subscription. RefreshVisual redraws the whole screen, starting with the achievement lists, while
 * a claim on a row redraws just those lists. The two lists are separate sets of rows under one
 * parent, kept in step with what AchievementsManager returns.
 */
#include "menus/progression/PlayerProfileMenu.h"

#include "GameObject.h"
#include "cardmodel/Hero.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/UpgradesData.h"
#include "playerrecord/Player.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/StatusBarRules.h"
#include "menus/progression/quests/QuestRows.h"
#include "progression/quests/AchievementsManager.h"

using namespace Collection;

namespace {

// Text references may be left unset; such a field is skipped and the rest of the screen still
// fills.
void Write(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowProgress(const rt::Ref<rt::Text>& text, const rt::Ref<rt::Image>& fill, const ProgressView& view) {
    Write(text, view.text);
    if (fill) fill->SetFillAmount(view.fill);
}

}  // namespace

// Any earlier subscription is dropped first, so opening twice without a close still leaves one.
// The closing draw is needed because the subscription reports later changes, not the present
// state.
void PlayerProfileMenu::Follow() {
    _recordChanged.Reset();
    rt::Ref<PlayerProfileMenu> self(this);
    _recordChanged = PlayerResources()->onPlayerObjectChanged().Subscribe([self] {
        // The reference is resolved when the change arrives, so a menu it no longer resolves to is
        // not called.
        if (auto* s = self.Get()) s->RefreshVisual();
    });
    RefreshVisual();
}

void PlayerProfileMenu::OnOpen(Callback onComplete) {
    Follow();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PlayerProfileMenu::OnOpenNoTransition(Callback onComplete) {
    Follow();
    DOTweenMenu::OnOpenNoTransition(std::move(onComplete));
}

void PlayerProfileMenu::OnClose(Callback onComplete) {
    _recordChanged.Reset();
    DOTweenMenu::OnClose(std::move(onComplete));
}

void PlayerProfileMenu::OnCloseNoTransition(Callback onComplete) {
    _recordChanged.Reset();
    DOTweenMenu::OnCloseNoTransition(std::move(onComplete));
}

// Hides all four views before showing the chosen one, so no caller has to know which tab was open.
// An unset tab leaves all of them hidden.
void PlayerProfileMenu::ShowTab(const rt::Ref<rt::GameObject>& tab) {
    for (auto* view : {&_generalScrollView, &_pvpScrollView, &_campaignScrollView, &_achievementScrollView})
        if (*view) (*view)->SetActive(false);
    if (tab) tab->SetActive(true);
}

// Runs on opening and again on each record change while open, so it has to be repeatable: it
// overwrites what is shown and adds nothing up across calls.
void PlayerProfileMenu::RefreshVisual() {
    auto* resources = PlayerResources();
    auto* assets = Assets();
    RefreshAchievements();
    // A record change while the menu is open also brings the scroll position back to 1.
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);

    const auto* deck = resources->GetCurrentDeck();
    // With no current deck, or a hero hash the assets do not know, hero is null and the portrait's
    // sprite is cleared rather than left showing an earlier hero.
    const auto* hero = deck ? assets->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr;
    if (_heroPortraitImg)
        _heroPortraitImg->SetSprite(hero ? assets->GetIcon(hero->HeroPortraitHalf()) : nullptr);

    const int32_t level = resources->GetCurrentPlayerLevel();
    Write(_levelTxt, std::to_string(level));
    const UpgradesData* upgrades = resources->GetUpgradesData();
    // Gives 0 for any level when the upgrades data is absent.
    const auto need = [&](int32_t l) {
        return upgrades ? upgrades->GetExperienceNeededForPlayerLevel(l) : 0;
    };
    // The bar gets the thresholds of the current and the next level: at level 7 these are need(7)
    // and need(8). The localized label is passed along for the maximum level.
    ShowProgress(_experienceBarTxt, _experienceFillBarImg,
                 ExperienceBar(resources->GetExperience(), level, resources->GetMaxPlayerLevel(), need(level),
                               need(level + 1), Localize("menu_player_level_max")));

    const int32_t maxLevel = upgrades ? upgrades->MaxGadgetsAndHeroesLevel() : 0;
    const auto all = resources->GetGadgets(CardSetType::AvailableGadgets);
    // This total of available cards is the denominator of both card bars. With 100 available, 40
    // unlocked and 10 at the maximum, the bars get 40 of 100 and 10 of 100, not 10 of 40.
    const int32_t allCards = all ? static_cast<int32_t>(all->size()) : 0;
    int32_t cardsAtMax = 0;
    // The level has to equal the maximum exactly to count; with no list of unlocked cards the
    // count stays 0.
    if (const auto* cards = resources->GetUnlockedGadgets())
        for (const auto& card : *cards) cardsAtMax += card.m_level == maxLevel ? 1 : 0;
    ShowProgress(_cardsOwnedTxt, _cardsOwnedFillBarImg,
                 Progress(resources->GetUnlockedGadgetsCount(), allCards));
    ShowProgress(_cardsAtMaxLevelTxt, _cardsAtMaxLevelFillBarImg, Progress(cardsAtMax, allCards));
    // The hero bars follow the same scheme, both measured against all available heroes.
    const int32_t allHeroes = resources->GetAvailableHeroesCount();
    int32_t heroesAtMax = 0;
    if (const auto* heroes = resources->GetUnlockedHeroes())
        for (const auto& owned : *heroes) heroesAtMax += owned.m_level == maxLevel ? 1 : 0;
    ShowProgress(_heroesOwnedTxt, _heroesOwnedFillBarImg,
                 Progress(resources->GetUnlockedHeroesCount(), allHeroes));
    ShowProgress(_heroesAtMaxLevelTxt, _heroesAtMaxLevelFillBarImg, Progress(heroesAtMax, allHeroes));

    // An arena without level info leaves the previous name and thumbnail in place; the trophy and
    // match figures below are written regardless.
    if (const LevelInfo* arena = assets->GetPVPLevelInfo(resources->GetCurrentArena())) {
        Write(_currentArenaTxt, Localize(arena->LevelTitle()));
        if (_currentArenaThumbnailImg) _currentArenaThumbnailImg->SetSprite(arena->MissionThumbnail().Get());
    }
    Write(_currentTrophiesTxt, std::to_string(resources->GetTrophies()));
    Write(_topTrophiesTxt, std::to_string(resources->GetTopTrophies()));
    Write(_pvpMatchesWonTxt, std::to_string(resources->GetPVPMatchesWon()));
    Write(_opponentsBeatenInCurrentArenaTxt, std::to_string(resources->GetOpponentsBeatenInCurrentArena()));
    Write(_flagsTakenInCurrentArenaTxt, std::to_string(resources->GetTakenFlagsInCurrentArena()));

    const std::vector<ChapterInfo*> chapters = assets->GetChaptersInfo();
    // The record counts chapters from 1 and the list from 0: chapter 3 reads index 2. A value of 0
    // or less falls back to index 0, which also keeps the size_t casts below from wrapping.
    const int32_t chapter = std::max(0, resources->GetCurrentChapter() - 1);
    if (chapter < static_cast<int32_t>(chapters.size()) && chapters[static_cast<size_t>(chapter)]) {
        const ChapterInfo* info = chapters[static_cast<size_t>(chapter)];
        Write(_currentChapterTxt, Localize(info->TitleLocKey()));
        if (_currentChapterThumbnailImg) _currentChapterThumbnailImg->SetSprite(info->WorldImage().Get());
    }
    // Drawn even when the chapter lookup above found nothing, since it counts levels over the
    // whole campaign.
    ShowProgress(_pveStagesBeatenTxt, _pveStagesBeatenFillBarImg,
                 Progress(resources->GetCompletedLevels(), assets->GetPVELevelsCount()));
}

void PlayerProfileMenu::RefreshAchievements() {
    DisplayAvailableAchievements();
    DisplayCompletedAchievements();
}

// Rows beyond the list are destroyed from the last; new rows go first and redraw both lists on a claim.
void PlayerProfileMenu::DisplayAvailableAchievements() {
    const auto available =
        ProjectVantor::Quests::AchievementsManager::Instance()->GetAllAvailableAchievements(false);
    // Captured by the setup callback and, through it, by each row's claim handler, which resolves
    // it again when the claim happens.
    rt::Ref<PlayerProfileMenu> self(this);
    ProgressionScreens::ResizeRows<AchievementElement>(_achievementElements, available.size(),
                                                       _achievementElementPrefab.Get(), _contentParent.Get(),
                                                       [self](AchievementElement& row) {
                                                           // Available rows go to the front of the shared
                                                           // parent and completed rows to its end, which keeps
                                                           // the two groups apart.
                                                           row.GetTransform()->SetAsFirstSibling();
                                                           row.OnClaim = [self] {
                                                               if (auto* s = self.Get())
                                                                   s->RefreshAchievements();
                                                           };
                                                       });
    auto* resources = PlayerResources();
    // Row i shows entry i. The test against available.size() must come before the list is read, as
    // a row past its end has no entry; such a row is hidden.
    for (size_t i = 0; i < _achievementElements.size(); ++i) {
        AchievementElement* row = _achievementElements[i].Get();
        if (!row) continue;
        row->GetGameObject()->SetActive(i < available.size());
        if (i >= available.size()) continue;
        const std::string& quest = available[i]->m_questId;
        // The achievement comes from the manager, but its progress and whether it can be claimed
        // come from the player record, looked up by quest id.
        row->SetAchievementData(
            {available[i], resources->GetQuestValue(quest), resources->IsQuestRedeemable(quest), true});
    }
}

void PlayerProfileMenu::DisplayCompletedAchievements() {
    const auto completed =
        ProjectVantor::Quests::AchievementsManager::Instance()->GetAllCompletedAchievements();
    // These rows get no claim handler, just a place at the end of the parent.
    ProgressionScreens::ResizeRows<CompletedAchievementElement>(
        _completedAchievements, completed.size(), _completedAchievementPrefab.Get(), _contentParent.Get(),
        [](CompletedAchievementElement& row) { row.GetTransform()->SetAsLastSibling(); });
    for (size_t i = 0; i < _completedAchievements.size(); ++i) {
        CompletedAchievementElement* row = _completedAchievements[i].Get();
        if (!row) continue;
        // Set on each pass, so a row hidden earlier is shown again once it has an entry.
        row->GetGameObject()->SetActive(i < completed.size());
        if (i < completed.size()) row->SetAchievementName(completed[i]->GetDescription());
    }
}
