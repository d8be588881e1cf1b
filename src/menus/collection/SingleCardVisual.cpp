/*
 * Draws one card tile and passes its button presses on to the menu. InitCardProperties and
 * SetAssociatedCard store the owner's choices and then run RefreshCardVisual, which creates the
 * card widget if there is none yet, gives it the card and refreshes the marker, counter and level.
 * A press first clears the card's new mark, then goes to the menu cached by FindMenuManager. The
 * level font size is static, so tiles share one measurement.
 */
#include "menus/collection/SingleCardVisual.h"

#include "Log.h"
#include "RectTransform.h"
#include "engine/core/DelayedActionPool.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/MenuManager.h"
#include "menus/collection/TileUpgradeState.h"
#include "ui/cards/CardWidget.h"

namespace {
// Looks on the widget view's own object; an empty reference or an object without a CardWidget
// gives null, which the sprite getters below pass on as a null sprite.
ProjectVantor::UI::CardWidget* CardOf(const rt::Ref<CardWidgetView>& widget) {
    auto* w = widget.Get();
    return w ? w->GetGameObject()->GetComponent<ProjectVantor::UI::CardWidget>() : nullptr;
}
rt::Sprite* SpriteOf(const rt::Ref<rt::Image>& image) {
    return image ? image->GetSprite() : nullptr;
}
}  // namespace

rt::Sprite* SingleCardVisual::GetAssociatedCardBackgroundSprite() const {
    auto* d = CardOf(_cardDraggable);
    return d ? SpriteOf(d->_imageBackground) : nullptr;
}
rt::Sprite* SingleCardVisual::GetAssociatedCardBorderSprite() const {
    auto* d = CardOf(_cardDraggable);
    return d ? SpriteOf(d->_cardBorder) : nullptr;
}
rt::Sprite* SingleCardVisual::GetAssociatedCardMaskSprite() const {
    auto* d = CardOf(_cardDraggable);
    return d ? SpriteOf(d->_manaMask) : nullptr;
}
rt::Sprite* SingleCardVisual::GetAssociatedCardArtSprite() const {
    auto* d = CardOf(_cardDraggable);
    return d ? SpriteOf(d->_cardImage) : nullptr;
}
rt::RectTransform* SingleCardVisual::GetCardBorderRectTransform() const {
    auto* d = CardOf(_cardDraggable);
    if (d && d->_cardBorder) return dynamic_cast<rt::RectTransform*>(d->_cardBorder->GetTransform());
    return dynamic_cast<rt::RectTransform*>(GetTransform());
}

void SingleCardVisual::Awake() {
    FindMenuManager();
}

void SingleCardVisual::FindMenuManager() {
    // The menu is cached, so a tile moved under another menu keeps calling the former one until
    // this runs again.
    _menuManager = GetGameObject()->GetComponentInParent<MenuManager>(true);
}

void SingleCardVisual::SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void SingleCardVisual::SetButton(const rt::Ref<XButton>& button, bool interactable) {
    if (auto* b = button.Get()) b->SetInteractable(interactable);
}
void SingleCardVisual::ShowButton(const rt::Ref<XButton>& button, bool shown) {
    if (auto* b = button.Get()) b->GetGameObject()->SetActive(shown);
}
void SingleCardVisual::SetText(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
void SingleCardVisual::ShowBottomInfo(bool shown, const std::string& text) {
    if (auto* t = _bottomInfoTxt.Get()) {
        t->GetGameObject()->SetActive(shown);
        // Hiding leaves the old text in place; it is rewritten the next time the line is shown.
        if (shown) t->SetText(text);
    }
}

void SingleCardVisual::InitCardProperties(CardSetType cardType, bool displayUseButton,
                                          bool displayUpgradeButton, bool enableInfoButton,
                                          bool displayCardCountWhenUpdating, Card* card,
                                          std::string bottomInfo) {
    // Every field is stored before the single refresh at the end. Type decides the grayscale and
    // the flags feed the upgrade rules, so refreshing earlier would draw the new card with the
    // previous settings.
    Type = cardType;
    DisplayUseButton = displayUseButton;
    _displayUpgradeButton = displayUpgradeButton;
    EnableInfoButton = enableInfoButton;
    _displayCardCountWhenUpdating = displayCardCountWhenUpdating;
    _associatedCard = card;
    _bottomInfo = std::move(bottomInfo);
    RefreshCardVisual();
}

CardWidgetView* SingleCardVisual::InstantiateCardSlot(const rt::GameObject* slotPrefab,
                                                      rt::Transform* parent) {
    if (!slotPrefab || !parent) return nullptr;
    rt::GameObject* slot = rt::Instantiate(slotPrefab, parent);
    if (!slot) return nullptr;
    slot->SetTag("Tutorial/SpecialCardName");
    slot->GetTransform()->SetAsFirstSibling();
    // The cast gives null for a plain transform, which then keeps its position.
    if (auto* rect = dynamic_cast<rt::RectTransform*>(slot->GetTransform()))
        rect->SetAnchoredPosition({0, 0});
    slot->GetTransform()->SetLocalScale({1, 1, 1});
    auto* widget = slot->GetComponentInChildren<CardWidgetView>(true);
    if (auto* draggable = CardOf(rt::Ref<CardWidgetView>(widget))) {
        draggable->SetEnabled(false);
        if (auto* animator = draggable->_animator.Get()) animator->SetEnabled(false);
    }
    return widget;
}

void SingleCardVisual::RefreshCardVisual() {
    // The widget is created once and reused by later refreshes; without a _cardSlotParent the slot
    // goes under the tile itself.
    if (!_cardDraggable && _slotPrefab)
        _cardDraggable =
            InstantiateCardSlot(_slotPrefab.Get(), _cardSlotParent ? _cardSlotParent.Get() : GetTransform());
    if (auto* widget = _cardDraggable.Get()) {
        widget->SetGrayscale(IsLocked());
        widget->SetCard(_associatedCard);
    }
    auto* resources = Collection::PlayerResources();
    // An empty tile hides the badge, and the null test also keeps the id lookup from running
    // without a card.
    SetActive(_newImage, _associatedCard && resources->IsCardNew(_associatedCard->GetUniqueIdHashCode()));
    RefreshUpgradeVisual();
    ShowBottomInfo(!_bottomInfo.empty(), _bottomInfo);
    ShowButton(_useBtn, DisplayUseButton);
}

// Gathers the tile's settings and the player's progress into one input, lets CardTileUpgrade
// decide, and applies its answer. It can run alone, as SetAsNotNew does, without touching the card
// widget.
void SingleCardVisual::RefreshUpgradeVisual() {
    Collection::CardTileInput in;
    in.hasCard = _associatedCard != nullptr;
    in.displayUpgrade = _displayUpgradeButton;
    in.forceCounter = _displayCardCountWhenUpdating;
    in.enableInfoButton = EnableInfoButton;
    in.type = Type;
    in.placeholder = _associatedCard && _associatedCard->NameKey() == Collection::kPlaceholderCardName;
    auto* resources = Collection::PlayerResources();
    // With no card, or with the upgrade display off, the service is not asked: reason, owned and
    // required keep their defaults and the level text stays as it was.
    if (in.hasCard && in.displayUpgrade) {
        const int32_t id = _associatedCard->GetUniqueIdHashCode();
        in.reason = resources->CanUpgradeGadget(id);
        if (auto* level = _cardLevel.Get()) {
            // The size has to be fetched before the text is set. A first measurement writes the
            // level 10 line into this same component and turns best fit on; the calls below then
            // put the real level back and switch best fit off so that the fixed size holds.
            const float size = MaxCardLevelFontSize();
            level->SetText(
                Collection::LevelLine(Collection::Localize(LEVEL_TEXT_KEY), resources->GetGadgetLevel(id)));
            level->SetResizeTextForBestFit(false);
            level->SetFontSize(static_cast<int>(size));
        }
        resources->GetGadgetsForUpgrade(id, in.owned, in.required);
    }
    const auto view = Collection::CardTileUpgrade(in);
    SetActive(_upgradeImage, view.showMarker);
    SetActive(_cardCount, view.showCounter);
    // While the counter is hidden its text and fill keep their last values, so both are written
    // whenever it shows.
    if (view.showCounter) {
        SetText(_cardCountTxt, view.counterText);
        if (auto* fill = _cardCountImageFill.Get()) fill->SetFillAmount(view.fill);
    }
    if (view.missingRequirement && in.reason != StoppedUpgradeReason::Locked)
        rt::Log::Error("No duplicates count found for card: " + _associatedCard->GetName());
    SetButton(_infoBtn, view.infoClickable);
}

// Measured on this tile's level text: the widest level the tiles show, auto-sized, one size smaller.
float SingleCardVisual::MaxCardLevelFontSize() {
    // Zero or more means already measured, so later calls from any tile return here until a reset
    // puts -1 back.
    if (_maxCardLevelFontSize >= 0) return _maxCardLevelFontSize;
    rt::Text* level = _cardLevel.Get();
    // A tile without a level text answers 0 but does not store it, which leaves the measurement to
    // a tile that has one.
    if (!level) return 0.f;
    level->SetText(Collection::LevelLine(Collection::Localize(LEVEL_TEXT_KEY), 10));
    level->SetResizeTextForBestFit(true);
    // A fitted size of 31 is stored as 30.
    _maxCardLevelFontSize = static_cast<float>(level->GetCachedFontSize() - 1);
    return _maxCardLevelFontSize;
}

void SingleCardVisual::HideUpgradeVisual() {
    // This lasts only until the next refresh, which sets both objects again from the rules.
    SetActive(_upgradeImage, false);
    SetActive(_cardCount, false);
}

void SingleCardVisual::HideCardCountProgression() {
    SetActive(_cardCount, false);
}

void SingleCardVisual::Use() {
    // The work is handed to the delayed action pool with a frame count of 1, while Info acts at
    // once. The callback captures a Ref and tests it, since the tile may be destroyed before it
    // runs.
    rt::Ref<SingleCardVisual> self(this);
    CobbalEngine::Core::DelayedActionPool::AddFrames(
        [self] {
            if (auto* tile = self.Get()) {
                tile->SetAsNotNew();
                if (auto* menu = tile->CurrentMenuManager()) menu->UseCard(tile);
            }
        },
        1, this);
}

void SingleCardVisual::Info() {
    SetAsNotNew();
    if (auto* menu = CurrentMenuManager()) menu->InfoCard(this);
}

void SingleCardVisual::SetAsNotNew() {
    // The badge is hidden directly because the refresh below covers the upgrade parts only, not
    // the badge.
    SetActive(_newImage, false);
    if (_associatedCard)
        Collection::PlayerResources()->SetCardAsNotNew(_associatedCard->GetUniqueIdHashCode());
    RefreshUpgradeVisual();
}
