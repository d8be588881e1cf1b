/*
 * Draws one card tile and keeps it in step with the player's mana. SetCard stores the card and
 * rebuilds texts, badges and sprites through UpdateUI, which leaves the countdown cleared;
 * UpdateManaRaw then moves the countdown, colours and ready animation as mana changes. The frame's
 * material is shared ground: Awake gives it a private outline, while highlighting and greyscale
 * replace that and put it back when switched off. Update animates the outline only while
 * highlighted.
 */
#include "ui/cards/CardWidget.h"

#include <algorithm>
#include <cmath>

#include "Reflection.h"
#include "Transform.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "gamedata/CardVisualElement.h"

namespace ProjectVantor::UI {

RT_OBJECT_JSON(CardWidget)

namespace {
using CobbalEngine::Core::ServicesManager;

// An empty reference is skipped, so a tile may lack some of its badges.
void Show(const rt::Ref<rt::GameObject>& go, bool show) {
    if (rt::GameObject* g = go.Get()) g->SetActive(show);
}
}  // namespace

// Gives the part of the tile still covered: mana 3 of cost 4 leaves 0.25, and mana at or above the
// cost leaves 0. A cost of zero or less is never covered.
float CardWidget::GetCountDownFillAmount(float mana, float cost, bool limitedMana) {
    if (!(cost > 0)) return 0;
    float r = mana / cost;
    // With limited mana, partial progress doesn't show: 3 of 4 counts as 0, so the tile stays
    // fully covered until the cost is met.
    if (limitedMana && r > 0 && r < 1) r = 0;
    return 1 - std::min(1.0f, r);
}

void CardWidget::Awake() {
    if (rt::Material* outline = _selectedOutlineMaterial.Get()) {
        // A copy per widget, so changing the outline toggle here leaves the referenced material
        // untouched. The widget owns it and destroys it in OnDestroy.
        _cardMaterial = rt::Instantiate(outline);
        _cardMaterial->SetFloat("_OutlineToggle", 0);
        if (_cardBorder) _cardBorder->SetMaterial(_cardMaterial.Get());
    }
    _costTextDefaultColor = {1, 1, 1, 1};
    if (_costText) _costText->SetColor(_costTextDefaultColor);
}

void CardWidget::OnDestroy() {
    if (rt::Material* m = _cardMaterial.Get()) rt::Destroy(m);
}

float CardWidget::CardCost() const {
    const CardModel::CardInfoNode* info = _card ? _card->CardInfo() : nullptr;
    return info ? static_cast<float>(info->ManaCost()) : 0;
}

void CardWidget::SetCard(const Card* card) {
    _card = card;
    UpdateUI(true);
}

void CardWidget::SetCard(const Card* card, bool powerCard) {
    // Must be set before the card, because UpdateUI reads the flag to pick the look and to hide
    // the mana mask.
    _powerCard = powerCard;
    SetCard(card);
}

void CardWidget::SetCountDownFillAmount(float fill) {
    if (rt::Image* countdown = _manaCountDown.Get()) countdown->SetFillAmount(fill);
    rt::RectTransform* effect = _manaEffect.Get();
    if (!effect) return;
    // The effect rides the edge of the cover, so it is hidden when the tile is fully covered or
    // fully clear. With fill 0.25 and a mask 200 high it sits at y 150.
    const bool shown = fill > 0 && fill < 1;
    effect->GetGameObject()->SetActive(shown);
    if (shown && _manaMask) {
        rt::Vector3 p = effect->GetLocalPosition();
        p.y = (1 - fill) * _manaMask->GetRectTransform()->GetRect().height;
        effect->SetLocalPosition(p);
    }
}

void CardWidget::UpdateManaRaw(float mana) {
    // Repeated calls with the same mana cost nothing; work is done only on a change.
    if (!_card || mana == _previousMana) return;
    const float cost = CardCost();
    const float fill = GetCountDownFillAmount(mana, cost, LimitedMana());
    SetCountDownFillAmount(fill);
    if (!_powerCard) {
        if (_costText) _costText->SetColor(fill != 0 ? rt::Color{0, 0, 0, 1} : _costTextDefaultColor);
        _inGameColor = fill != 0 ? _inGameNotEnoughManaColor : _inGameEnoughManaColor;
        if (_cardImage) _cardImage->SetColor(_inGameColor);
        // Fires only on crossing the cost: at cost 4, going from 3 to 4 triggers it, but 4 to 5
        // doesn't, since the previous mana is no longer below the cost. This is why the previous
        // mana is stored last.
        if (_previousMana < cost && fill == 0 && _animator) _animator->SetTrigger("ManaReady");
    }
    _previousMana = mana;
}

void CardWidget::ShowCountDown(float) {
    if (_costText) _costText->SetColor(_costTextDefaultColor);
    SetCountDownFillAmount(0);
}

void CardWidget::UpdateUI(bool inCardContainer) {
    rt::Transform* parent = GetTransform()->GetParent();
    if (!_card) {
        // Without a card the parent object is hidden, not just this widget; the next call with a
        // card shows it again.
        if (parent) parent->GetGameObject()->SetActive(false);
        return;
    }
    if (parent) parent->GetGameObject()->SetActive(true);
    const CardModel::CardInfoNode* info = _card->CardInfo();
    const float cost = CardCost();
    if (_costText) _costText->SetText(std::to_string(static_cast<int32_t>(cost)));
    // The one badge of the card's kind; each is set once, so a refilled tile does not hide and show it again.
    rt::Ref<rt::GameObject>* kindBadge = nullptr;
    // A card without info is treated as a Hero, which has no badge, so all five are hidden.
    switch (info ? info->GetCardType() : CardModel::CardType::Hero) {
        case CardModel::CardType::Movement:
            kindBadge = &_movementHighlight;
            break;
        case CardModel::CardType::Projectile:
            kindBadge = &_attackHighlight;
            break;
        case CardModel::CardType::Trap:
            kindBadge = &_trapHighlight;
            break;
        case CardModel::CardType::Vigilance:
            kindBadge = &_vigilanceHighlight;
            break;
        case CardModel::CardType::Summon:
            kindBadge = &_summonHighlight;
            break;
        default:
            break;
    }
    for (auto* badge :
         {&_movementHighlight, &_attackHighlight, &_trapHighlight, &_summonHighlight, &_vigilanceHighlight})
        Show(*badge, badge == kindBadge);
    Show(_manaHighlight, true);
    m_cardLocKey = _card->NameKey();
    if (rt::Text* name = _nameText.Get()) {
        auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
        name->SetText(localization ? localization->GetLocalizedText(m_cardLocKey) : m_cardLocKey);
    }
    if (auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>()) {
        // Stays null when the card names no visual, which clears the art a previous card left on a
        // reused tile.
        rt::Sprite* art = info && !info->CardVisual().empty() ? assets->GetIcon(info->CardVisual()) : nullptr;
        for (rt::Image* image : {_cardImage.Get(), _cardImageRipL.Get(), _cardImageRipR.Get()})
            if (image) image->SetSprite(art);
        // A power card takes the Hero look whatever its own type.
        const CardVisualElement* look =
            info ? assets->GetCardVisualElement(_powerCard ? CardModel::CardType::Hero : info->GetCardType())
                 : nullptr;
        if (look) {
            // The rarity is an index into the look's backgrounds; one outside the list gives an
            // empty frame sprite instead of reading past the end.
            const auto rarity = static_cast<size_t>(_card->Rarity());
            rt::Sprite* frameSprite =
                rarity < look->m_cardBackground.size() ? look->m_cardBackground[rarity].Get() : nullptr;
            for (rt::Image* image :
                 {_cardBorder.Get(), _cardBorderFX.Get(), _cardBorderRipL.Get(), _cardBorderRipR.Get()})
                if (image) image->SetSprite(frameSprite);
            if (_manaIcon) _manaIcon->SetSprite(look->m_manaIcon.Get());
            for (rt::Image* image : {_imageBackground.Get(), _manaCountDown.Get(), _manaMask.Get()})
                if (image) image->SetSprite(look->m_silhouette.Get());
        }
    }
    ShowCountDown(cost);
    if (_manaIcon) _manaIcon->GetGameObject()->SetActive(inCardContainer);
    if (_manaMask) _manaMask->GetGameObject()->SetActive(!_powerCard);
    if (_animator) _animator->SetTrigger("Init");
}

void CardWidget::SetHighLightState(bool state) {
    _isHighlighted = state;
    rt::Image* frame = _cardBorder.Get();
    if (!frame) return;
    if (state && _highlightedOutlineMaterial) {
        // Each highlight restarts the pulse from its smallest size. These values go into the
        // referenced material itself, not a copy.
        _highlightedOutlineMaterial->SetFloat("_OutlineSize", _minHighlightOutlineSize);
        _highlightedOutlineMaterial->SetFloat("_Scale", _highlightScale);
        frame->SetMaterial(_highlightedOutlineMaterial.Get());
    } else if (!state) {
        // The frame goes back to the widget's own selection outline, not to no outline at all.
        frame->SetMaterial(_cardMaterial.Get());
    }
}

void CardWidget::Update() {
    if (!_isHighlighted) return;
    rt::Image* frame = _cardBorder.Get();
    rt::Material* material = frame ? frame->GetAssignedMaterial() : nullptr;
    if (!material) return;
    float size = material->GetFloat("_OutlineSize");
    // The exact comparison works because the size snaps to the maximum once it is within one step.
    // With minimum 1, maximum 2 and speed 50 the step is 0.5, and successive calls give 1.5, 2,
    // then 1 again.
    if (size != _maxHighlightOutlineSize) {
        const float step = _highlightAnimationSpeed / 100;
        size = std::abs(_maxHighlightOutlineSize - size) <= step
                   ? _maxHighlightOutlineSize
                   : size + (size < _maxHighlightOutlineSize ? step : -step);
    } else {
        size = _minHighlightOutlineSize;
    }
    material->SetFloat("_OutlineSize", size);
    // Toggled so that the canvas redraws the frame with the new size.
    frame->SetEnabled(false);
    frame->SetEnabled(true);
}

void CardWidget::SetGrayscale(bool enable) {
    if (rt::Image* background = _imageBackground.Get()) {
        rt::Material* own = background->GetAssignedMaterial();
        // A background carrying some other material of its own keeps it, and the whole tile is
        // then left unchanged, whether enabling or disabling.
        if (own && own != _grayscaleMaterial.Get()) return;
    }
    rt::Material* grey = enable ? _grayscaleMaterial.Get() : nullptr;
    for (rt::Image* image :
         {_imageBackground.Get(), _manaIcon.Get(), _manaCountDown.Get(), _manaMask.Get(), _cardImage.Get()})
        if (image) image->SetMaterial(grey);
    // The other images drop to no assigned material when greyscale ends, but the frame needs its
    // private outline back.
    if (rt::Image* frame = _cardBorder.Get()) frame->SetMaterial(enable ? grey : _cardMaterial.Get());
}

// Like the getters below, returns null while its image reference is empty, so callers must check.
rt::Sprite* CardWidget::GetCardBorderSprite() const {
    return _cardBorder ? _cardBorder->GetSprite() : nullptr;
}

rt::Sprite* CardWidget::GetCardBackgroundSprite() const {
    return _imageBackground ? _imageBackground->GetSprite() : nullptr;
}

rt::Sprite* CardWidget::GetCardMaskSprite() const {
    return _manaMask ? _manaMask->GetSprite() : nullptr;
}

rt::RectTransform* CardWidget::GetCardBorderRectTransform() const {
    return _cardBorder ? _cardBorder->GetRectTransform() : nullptr;
}

}  // namespace ProjectVantor::UI
