// PlayerProfileMenu: the profile screen with four tabs (general, PvP, campaign, achievements): the current
// hero, level and experience, collection progress, arena and trophies, campaign progress, and the achievement
// lists (available ones with their claim, completed ones by name). It follows the player record only while
// open.
#pragma once

#include <vector>

#include "menus/progression/quests/AchievementsMenu.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/menus/DOTweenMenu.h"

// Holds the profile screen's widgets and the one subscription that keeps them current. Opening
// starts the subscription and fills the widgets, closing ends it, and the tab methods merely
// switch which view is visible.
class PlayerProfileMenu : public DOTweenMenu {
    RT_OBJECT(PlayerProfileMenu, DOTweenMenu, "PlayerProfileMenu")
public:
    // Shared by the whole screen and set back to position 1 by each RefreshVisual.
    rt::Ref<rt::ScrollRect> _scrollRect;
    // Each fill bar here has a text of the same stem below, and the two are written together from
    // one ProgressView. Portrait and thumbnails stand alone.
    rt::Ref<rt::Image> _heroPortraitImg, _experienceFillBarImg, _cardsOwnedFillBarImg,
        _cardsAtMaxLevelFillBarImg, _heroesOwnedFillBarImg, _heroesAtMaxLevelFillBarImg,
        _currentArenaThumbnailImg, _currentChapterThumbnailImg, _pveStagesBeatenFillBarImg;
    rt::Ref<rt::Text> _levelTxt, _experienceBarTxt, _cardsOwnedTxt, _cardsAtMaxLevelTxt, _heroesOwnedTxt,
        _heroesAtMaxLevelTxt, _currentArenaTxt, _currentTrophiesTxt, _topTrophiesTxt, _pvpMatchesWonTxt,
        _opponentsBeatenInCurrentArenaTxt, _flagsTakenInCurrentArenaTxt, _currentChapterTxt,
        _pveStagesBeatenTxt;
    // The four tab views; ShowTab leaves at most one of them active.
    rt::Ref<rt::GameObject> _generalScrollView, _pvpScrollView, _campaignScrollView, _achievementScrollView;
    // Rows built at run time, where a row's index is that of the achievement it shows. Entries may
    // be null and are skipped when drawing.
    std::vector<rt::Ref<AchievementElement>> _achievementElements;
    std::vector<rt::Ref<CompletedAchievementElement>> _completedAchievements;
    rt::Ref<rt::GameObject> _achievementElementPrefab, _completedAchievementPrefab;
    // Parent of both kinds of rows, so their order on screen depends on sibling position rather
    // than on separate containers.
    rt::Ref<rt::Transform> _contentParent;

    // Needs the player resources and the assets to be present, as it uses both without a null
    // check.
    void RefreshVisual();
    // Redraws both lists together, because a claim can change what belongs in each.
    void RefreshAchievements();
    void DisplayAvailableAchievements();
    void DisplayCompletedAchievements();
    // Switching tabs redraws nothing: a refresh fills the widgets of all four tabs, including
    // hidden ones.
    void DisplayGeneralTab() { ShowTab(_generalScrollView); }
    void DisplayPVPTab() { ShowTab(_pvpScrollView); }
    void DisplayCampaignTab() { ShowTab(_campaignScrollView); }
    void DisplayAchievementsTab() { ShowTab(_achievementScrollView); }
    // True between an opening and the next closing.
    bool FollowsRecord() const { return _recordChanged.Active(); }

    template <class V>
    void Reflect(V& v) {
        // The base's fields are visited first. The row lists and the subscription are not visited,
        // since they are made while the menu runs.
        DOTweenMenu::Reflect(v);
        v("_scrollRect", _scrollRect);
        v("_heroPortraitImg", _heroPortraitImg);
        v("_levelTxt", _levelTxt);
        v("_experienceFillBarImg", _experienceFillBarImg);
        v("_experienceBarTxt", _experienceBarTxt);
        v("_cardsOwnedFillBarImg", _cardsOwnedFillBarImg);
        v("_cardsOwnedTxt", _cardsOwnedTxt);
        v("_cardsAtMaxLevelFillBarImg", _cardsAtMaxLevelFillBarImg);
        v("_cardsAtMaxLevelTxt", _cardsAtMaxLevelTxt);
        v("_heroesOwnedFillBarImg", _heroesOwnedFillBarImg);
        v("_heroesOwnedTxt", _heroesOwnedTxt);
        v("_heroesAtMaxLevelFillBarImg", _heroesAtMaxLevelFillBarImg);
        v("_heroesAtMaxLevelTxt", _heroesAtMaxLevelTxt);
        v("_currentArenaTxt", _currentArenaTxt);
        v("_currentArenaThumbnailImg", _currentArenaThumbnailImg);
        v("_currentTrophiesTxt", _currentTrophiesTxt);
        v("_topTrophiesTxt", _topTrophiesTxt);
        v("_pvpMatchesWonTxt", _pvpMatchesWonTxt);
        v("_opponentsBeatenInCurrentArenaTxt", _opponentsBeatenInCurrentArenaTxt);
        v("_flagsTakenInCurrentArenaTxt", _flagsTakenInCurrentArenaTxt);
        v("_currentChapterTxt", _currentChapterTxt);
        v("_currentChapterThumbnailImg", _currentChapterThumbnailImg);
        v("_pveStagesBeatenFillBarImg", _pveStagesBeatenFillBarImg);
        v("_pveStagesBeatenTxt", _pveStagesBeatenTxt);
        v("_generalScrollView", _generalScrollView);
        v("_pvpScrollView", _pvpScrollView);
        v("_campaignScrollView", _campaignScrollView);
        v("_achievementScrollView", _achievementScrollView);
        v("_achievementElementPrefab", _achievementElementPrefab);
        v("_completedAchievementPrefab", _completedAchievementPrefab);
        v("_contentParent", _contentParent);
    }

protected:
    // Each opening override calls Follow before the base, so the widgets are filled before the
    // base starts to open the menu. An added way of opening would need the same call, and an added
    // way of closing the matching reset.
    void OnOpen(Callback onComplete) override;
    void OnOpenNoTransition(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void OnCloseNoTransition(Callback onComplete) override;

private:
    void Follow();
    void ShowTab(const rt::Ref<rt::GameObject>& tab);

    // Active just while the menu is open, so a closed profile does no redrawing when the record
    // changes.
    FreshSubscription _recordChanged;
};
