/*
 * Runs the deck screen: the owned and not-owned card grids, the hero containers, the tab headers
 * and the replacement of a deck card. Opening subscribes to record changes, resets the filter
 * choice and draws; until the close, record changes redraw. A replacement takes two presses:
 * UseCard enters the card updater context with the chosen card, then InfoCard on a deck tile sends
 * it for that tile's slot. If the tutorial check passes, menu input is off from that request until
 * the deck is redrawn, the timeout runs out or the screen is destroyed.
 */
#include "menus/collection/DeckMenuManager.h"

#include "Log.h"
#include "playerrecord/Player.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CardUpdateManager.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/MainMenuInputs.h"
#include "menus/collection/SingleCardVisual.h"
#include "ui/framework/widgets/ServerAnswerWait.h"

using namespace Collection;
using CobbalEngine::Core::DelayedActionPool;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::GameplayEventData;

static CobbalEngine::Core::IGameplayEventManager* Events() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
}

// The last menu to wake is the instance. OnOnDestroy clears the slot only for the menu it holds,
// so an older one going later can't empty it.
void DeckMenuManager::OnAwake() {
    if (auto* previous = _instance.Get(); previous && previous != this) rt::Destroy(previous);
    _instance = this;
    if (auto* snapping = _scrollRectSmoothSnapping.Get())
        _currentScrollRect = snapping->GetGameObject()->GetComponent<rt::ScrollRect>();
    if (auto* strip = _cardUpdateManager.Get()) strip->Init(this);
}

void DeckMenuManager::SetScrolling(bool on) {
    if (auto* scroll = _currentScrollRect.Get()) scroll->SetEnabled(on);
}

void DeckMenuManager::OnOnDestroy() {
    // A menu destroyed during a wait must switch input back on itself, or its DisableInputs would
    // go unanswered.
    if (_waitingForDeck) GiveInputBack();
    if (_instance.Get() == this) _instance.Reset();
}

void DeckMenuManager::Start() {
    RefreshTabsHeaders();
    Filters();
}

void DeckMenuManager::OnOpen(Callback onComplete) {
    // Dropping the old subscription first means that opening again without a close leaves one
    // handler, not two.
    _recordChanged.Reset();
    rt::Ref<DeckMenuManager> self(this);
    _recordChanged = PlayerResources()->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->RefreshVisual();
    });
    SetBackground(_cardBackgroundNormal);
    RefreshVisual();
    if (auto* popup = DeckFiltersPopup::Instance()) {
        popup->ActivateCheckboxFilterAll();
        // ActivateAll keeps the sorting, so it is reset separately.
        popup->SetCurrentSorting(SortingActivated::NoSorting);
    }
    // Must follow the reset: RefreshVisual drew the grids with the earlier choice and does not
    // decide which of them show.
    ApplyFilters();
    MenuManager::OnOpen(std::move(onComplete));
}

void DeckMenuManager::OnClose(Callback onComplete) {
    // Record changes no longer redraw the grids while the screen closes.
    _recordChanged.Reset();
    rt::Ref<DeckMenuManager> self(this);
    MenuManager::OnClose([self, onComplete = std::move(onComplete)] {
        // Closed: the screen goes with its context, its grids' tiles serve the next one, touchable again as
        // they were before the close blocked them.
        if (auto* s = self.Get()) {
            s->SetRaycastTargets(true);
            if (auto* owned = s->_unlockedGadgetsNotInCurrentDeck.Get()) owned->ReleaseTiles();
            if (auto* notOwned = s->_lockedGadgets.Get()) notOwned->ReleaseTiles();
        }
        // Called even if the menu was destroyed in the meantime, so whoever asked for the close
        // still hears of it.
        if (onComplete) onComplete();
    });
}

void DeckMenuManager::OnContextLeave() {
    MenuManager::OnContextLeave();
    EnableScrolling();
}

void DeckMenuManager::SetBackground(const rt::Ref<rt::Sprite>& sprite) {
    if (auto* image = _cardBackground.Get()) image->SetSprite(sprite.Get());
}

void DeckMenuManager::RefreshVisual() {
    RefreshTabsHeaders();
    RefreshGadgetsContainers(nullptr);
    RefreshHeroesContainers();
}

void DeckMenuManager::RefreshHeroesContainers() {
    for (auto& container : _powersCardsContainers)
        if (auto* c = container.Get()) c->RefreshContainerVisual();
}

// Replaces the first {0} with a and the first {1} with b: "{0}/{1}" with 12 and 40 gives "12/40".
// The 3 is the length of a token; a missing token is skipped.
static std::string Format2(std::string text, int32_t a, int32_t b) {
    for (auto [token, value] : {std::pair{"{0}", a}, std::pair{"{1}", b}})
        if (auto at = text.find(token); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

void DeckMenuManager::RefreshTabsHeaders() {
    auto* resources = PlayerResources();
    const auto all = resources->GetGadgets(CardSetType::AvailableGadgets);
    const int32_t allCount = all ? static_cast<int32_t>(all->size()) : 0;
    if (auto* t = _gadgetsFoundsLabel.Get())
        t->SetText(Format2(Localize(FOUND_TEXT_KEY), resources->GetUnlockedGadgetsCount(), allCount));
    if (auto* t = _heroesFoundLabel.Get())
        t->SetText(Format2(Localize(FOUND_TEXT_KEY), resources->GetUnlockedHeroesCount(),
                           resources->GetAvailableHeroesCount()));
    // One new card is enough to light both badges, the one for the selected tab and the one for
    // the unselected tab.
    bool anyNew = false;
    if (const auto* owned = resources->GetUnlockedGadgets())
        for (const auto& c : *owned) anyNew = anyNew || c.m_isNew;
    for (auto* badge : {_newNotificationGadgetSelected.Get(), _newNotificationGadgetUnselected.Get()})
        if (badge) badge->SetActive(anyNew);
    bool anyNewHero = false;
    if (const auto* heroes = resources->GetUnlockedHeroes())
        for (const auto& h : *heroes) anyNewHero = anyNewHero || h.m_isNew;
    for (auto* badge : {_newNotificationHeroesSelected.Get(), _newNotificationHeroesUnselected.Get()})
        if (badge) badge->SetActive(anyNewHero);
}

// Without a popup there is no choice to mark, so the marker is hidden.
void DeckMenuManager::Filters() {
    auto* popup = DeckFiltersPopup::Instance();
    if (auto* marker = _filtersActiveMarker.Get())
        marker->SetActive(popup && popup->Choice().FiltersActive());
}

// The locked filter is applied by hiding whole grids, since ForGrids does not carry it: Locked
// hides the owned grid, Unlocked the not-owned one. Upgrade-ready hides the not-owned grid too, so
// together with Locked it leaves neither showing. A hidden grid is not refreshed.
void DeckMenuManager::ApplyFilters() {
    Filters();
    auto* popup = DeckFiltersPopup::Instance();
    const DeckFilterChoice choice = popup ? popup->Choice() : DeckFilterChoice{};
    if (auto* owned = _unlockedGadgetsNotInCurrentDeck.Get()) {
        const bool hide = choice.locked == LockedFilter::Locked;
        owned->GetGameObject()->SetActive(!hide);
        if (!hide) owned->RefreshContainerVisual(choice.ForGrids());
    }
    const bool hideNotOwned = choice.upgradeReady || choice.locked == LockedFilter::Unlocked;
    if (auto* title = _gadgetToBeFoundLabel.Get()) title->SetActive(!hideNotOwned);
    if (auto* notOwned = _lockedGadgets.Get()) {
        notOwned->GetGameObject()->SetActive(!hideNotOwned);
        if (!hideNotOwned) notOwned->RefreshContainerVisual(choice.ForGrids());
    }
}

// Redraws both grids and the strip without changing which grids show. Without a popup the grids
// get an empty choice, while ApplyFilters gives them a default one.
void DeckMenuManager::RefreshGadgetsContainers(ProjectVantor::CardModel::Card* card) {
    auto* popup = DeckFiltersPopup::Instance();
    std::optional<GadgetFilterChoice> choice;
    if (popup) choice = popup->Choice().ForGrids();
    if (auto* owned = _unlockedGadgetsNotInCurrentDeck.Get()) owned->RefreshContainerVisual(choice);
    if (auto* notOwned = _lockedGadgets.Get()) notOwned->RefreshContainerVisual(choice);
    if (auto* strip = _cardUpdateManager.Get()) strip->RefreshContainerVisual(card);
}

void DeckMenuManager::UseCard(SingleCardVisual* tile) {
    // Hero tiles are also SingleCardVisuals, so they are tested first. A deck has one hero, so the
    // swap is sent at once; a card still needs a slot, which the second press gives.
    if (auto* heroTile = dynamic_cast<HeroCardVisual*>(tile)) {
        if (heroTile->AssociatedHero()) PlayerResources()->UpdateCurrentDeckHero(heroTile->AssociatedHero());
        return;
    }
    if (!tile || !tile->AssociatedCard()) return;
    Events()->FireEvent(GameplayEvent::CardAvailableUseBtnClick, {});
    rt::Ref<SingleCardVisual> chosen(tile);
    DelayedActionPool::AddFrames(
        [this, chosen] {
            auto* t = chosen.Get();
            // The tile may be gone by the next frame, so it is looked up again before its card is
            // read.
            if (!t) return;
            Contexts()->RequestContextChange(_cardUpdaterMenuTag);
            SetBackground(_cardBackgroundSwap);
            RefreshGadgetsContainers(t->AssociatedCard());
        },
        1, this);
}

// The tile's slot: its position among the strip's tiles.
static int SlotOf(SingleCardVisual* tile) {
    auto* parent = tile->GetTransform()->GetParent();
    if (!parent) return 0;
    // Only children with a SingleCardVisual count, as in DeckDisplayManager::RedrawDeckTiles, so
    // the number matches the slot drawn there. With children label, tile, tile, the last tile is
    // slot 1.
    int slot = 0;
    for (int c = 0; c < parent->GetChildCount(); ++c) {
        auto* child = parent->GetChild(c);
        if (child == tile->GetTransform()) return slot;
        if (child->GetGameObject()->GetComponent<SingleCardVisual>()) ++slot;
    }
    return slot;
}

void DeckMenuManager::InfoCard(SingleCardVisual* tile) {
    if (auto* heroTile = dynamic_cast<HeroCardVisual*>(tile)) {
        if (auto* panel = HeroDetailsPanel::Instance())
            panel->OpenPanel(heroTile->AssociatedHero());
        else
            rt::Log::Error("HeroDetailsPanel not found. Can't display the hero details");
        return;
    }
    if (!tile || !tile->AssociatedCard()) return;
    // In the card updater context a press on a current-deck tile means "replace this one";
    // elsewhere, or on other tiles, it opens the details.
    if (Contexts()->CurrentContext() == _cardUpdaterMenuTag &&
        tile->Type == CardSetType::CurrentDeckGadgets) {
        // Taken at the press, so the delayed call needs only a number and does not depend on the
        // tile still being there.
        const int slot = SlotOf(tile);
        DelayedActionPool::AddFrames(
            [this, slot] {
                UpdateCurrentDeckGadgetsFromCardUpdater(slot);
                SetBackground(_cardBackgroundNormal);
            },
            1, this);
        return;
    }
    if (auto* panel = CardDetailsPanel::Instance())
        panel->OpenPanel(tile->AssociatedCard());
    else
        rt::Log::Error("CardDetailsPanel not found. Can't display the card details");
}

// Sends the strip's chosen card for the given slot; with no strip or no chosen card nothing is
// sent. If the tutorial check fails, the request still goes out but input stays on.
void DeckMenuManager::UpdateCurrentDeckGadgetsFromCardUpdater(int cardIndex) {
    auto* strip = _cardUpdateManager.Get();
    if (!strip || !strip->GetCard()) return;
    auto* tutorials = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    if (tutorials && tutorials->HasCompletedTutorialOfType(
                         static_cast<CobbalEngine::Core::ITutorialManager::TutorialType>(1))) {
        // One switch-off per wait: a second replacement sent before the first answer keeps the same wait.
        if (!_waitingForDeck) MainMenuInputs::DisableInputs();
        _waitingForDeck = true;
        rt::Ref<DeckMenuManager> self(this);
        // Subscribed before the request is sent, because the answer can arrive within that call;
        // subscribed after it, the redraw would be missed and input would stay off until the
        // timeout.
        _deckRedrawn = DeckDisplayManager::DeckRedrawn().Subscribe([self] {
            if (auto* s = self.Get()) s->GiveInputBack();
        });
        // A second replacement restarts the timeout, so it runs from the latest request.
        _inputTimeout.Cancel();
        _inputTimeout =
            DelayedActionPool::AddUnscaled([this] { OnDeckAnswerTimedOut(); }, kInputTimeout, this);
    }
    PlayerResources()->UpdateCurrentDeckGadget(cardIndex, strip->GetCard());
}

void DeckMenuManager::OnDeckAnswerTimedOut() {
    // Input returns whether or not the player is then told.
    GiveInputBack();
    // The offline lobby answers within the request, so only a lobby can leave a change unanswered; a
    // refusal redraws nothing and needs no notice.
    if (PlayerResources()->ShouldConnectToLobby()) ServerAnswerWait::TellThePlayer("the deck change");
}

// Ends the wait for the redraw, the timeout and the destroy path alike. The flag allows one
// EnableInputs per DisableInputs, so a further call does no harm to the balance.
void DeckMenuManager::GiveInputBack() {
    // Without this an answered wait would still time out later and report a missing answer.
    _inputTimeout.Cancel();
    if (_waitingForDeck) {
        _waitingForDeck = false;
        MainMenuInputs::EnableInputs();
    }
    // Later redraws, not caused by a replacement, then no longer call in here.
    _deckRedrawn.Reset();
}
