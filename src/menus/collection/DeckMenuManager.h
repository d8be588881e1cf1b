// DeckMenuManager: the collection and deck screen. It never edits the deck itself: a placed card or a new
// hero is a request to the player-resources service, and the screen redraws when the record changes.
// After the first tutorial the main menu's input is off from a slot replacement until the deck strip
// redraws, or until kInputTimeout seconds pass (a refused or unsent request redraws nothing); a lobby that
// leaves the change unanswered that long is said to have given no answer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DelayedActionPool.h"
#include "engine/events/GameplayEvent.h"
#include "engine/events/GameplayEventData.h"
#include "menus/collection/MenuManager.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"

#include "menus/collection/CardUpdateManager.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/SingleCardsContainer.h"

class DeckMenuManager : public MenuManager {
    RT_OBJECT(DeckMenuManager, MenuManager, "DeckMenuManager")
public:
    static constexpr const char* FOUND_TEXT_KEY = "menu_deck_found";
    static constexpr float kInputTimeout = 5.f;
    static DeckMenuManager* Instance() { return _instance.Get(); }

    rt::Ref<UI::Utils::ScrollRectSmoothSnapping> _scrollRectSmoothSnapping;
    std::string _cardUpdaterMenuTag;
    rt::Ref<CardUpdateManager> _cardUpdateManager;
    rt::Ref<UnlockedGadgetsCardContainer> _unlockedGadgetsNotInCurrentDeck;
    rt::Ref<LockedGadgetsCardContainer> _lockedGadgets;
    std::vector<rt::Ref<SingleCardsContainer>> _powersCardsContainers;
    rt::Ref<rt::Text> _gadgetsFoundsLabel, _heroesFoundLabel;
    rt::Ref<rt::GameObject> _gadgetToBeFoundLabel, _filtersActiveMarker;
    rt::Ref<rt::GameObject> _newNotificationGadgetSelected, _newNotificationGadgetUnselected;
    rt::Ref<rt::GameObject> _newNotificationHeroesSelected, _newNotificationHeroesUnselected;
    rt::Ref<rt::Image> _cardBackground;
    rt::Ref<rt::Sprite> _cardBackgroundNormal, _cardBackgroundSwap;

    const std::string& CardUpdaterMenuTag() const { return _cardUpdaterMenuTag; }
    void RefreshVisual();
    void RefreshTabsHeaders();
    void Filters();
    void ApplyFilters();
    void RefreshGadgetsContainers(ProjectVantor::CardModel::Card* card);
    void RefreshHeroesContainers();
    void UseCard(SingleCardVisual* tile) override;
    void InfoCard(SingleCardVisual* tile) override;
    void UpdateCurrentDeckGadgetsFromCardUpdater(int cardIndex);
    void OnContextLeave() override;
    // Turn the screen's scroll view on and off; leaving a context turns it back on.
    void EnableScrolling() { SetScrolling(true); }
    void DisableScrolling() { SetScrolling(false); }
    rt::ScrollRect* CurrentScrollRect() const { return _currentScrollRect.Get(); }

    template <class V>
    void Reflect(V& v) {
        MenuManager::Reflect(v);
        v("_scrollRectSmoothSnapping", _scrollRectSmoothSnapping);
        v("_cardUpdaterMenuTag", _cardUpdaterMenuTag);
        v("_cardUpdateManager", _cardUpdateManager);
        v("_unlockedGadgetsNotInCurrentDeck", _unlockedGadgetsNotInCurrentDeck);
        v("_lockedGadgets", _lockedGadgets);
        v("_powersCardsContainers", _powersCardsContainers);
        v("_gadgetsFoundsLabel", _gadgetsFoundsLabel);
        v("_heroesFoundLabel", _heroesFoundLabel);
        v("_gadgetToBeFoundLabel", _gadgetToBeFoundLabel);
        v("_filtersActiveMarker", _filtersActiveMarker);
        v("_newNotificationGadgetSelected", _newNotificationGadgetSelected);
        v("_newNotificationGadgetUnselected", _newNotificationGadgetUnselected);
        v("_newNotificationHeroesSelected", _newNotificationHeroesSelected);
        v("_newNotificationHeroesUnselected", _newNotificationHeroesUnselected);
        v("_cardBackground", _cardBackground);
        v("_cardBackgroundNormal", _cardBackgroundNormal);
        v("_cardBackgroundSwap", _cardBackgroundSwap);
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;
    void Start() override;
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    void SetBackground(const rt::Ref<rt::Sprite>& sprite);
    void SetScrolling(bool on);
    rt::Ref<rt::ScrollRect> _currentScrollRect;
    void GiveInputBack();
    void OnDeckAnswerTimedOut();
    static inline rt::Ref<DeckMenuManager> _instance;
    FreshSubscription _recordChanged;
    FreshSubscription _deckRedrawn;
    CobbalEngine::Core::DelayedActionHandle _inputTimeout;
    bool _waitingForDeck = false;
};
