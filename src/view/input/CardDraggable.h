// CardDraggable: one card widget of the hand strip (a hand slot, the hero power or the next card), and the
// passive card display of the menus' documents (which show it through the CardWidget it derives from). In a
// match a press selects its card through the match's card play, a drag keeps it selected and carries the
// widget over the level (scaled down, tinted by affordability, lifted above the pointer so the finger and the
// preview stay visible), and the drag's end hands the release to the card play, which plays the card or, over
// the strip, puts it back. Outside a game context it only shows the card.
#pragma once

#include "Vector2.h"
#include "ui/EventInterfaces.h"
#include "ui/cards/CardWidget.h"

namespace ProjectVantor::Match {
class CardPlay;
}

namespace ProjectVantor::View {

class CardDraggable final : public UI::CardWidget,
                            public rt::IPointerDownHandler,
                            public rt::IBeginDragHandler,
                            public rt::IDragHandler,
                            public rt::IEndDragHandler {
    RT_OBJECT(CardDraggable, UI::CardWidget, "CardDraggable")
public:
    // Where the dragged widget is drawn relative to the pointer while outside the strip (screen pixels).
    static rt::Vector2 OutsideDragOffset(rt::Vector2 minMouseToBottom, rt::Vector2 previewOffset,
                                         rt::Vector2 bottomOfCard);

    // The widget being dragged, or null.
    static CardDraggable* CurrentlyDraggedCard() { return _currentlyDraggedCard.Get(); }
    // How far above the pointer a dragged card must stay so as not to hide a preview (screen pixels;
    // written by the previews).
    static inline rt::Vector2 m_cardDraggableScreenOffset{};

    int32_t _cardIndex = 0;
    rt::Vector2 _inGameScale{0.44f, 0.44f};
    rt::Vector2 _powerCardInGameScale{0.7333f, 0.7333f};

    template <class V>
    void Reflect(V& v) {
        UI::CardWidget::Reflect(v);
        v("_cardIndex", _cardIndex);
        v("_inGameScale", _inGameScale);
        v("_powerCardInGameScale", _powerCardInGameScale);
    }

    void CardPlayed();
    void ResetCardAnimator();
    void ResetToInitialProperties();
    void SetUnselectable();
    void SetCountDownFillAmount(float fill) override;
    bool SelectableOrDraggable() const { return _selectableOrDraggableInGame; }
    bool IsOutsideOfContainer() const { return _isOutsideOfContainer; }

    void OnPointerDown(rt::PointerEventData& eventData) override;
    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool LimitedMana() const override;
    void ShowCountDown(float cost) override;

private:
    void CardSelected(int32_t selectedCard);
    void DisplaySelected(bool selected);
    void Select(bool force);
    // The match's card play; null without a match.
    static Match::CardPlay* Cards();
    rt::Vector2 ToScreen(rt::Vector3 world) const;
    rt::Vector3 ToWorld(rt::Vector2 screen) const;
    float CanvasScale() const;
    std::string Describe() const;

    static inline rt::Ref<CardDraggable> _currentlyDraggedCard;

    bool _inGame = false;
    bool _raycastTargetAndInGame = false;
    bool _selectableOrDraggableInGame = true;
    bool _isOutsideOfContainer = false;
    rt::Vector2 _mouseScreenOffset, _bottomOfCardScreenOffset;
    rt::Vector2 _minMouseToBottomOfCardScreenOffset;
    // Where and how large the widget stood when its drag began: it goes back there, and is scaled from there,
    // also when it was lifted out of its slot (the tutorial raises it over its dim layer), where its parent's
    // place and a scale of 1 are not its own.
    bool _dragStarted = false;
    rt::Vector3 _dragStartPosition, _dragStartScale{1, 1, 1};
    rt::Subscription _cardSelectedSubscription;
};

}  // namespace ProjectVantor::View
