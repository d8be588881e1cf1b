// CardDraggable: one card widget of the hand strip (a hand slot, the hero power or the next card), and the
// passive card display of the menus. In a match a press selects its card through the controller, a drag
// keeps it selected and carries the widget over the level (scaled down, tinted by affordability, lifted
// above the pointer so the finger and the preview stay visible), and a drop over the strip deselects it;
// playing is the controller's job on release. Outside a game context it only shows the card.
#pragma once

#include <vector>

#include "Color.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "Vector2.h"
#include "animation/Animator.h"
#include "rendering/Material.h"
#include "ui/EventInterfaces.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace ProjectVantor::CardModel {
class Card;
}
namespace ProjectVantor::Match {
class GameController;
}

namespace ProjectVantor::View {

class CardDraggable final : public rt::MonoBehaviour,
                            public rt::IPointerDownHandler,
                            public rt::IBeginDragHandler,
                            public rt::IDragHandler,
                            public rt::IEndDragHandler {
    RT_OBJECT(CardDraggable, rt::MonoBehaviour, "CardDraggable")
public:
    using Card = CardModel::Card;

    // The part of the card not yet paid (0: affordable). With limited mana a partly paid card counts as
    // not paid at all. A cost of 0 or below is always affordable.
    static float GetCountDownFillAmount(float mana, float cost, bool limitedMana);
    // Where the dragged widget is drawn relative to the pointer while outside the strip (screen pixels).
    static rt::Vector2 OutsideDragOffset(rt::Vector2 minMouseToBottom, rt::Vector2 previewOffset,
                                         rt::Vector2 bottomOfCard);

    // The widget being dragged, or null.
    static CardDraggable* CurrentlyDraggedCard() { return _currentlyDraggedCard.Get(); }
    // How far above the pointer a dragged card must stay so as not to hide a preview (screen pixels;
    // written by the previews).
    static inline rt::Vector2 m_cardDraggableScreenOffset{};

    int32_t _cardIndex = 0;
    bool _powerCard = false;
    rt::Ref<rt::Image> _imageBackground, _cardBorder, _manaIcon, _manaCountDown, _manaMask, _cardImage;
    // Left and right copies of the art and frame, and the frame's effect layer: given the same sprites.
    rt::Ref<rt::Image> _cardBorderFX, _cardImageRipL, _cardImageRipR, _cardBorderRipL, _cardBorderRipR;
    rt::Ref<rt::RectTransform> _manaEffect;
    rt::Ref<rt::Text> _costText;
    // Optional: the card's name in the player's language, at a size the hand strip can be read at (the
    // card art's own lettering is drawn for the menus' larger cards).
    rt::Ref<rt::Text> _nameText;
    rt::Ref<rt::Material> _selectedOutlineMaterial, _grayscaleMaterial, _highlightedOutlineMaterial;
    float _maxHighlightOutlineSize = 0.15f, _minHighlightOutlineSize = 0, _highlightScale = 1,
          _highlightAnimationSpeed = 0.25f;
    rt::Ref<rt::GameObject> _movementHighlight, _attackHighlight, _trapHighlight, _summonHighlight,
        _vigilanceHighlight, _manaHighlight;
    rt::Ref<rt::Animator> _animator;
    rt::Vector2 _inGameScale{0.44f, 0.44f};
    rt::Vector2 _powerCardInGameScale{0.7333f, 0.7333f};
    rt::Color _inGameEnoughManaColor{1, 1, 1, 1};
    rt::Color _inGameNotEnoughManaColor{219 / 255.0f, 55 / 255.0f, 33 / 255.0f, 1};

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_cardIndex", _cardIndex);
        v("_powerCard", _powerCard);
        v("_imageBackground", _imageBackground);
        v("_cardBorder", _cardBorder);
        v("_manaIcon", _manaIcon);
        v("_manaCountDown", _manaCountDown);
        v("_manaMask", _manaMask);
        v("_cardImage", _cardImage);
        v("_manaEffect", _manaEffect);
        v("_costText", _costText);
        v("_nameText", _nameText);
        v("_cardBorderFX", _cardBorderFX);
        v("_cardImageRipL", _cardImageRipL);
        v("_cardImageRipR", _cardImageRipR);
        v("_cardBorderRipL", _cardBorderRipL);
        v("_cardBorderRipR", _cardBorderRipR);
        v("_selectedOutlineMaterial", _selectedOutlineMaterial);
        v("_grayscaleMaterial", _grayscaleMaterial);
        v("_highlightedOutlineMaterial", _highlightedOutlineMaterial);
        v("_maxHighlightOutlineSize", _maxHighlightOutlineSize);
        v("_minHighlightOutlineSize", _minHighlightOutlineSize);
        v("_highlightScale", _highlightScale);
        v("_highlightAnimationSpeed", _highlightAnimationSpeed);
        v("_movementHighlight", _movementHighlight);
        v("_attackHighlight", _attackHighlight);
        v("_trapHighlight", _trapHighlight);
        v("_summonHighlight", _summonHighlight);
        v("_vigilanceHighlight", _vigilanceHighlight);
        v("_manaHighlight", _manaHighlight);
        v("_animator", _animator);
        v("_inGameScale", _inGameScale);
        v("_powerCardInGameScale", _powerCardInGameScale);
        v("_inGameEnoughManaColor", _inGameEnoughManaColor);
        v("_inGameNotEnoughManaColor", _inGameNotEnoughManaColor);
    }

    void SetCard(const Card* card);
    void SetCard(const Card* card, bool powerCard);
    const Card* GetCard() const { return _card; }
    bool IsPowerCard() const { return _powerCard; }
    void UpdateUI(bool inCardContainer);
    void UpdateManaRaw(float mana);
    void SetCountDownFillAmount(float fill);
    void CardPlayed();
    void ResetCardAnimator();
    void ResetToInitialProperties();
    void SetUnselectable();
    // Pulsing outline on the frame (the hero power when it is ready with limited mana).
    void SetHighLightState(bool state);
    bool IsHighlighted() const { return _isHighlighted; }
    // Grey look of every image; a custom material on the background keeps its look.
    void SetGrayscale(bool enable);
    rt::Sprite* GetCardBorderSprite() const;
    rt::Sprite* GetCardBackgroundSprite() const;
    rt::Sprite* GetCardMaskSprite() const;
    rt::RectTransform* GetCardBorderRectTransform() const;
    bool SelectableOrDraggable() const { return _selectableOrDraggableInGame; }
    bool IsOutsideOfContainer() const { return _isOutsideOfContainer; }
    const std::string& CardLocKey() const { return m_cardLocKey; }
    rt::Material* CardMaterial() const { return _cardMaterial.Get(); }

    void OnPointerDown(rt::PointerEventData& eventData) override;
    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void CardSelected(int32_t selectedCard);
    void DisplaySelected(bool selected);
    void Select(bool force);
    float CardCost() const;
    bool LimitedMana() const;
    // The match controller, found once (and again once it is gone); null without a match.
    Match::GameController* Controller() const;
    rt::Vector2 ToScreen(rt::Vector3 world) const;
    rt::Vector3 ToWorld(rt::Vector2 screen) const;
    float CanvasScale() const;
    std::string Describe() const;

    static inline rt::Ref<CardDraggable> _currentlyDraggedCard;

    const Card* _card = nullptr;
    std::string m_cardLocKey;
    bool _inGame = false;
    bool _raycastTargetAndInGame = false;
    bool _selectableOrDraggableInGame = true;
    bool _isOutsideOfContainer = false;
    rt::Vector2 _mouseScreenOffset, _bottomOfCardScreenOffset;
    rt::Vector2 _minMouseToBottomOfCardScreenOffset;
    rt::Color _inGameColor{1, 1, 1, 1};
    rt::Color _costTextDefaultColor{1, 1, 1, 1};
    float _previousMana = 10;
    bool _isHighlighted = false;
    rt::Ref<rt::Material> _cardMaterial;
    rt::Subscription _cardSelectedSubscription;
    mutable rt::Ref<Match::GameController> _controller;  // found once; again when it is gone
};

}  // namespace ProjectVantor::View
