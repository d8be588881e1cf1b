/*
 * Turns pointer events on a card widget into calls on the match's card play, and moves the widget
 * itself while it is dragged. Selection makes a round trip: Select asks the card play, whose
 * onCardSelected event comes back to CardSelected, and only then do the outline and animator
 * change. OnBeginDrag records the start place and offsets, OnDrag uses them, and OnEndDrag
 * restores the widget before handing over the release. `_selectableOrDraggableInGame` gates all
 * the pointer handlers, and the countdown updates it as mana changes. One static reference holds
 * the dragged widget for all cards.
 */
#include "view/input/CardDraggable.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Transform.h"
#include "cardmodel/Card.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "gamedata/GameVariables.h"
#include "match/cardplay/CardPlay.h"
#include "match/controller/RunningMatch.h"
#include "rendering/Camera.h"
#include "ui/Canvas.h"
#include "view/camera/CameraManager.h"
#include "view/input/CardsContainer.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
using Match::CardPlay;

// Over the hand strip: the card play's own answer in a match, the strip's for this pointer otherwise.
bool InsideStrip(const CardPlay* cards, const rt::PointerEventData& eventData) {
    if (cards) return cards->PointerOverHand();
    CardsContainer* strip = CardsContainer::Instance();
    return strip && strip->IsMouseInside(eventData.position.y);
}
}  // namespace

rt::Vector2 CardDraggable::OutsideDragOffset(rt::Vector2 minMouseToBottom, rt::Vector2 previewOffset,
                                             rt::Vector2 bottomOfCard) {
    // The larger lift wins on each axis, then the card's height is added: (0, 50) and (0, 120)
    // with a height of (0, 80) give (0, 200).
    return rt::Vector2{std::max(minMouseToBottom.x, previewOffset.x),
                       std::max(minMouseToBottom.y, previewOffset.y)} +
           bottomOfCard;
}

void CardDraggable::Awake() {
    UI::CardWidget::Awake();
    auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>();
    // Read once here; OnEnable relies on it to decide whether to subscribe.
    _inGame = contexts && contexts->IsGameContext();
    _raycastTargetAndInGame = _cardImage && _cardImage->GetRaycastTarget() && _inGame;
}

CardPlay* CardDraggable::Cards() {
    // The running controller's; without one (a menu's card) null at once, not a search of the whole scene.
    return Match::RunningMatch::Cards();
}

void CardDraggable::OnEnable() {
    // The card play must already exist when the widget is enabled, since this is the only place
    // that subscribes.
    CardPlay* cards = _inGame ? Cards() : nullptr;
    if (!cards) return;
    _cardSelectedSubscription =
        cards->onCardSelected.Subscribe([this](int32_t selected) { CardSelected(selected); });
}

void CardDraggable::OnDisable() {
    _cardSelectedSubscription = {};
}

void CardDraggable::OnDestroy() {
    _cardSelectedSubscription = {};
    UI::CardWidget::OnDestroy();
    // Clears the shared reference only if it is this widget's, so destroying one card leaves
    // another card's drag alone.
    if (_currentlyDraggedCard.Get() == this) _currentlyDraggedCard.Reset();
}

bool CardDraggable::LimitedMana() const {
    const CardPlay* cards = Cards();
    return cards && cards->MatchReads().LimitedMana();
}

void CardDraggable::SetCountDownFillAmount(float fill) {
    UI::CardWidget::SetCountDownFillAmount(fill);
    // With limited mana a card can be picked up only once its countdown has reached 0; otherwise
    // the flag keeps its value.
    if (_raycastTargetAndInGame && LimitedMana()) _selectableOrDraggableInGame = fill == 0;
}

void CardDraggable::ShowCountDown(float cost) {
    const CardPlay* cards = Cards();
    if (_raycastTargetAndInGame && cards) {
        const Match::CardPlayMatch& match = cards->MatchReads();
        // The hero power counts up on mana spent, a hand card on the mana at hand.
        const float mana = _powerCard ? match.ManaSpent() : match.CurrentMana();
        const float fill = GetCountDownFillAmount(mana, cost, match.LimitedMana());
        if (_costText) _costText->SetColor(fill != 0 ? rt::Color{0, 0, 0, 1} : _costTextDefaultColor);
        SetCountDownFillAmount(fill);
    } else {
        if (_costText) _costText->SetColor(_costTextDefaultColor);
        // A display that takes no raycasts in a limited-mana match keeps its fill; elsewhere it is
        // cleared.
        if (!_inGame || !LimitedMana()) SetCountDownFillAmount(0);
    }
}

void CardDraggable::CardPlayed() {
    ResetCardAnimator();
    UpdateUI(true);
}

void CardDraggable::ResetCardAnimator() {
    _isOutsideOfContainer = false;
    if (_animator) {
        _animator->SetBool("Selected", false);
        _animator->Play("Not Selected");
    }
    if (rt::Material* m = CardMaterial()) m->SetFloat("_OutlineToggle", 0);
}

void CardDraggable::ResetToInitialProperties() {
    // The exchange uses up the recorded start, so a second call without a new drag takes the other
    // branch and snaps to the parent's place.
    if (std::exchange(_dragStarted, false)) {
        GetTransform()->SetPosition(_dragStartPosition);
        GetTransform()->SetLocalScale(_dragStartScale);
    } else {
        if (rt::Transform* parent = GetTransform()->GetParent())
            GetTransform()->SetPosition(parent->GetPosition());
        GetTransform()->SetLocalScale({1, 1, 1});
    }
    if (_cardImage) _cardImage->SetColor({1, 1, 1, 1});
}

void CardDraggable::SetUnselectable() {
    // Both flags must go: with this one still set, the next countdown reaching 0 would make the
    // card selectable again.
    _raycastTargetAndInGame = false;
    _selectableOrDraggableInGame = false;
}

void CardDraggable::CardSelected(int32_t selected) {
    const bool isSelected = _animator && _animator->GetBool("Selected");
    auto* sounds = ServicesManager::Get<CobbalEngine::Core::ISoundsManager>();
    if (selected == _cardIndex) {
        if (isSelected) return;
        DisplaySelected(true);
        if (sounds) sounds->OnCardSelected();
        return;
    }
    if (!isSelected) return;
    DisplaySelected(false);
    // The sound is for a plain deselection (-1). When the choice moves from slot 2 to slot 3, slot
    // 2 goes dark silently and slot 3 plays the selection sound.
    if (selected == -1 && sounds) sounds->OnCardUnselected();
}

void CardDraggable::DisplaySelected(bool selected) {
    if (rt::Material* m = CardMaterial()) m->SetFloat("_OutlineToggle", selected ? 1 : 0);
    if (_animator) _animator->SetBool("Selected", selected);
}

void CardDraggable::Select(bool force) {
    CardPlay* cards = Cards();
    if (!cards) return;
    if (_powerCard)
        cards->SelectPower(force);
    else
        cards->SelectCard(_cardIndex, force);
}

std::string CardDraggable::Describe() const {
    return fmt::format("{}\n_selectableOrDraggableInGame:{}", GetCard() ? GetCard()->NameKey() : "NULL",
                       _selectableOrDraggableInGame ? "True" : "False");
}

float CardDraggable::CanvasScale() const {
    rt::Graphic* art = _cardImage.Get();
    rt::Canvas* canvas = art ? art->GetCanvas() : nullptr;
    return canvas ? canvas->GetScaleFactor() : 1;
}

rt::Vector2 CardDraggable::ToScreen(rt::Vector3 world) const {
    rt::Graphic* art = _cardImage.Get();
    rt::Canvas* canvas = art ? art->GetCanvas() : nullptr;
    rt::Camera* camera = rt::Camera::GetMain();
    // On an overlay canvas world positions already are screen pixels, so they pass through
    // unchanged.
    if (!camera || !canvas || canvas->GetRenderMode() == rt::RenderMode::ScreenSpaceOverlay)
        return {world.x, world.y};
    const rt::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

rt::Vector3 CardDraggable::ToWorld(rt::Vector2 screen) const {
    rt::Graphic* art = _cardImage.Get();
    rt::Canvas* canvas = art ? art->GetCanvas() : nullptr;
    rt::Camera* camera = rt::Camera::GetMain();
    if (!camera || !canvas || canvas->GetRenderMode() == rt::RenderMode::ScreenSpaceOverlay)
        return {screen.x, screen.y, 0};
    // The third value is the distance from the camera; the resulting depth is then dropped to keep
    // the widget at z 0.
    const rt::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, -CameraManager::DEPTH_OFFSET});
    return {w.x, w.y, 0};
}

void CardDraggable::OnPointerDown(rt::PointerEventData&) {
    if (_selectableOrDraggableInGame) Select(false);
}

void CardDraggable::OnBeginDrag(rt::PointerEventData& eventData) {
    Debug::Log("[CardDraggable.OnBeginDrag] Begin dragging card " + Describe());
    if (!_selectableOrDraggableInGame) return;
    Select(true);
    // OnEndDrag can return before the reset, if the card became unselectable meanwhile. The first
    // recorded place is then kept, so that a displaced position is not taken for the widget's
    // home.
    if (!_dragStarted) {
        _dragStarted = true;
        _dragStartPosition = GetTransform()->GetPosition();
        _dragStartScale = GetTransform()->GetLocalScale();
    }
    // Keeps the card from jumping to the pointer: card at (110, 70), pointer at (100, 50) gives
    // (10, 20), which OnDrag adds back.
    _mouseScreenOffset = ToScreen(GetTransform()->GetPosition()) - eventData.position;
    const rt::Vector2 scale = _powerCard ? _powerCardInGameScale : _inGameScale;
    const float artHeight = _cardImage ? _cardImage->GetRectTransform()->GetRect().height : 0;
    // The art's height in pixels at its size over the level: 200 units at scale 0.44 on a canvas
    // scaled by 2 make 176.
    _bottomOfCardScreenOffset = {0, artHeight * scale.y * CanvasScale()};
    const CardPlay* cards = Cards();
    if (const GameVariables* variables = cards ? cards->MatchReads().Variables() : nullptr) {
        CameraManager* camera = CameraManager::Instance();
        _minMouseToBottomOfCardScreenOffset =
            camera ? camera->GetVectorInScreenSpace(variables->m_minMouseToBottomOfCardOffset)
                   : variables->m_minMouseToBottomOfCardOffset;
    }
    _currentlyDraggedCard = this;
}

void CardDraggable::OnDrag(rt::PointerEventData& eventData) {
    if (!_selectableOrDraggableInGame) return;
    const bool inside = InsideStrip(Cards(), eventData);
    _isOutsideOfContainer = !inside;
    // Replaces the grab offset for the rest of the drag, also after a return to the strip. It is
    // computed on each move because previews may change their offset meanwhile.
    if (!inside)
        _mouseScreenOffset = OutsideDragOffset(_minMouseToBottomOfCardScreenOffset,
                                               m_cardDraggableScreenOffset, _bottomOfCardScreenOffset);
    UpdateUI(inside);
    const rt::Vector2 scale =
        inside ? rt::Vector2{1, 1} : (_powerCard ? _powerCardInGameScale : _inGameScale);
    // Relative to the starting scale: a widget that began at 1.5 shrinks to 0.66 outside with a
    // factor of 0.44.
    GetTransform()->SetLocalScale(
        {scale.x * _dragStartScale.x, scale.y * _dragStartScale.y, _dragStartScale.z});
    if (_animator) _animator->SetBool("DraggingCard", !inside);
    if (_cardImage) _cardImage->SetColor(inside ? rt::Color{1, 1, 1, 1} : _inGameColor);
    GetTransform()->SetPosition(ToWorld(eventData.position + _mouseScreenOffset));
}

void CardDraggable::OnEndDrag(rt::PointerEventData& eventData) {
    Debug::Log("[CardDraggable.OnEndDrag] End dragging card " + Describe());
    // Without a dragged widget on record, as when OnBeginDrag refused the card, no release is
    // sent.
    if (!_selectableOrDraggableInGame || !_currentlyDraggedCard) return;
    CardPlay* cards = Cards();
    _isOutsideOfContainer = !InsideStrip(cards, eventData);
    Debug::Log(fmt::format("[CardDraggable.OnEndDrag] _isOutsideOfContainer: {}",
                           _isOutsideOfContainer ? "True" : "False"));
    // Comes before EndDrag, so the card play acts on a widget that is already back at its start
    // place and scale.
    ResetToInitialProperties();
    // The release is the card play's: it puts the card back when it was dropped on the strip.
    if (cards) cards->EndDrag(_powerCard ? CardPlay::kHandSize : _cardIndex);
    if (_animator) _animator->SetBool("DraggingCard", false);
    // Cleared last, so code running inside EndDrag can still ask which card was dragged.
    _currentlyDraggedCard.Reset();
}

}  // namespace ProjectVantor::View
