// CardWidget: shows one card (art, rarity frame, cost, name, kind badge, mana countdown) with its grey and
// pulsing-highlight looks. The menus use it as it is; the match's hand widget derives from it and answers the
// hooks below from the running match (limited mana, the mana to show, whether a covered card may be dragged).
// Without a card the widget hides its parent, the slot it stands in.
#pragma once

#include <string>

#include "Color.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "animation/Animator.h"
#include "rendering/Material.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace ProjectVantor::CardModel {
class Card;
}

namespace ProjectVantor::UI {

class CardWidget : public rt::MonoBehaviour {
    RT_OBJECT(CardWidget, rt::MonoBehaviour, "CardWidget")
public:
    using Card = CardModel::Card;

    // The part of the card not yet paid (0: affordable). With limited mana a partly paid card counts as
    // not paid at all. A cost of 0 or below is always affordable.
    static float GetCountDownFillAmount(float mana, float cost, bool limitedMana);

    bool _powerCard = false;
    rt::Ref<rt::Image> _imageBackground, _cardBorder, _manaIcon, _manaCountDown, _manaMask, _cardImage;
    // Left and right copies of the art and frame, and the frame's effect layer: given the same sprites.
    rt::Ref<rt::Image> _cardBorderFX, _cardImageRipL, _cardImageRipR, _cardBorderRipL, _cardBorderRipR;
    rt::Ref<rt::RectTransform> _manaEffect;
    rt::Ref<rt::Text> _costText;
    // Optional: the card's name in the player's language, written on the plate that covers the name's place
    // of the card's picture (the picture is the same in every language and carries no name).
    rt::Ref<rt::Text> _nameText;
    rt::Ref<rt::Material> _selectedOutlineMaterial, _grayscaleMaterial, _highlightedOutlineMaterial;
    float _maxHighlightOutlineSize = 0.15f, _minHighlightOutlineSize = 0, _highlightScale = 1,
          _highlightAnimationSpeed = 0.25f;
    rt::Ref<rt::GameObject> _movementHighlight, _attackHighlight, _trapHighlight, _summonHighlight,
        _vigilanceHighlight, _manaHighlight;
    rt::Ref<rt::Animator> _animator;
    rt::Color _inGameEnoughManaColor{1, 1, 1, 1};
    rt::Color _inGameNotEnoughManaColor{219 / 255.0f, 55 / 255.0f, 33 / 255.0f, 1};

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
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
        v("_inGameEnoughManaColor", _inGameEnoughManaColor);
        v("_inGameNotEnoughManaColor", _inGameNotEnoughManaColor);
    }

    void SetCard(const Card* card);
    void SetCard(const Card* card, bool powerCard);
    const Card* GetCard() const { return _card; }
    bool IsPowerCard() const { return _powerCard; }
    // Redraws the widget from its card; the mana icon shows only inCardContainer.
    void UpdateUI(bool inCardContainer);
    // Cost colour, countdown and art tint for a new mana value; nothing when the value is unchanged.
    void UpdateManaRaw(float mana);
    // The countdown cover over the unpaid part (0: none); the travelling edge shows only between 0 and 1.
    virtual void SetCountDownFillAmount(float fill);
    // Pulsing outline on the frame (the hero power when it is ready with limited mana).
    void SetHighLightState(bool state);
    bool IsHighlighted() const { return _isHighlighted; }
    // Grey look of every image; a custom material on the background keeps its look.
    void SetGrayscale(bool enable);
    rt::Sprite* GetCardBorderSprite() const;
    rt::Sprite* GetCardBackgroundSprite() const;
    rt::Sprite* GetCardMaskSprite() const;
    rt::RectTransform* GetCardBorderRectTransform() const;
    // The card's name key (the tutorial finds widgets by it); empty before a card is shown.
    const std::string& CardLocKey() const { return m_cardLocKey; }
    // The widget's own copy of the selection outline, the frame's material; null without one configured.
    rt::Material* CardMaterial() const { return _cardMaterial.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Whether a partly paid card counts as not paid (a match's rule; a card outside a match has none).
    virtual bool LimitedMana() const { return false; }
    // Step of UpdateUI that sets the cost colour and the countdown for the card's cost; outside a match
    // the card is shown paid.
    virtual void ShowCountDown(float cost);
    float CardCost() const;

    rt::Color _inGameColor{1, 1, 1, 1};  // the art's affordability tint, for a card dragged over the level
    rt::Color _costTextDefaultColor{1, 1, 1, 1};

private:
    const Card* _card = nullptr;
    std::string m_cardLocKey;
    float _previousMana = 10;
    bool _isHighlighted = false;
    rt::Ref<rt::Material> _cardMaterial;
};

}  // namespace ProjectVantor::UI
