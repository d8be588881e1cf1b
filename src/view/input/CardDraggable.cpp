#include "view/input/CardDraggable.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Transform.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "gamedata/CardVisualElement.h"
#include "gamedata/GameVariables.h"
#include "match/controller/GameController.h"
#include "rendering/Camera.h"
#include "ui/Canvas.h"
#include "view/camera/CameraManager.h"
#include "view/input/CardsContainer.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
using Match::GameController;

void ShowDraggable(const rt::Ref<rt::GameObject>& go, bool show) {
    if (rt::GameObject* g = go.Get()) g->SetActive(show);
}

// Over the hand strip: the match's own answer while a controller runs, the strip's for this pointer
// otherwise.
bool InsideStrip(const GameController* controller, const rt::PointerEventData& eventData) {
    if (controller) return controller->PointerOverHand();
    CardsContainer* strip = CardsContainer::Instance();
    return strip && strip->IsMouseInside(eventData.position.y);
}
}  // namespace

float CardDraggable::GetCountDownFillAmount(float mana, float cost, bool limitedMana) {
    if (!(cost > 0)) return 0;
    float r = mana / cost;
    if (limitedMana && r > 0 && r < 1) r = 0;
    return 1 - std::min(1.0f, r);
}

rt::Vector2 CardDraggable::OutsideDragOffset(rt::Vector2 minMouseToBottom, rt::Vector2 previewOffset,
                                             rt::Vector2 bottomOfCard) {
    return rt::Vector2{std::max(minMouseToBottom.x, previewOffset.x),
                       std::max(minMouseToBottom.y, previewOffset.y)} +
           bottomOfCard;
}

void CardDraggable::Awake() {
    auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>();
    _inGame = contexts && contexts->IsGameContext();
    _raycastTargetAndInGame = _cardImage && _cardImage->GetRaycastTarget() && _inGame;
    if (rt::Material* outline = _selectedOutlineMaterial.Get()) {
        _cardMaterial = rt::Instantiate(outline);
        _cardMaterial->SetFloat("_OutlineToggle", 0);
        if (_cardBorder) _cardBorder->SetMaterial(_cardMaterial.Get());
    }
    _costTextDefaultColor = {1, 1, 1, 1};
    if (_costText) _costText->SetColor(_costTextDefaultColor);
}

GameController* CardDraggable::Controller() const {
    // A controller that has woken is the singleton's; without one (a menu's card) the answer is null at
    // once, not a search of the whole scene.
    if (!_controller && GameController::HasInstance()) _controller = GameController::Instance();
    return _controller.Get();
}

void CardDraggable::OnEnable() {
    GameController* controller = _inGame ? Controller() : nullptr;
    if (!controller) return;
    _cardSelectedSubscription =
        controller->onCardSelected.Subscribe([this](int32_t selected) { CardSelected(selected); });
}

void CardDraggable::OnDisable() {
    _cardSelectedSubscription = {};
}

void CardDraggable::OnDestroy() {
    _cardSelectedSubscription = {};
    if (rt::Material* m = _cardMaterial.Get()) rt::Destroy(m);
    if (_currentlyDraggedCard.Get() == this) _currentlyDraggedCard.Reset();
}

float CardDraggable::CardCost() const {
    const CardModel::CardInfoNode* info = _card ? _card->CardInfo() : nullptr;
    return info ? static_cast<float>(info->ManaCost()) : 0;
}

bool CardDraggable::LimitedMana() const {
    GameController* controller = Controller();
    return controller && controller->LimitedMana();
}

void CardDraggable::SetCard(const Card* card) {
    _card = card;
    UpdateUI(true);
}

void CardDraggable::SetCard(const Card* card, bool powerCard) {
    _powerCard = powerCard;
    SetCard(card);
}

void CardDraggable::SetCountDownFillAmount(float fill) {
    if (rt::Image* countdown = _manaCountDown.Get()) countdown->SetFillAmount(fill);
    if (rt::RectTransform* effect = _manaEffect.Get()) {
        const bool shown = fill > 0 && fill < 1;
        effect->GetGameObject()->SetActive(shown);
        if (shown && _manaMask) {
            rt::Vector3 p = effect->GetLocalPosition();
            p.y = (1 - fill) * _manaMask->GetRectTransform()->GetRect().height;
            effect->SetLocalPosition(p);
        }
    }
    if (_raycastTargetAndInGame && LimitedMana()) _selectableOrDraggableInGame = fill == 0;
}

void CardDraggable::UpdateManaRaw(float mana) {
    if (!_card || mana == _previousMana) return;
    const float cost = CardCost();
    const float fill = GetCountDownFillAmount(mana, cost, LimitedMana());
    SetCountDownFillAmount(fill);
    if (!_powerCard) {
        if (_costText) _costText->SetColor(fill != 0 ? rt::Color{0, 0, 0, 1} : _costTextDefaultColor);
        _inGameColor = fill != 0 ? _inGameNotEnoughManaColor : _inGameEnoughManaColor;
        if (_cardImage) _cardImage->SetColor(_inGameColor);
        if (_previousMana < cost && fill == 0 && _animator) _animator->SetTrigger("ManaReady");
    }
    _previousMana = mana;
}

void CardDraggable::UpdateUI(bool inCardContainer) {
    rt::Transform* parent = GetTransform()->GetParent();
    if (!_card) {
        if (parent) parent->GetGameObject()->SetActive(false);
        return;
    }
    if (parent) parent->GetGameObject()->SetActive(true);
    const CardModel::CardInfoNode* info = _card->CardInfo();
    const float cost = CardCost();
    if (_costText) _costText->SetText(std::to_string(static_cast<int32_t>(cost)));
    // The one badge of the card's kind; each is set once, so a refilled tile does not hide and show it again.
    rt::Ref<rt::GameObject>* kindBadge = nullptr;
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
        ShowDraggable(*badge, badge == kindBadge);
    ShowDraggable(_manaHighlight, true);
    m_cardLocKey = _card->NameKey();
    if (rt::Text* name = _nameText.Get()) {
        auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
        name->SetText(localization ? localization->GetLocalizedText(m_cardLocKey) : m_cardLocKey);
    }
    if (auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>()) {
        rt::Sprite* art = info && !info->CardVisual().empty() ? assets->GetIcon(info->CardVisual()) : nullptr;
        for (rt::Image* image : {_cardImage.Get(), _cardImageRipL.Get(), _cardImageRipR.Get()})
            if (image) image->SetSprite(art);
        const CardVisualElement* look =
            info ? assets->GetCardVisualElement(_powerCard ? CardModel::CardType::Hero : info->GetCardType())
                 : nullptr;
        if (look) {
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

    GameController* controller = Controller();
    if (_raycastTargetAndInGame && controller) {
        const float mana = _powerCard ? controller->ManaSpent() : controller->CurrentMana();
        const float fill = GetCountDownFillAmount(mana, cost, controller->LimitedMana());
        if (_costText) _costText->SetColor(fill != 0 ? rt::Color{0, 0, 0, 1} : _costTextDefaultColor);
        SetCountDownFillAmount(fill);
    } else {
        if (_costText) _costText->SetColor(_costTextDefaultColor);
        if (!_inGame || !LimitedMana()) SetCountDownFillAmount(0);
    }
    if (_manaIcon) _manaIcon->GetGameObject()->SetActive(inCardContainer);
    if (_manaMask) _manaMask->GetGameObject()->SetActive(!_powerCard);
    if (_animator) _animator->SetTrigger("Init");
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
    if (rt::Material* m = _cardMaterial.Get()) m->SetFloat("_OutlineToggle", 0);
}

void CardDraggable::ResetToInitialProperties() {
    if (rt::Transform* parent = GetTransform()->GetParent())
        GetTransform()->SetPosition(parent->GetPosition());
    GetTransform()->SetLocalScale({1, 1, 1});
    if (_cardImage) _cardImage->SetColor({1, 1, 1, 1});
}

void CardDraggable::SetHighLightState(bool state) {
    _isHighlighted = state;
    rt::Image* frame = _cardBorder.Get();
    if (!frame) return;
    if (state && _highlightedOutlineMaterial) {
        _highlightedOutlineMaterial->SetFloat("_OutlineSize", _minHighlightOutlineSize);
        _highlightedOutlineMaterial->SetFloat("_Scale", _highlightScale);
        frame->SetMaterial(_highlightedOutlineMaterial.Get());
    } else if (!state) {
        // The frame goes back to the widget's own selection outline, not to no outline at all.
        frame->SetMaterial(_cardMaterial.Get());
    }
}

void CardDraggable::Update() {
    if (!_isHighlighted) return;
    rt::Image* frame = _cardBorder.Get();
    rt::Material* material = frame ? frame->GetAssignedMaterial() : nullptr;
    if (!material) return;
    float size = material->GetFloat("_OutlineSize");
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

void CardDraggable::SetGrayscale(bool enable) {
    if (rt::Image* background = _imageBackground.Get()) {
        rt::Material* own = background->GetAssignedMaterial();
        if (own && own != _grayscaleMaterial.Get()) return;
    }
    rt::Material* grey = enable ? _grayscaleMaterial.Get() : nullptr;
    for (rt::Image* image :
         {_imageBackground.Get(), _manaIcon.Get(), _manaCountDown.Get(), _manaMask.Get(), _cardImage.Get()})
        if (image) image->SetMaterial(grey);
    if (rt::Image* frame = _cardBorder.Get()) frame->SetMaterial(enable ? grey : _cardMaterial.Get());
}

rt::Sprite* CardDraggable::GetCardBorderSprite() const {
    return _cardBorder ? _cardBorder->GetSprite() : nullptr;
}

rt::Sprite* CardDraggable::GetCardBackgroundSprite() const {
    return _imageBackground ? _imageBackground->GetSprite() : nullptr;
}

rt::Sprite* CardDraggable::GetCardMaskSprite() const {
    return _manaMask ? _manaMask->GetSprite() : nullptr;
}

rt::RectTransform* CardDraggable::GetCardBorderRectTransform() const {
    return _cardBorder ? _cardBorder->GetRectTransform() : nullptr;
}

void CardDraggable::SetUnselectable() {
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
    if (selected == -1 && sounds) sounds->OnCardUnselected();
}

void CardDraggable::DisplaySelected(bool selected) {
    if (rt::Material* m = _cardMaterial.Get()) m->SetFloat("_OutlineToggle", selected ? 1 : 0);
    if (_animator) _animator->SetBool("Selected", selected);
}

void CardDraggable::Select(bool force) {
    GameController* controller = Controller();
    if (!controller) return;
    if (_powerCard)
        controller->SelectPower(force);
    else
        controller->SelectCard(_cardIndex, force);
}

std::string CardDraggable::Describe() const {
    return fmt::format("{}\n_selectableOrDraggableInGame:{}", _card ? _card->NameKey() : "NULL",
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
    _mouseScreenOffset = ToScreen(GetTransform()->GetPosition()) - eventData.position;
    const rt::Vector2 scale = _powerCard ? _powerCardInGameScale : _inGameScale;
    const float artHeight = _cardImage ? _cardImage->GetRectTransform()->GetRect().height : 0;
    _bottomOfCardScreenOffset = {0, artHeight * scale.y * CanvasScale()};
    GameController* controller = Controller();
    if (const GameVariables* variables = controller ? controller->Variables() : nullptr) {
        CameraManager* camera = CameraManager::Instance();
        _minMouseToBottomOfCardScreenOffset =
            camera ? camera->GetVectorInScreenSpace(variables->m_minMouseToBottomOfCardOffset)
                   : variables->m_minMouseToBottomOfCardOffset;
    }
    _currentlyDraggedCard = this;
}

void CardDraggable::OnDrag(rt::PointerEventData& eventData) {
    if (!_selectableOrDraggableInGame) return;
    const bool inside = InsideStrip(Controller(), eventData);
    _isOutsideOfContainer = !inside;
    if (!inside)
        _mouseScreenOffset = OutsideDragOffset(_minMouseToBottomOfCardScreenOffset,
                                               m_cardDraggableScreenOffset, _bottomOfCardScreenOffset);
    UpdateUI(inside);
    const rt::Vector2 scale =
        inside ? rt::Vector2{1, 1} : (_powerCard ? _powerCardInGameScale : _inGameScale);
    GetTransform()->SetLocalScale({scale.x, scale.y, 1});
    if (_animator) _animator->SetBool("DraggingCard", !inside);
    if (_cardImage) _cardImage->SetColor(inside ? rt::Color{1, 1, 1, 1} : _inGameColor);
    GetTransform()->SetPosition(ToWorld(eventData.position + _mouseScreenOffset));
}

void CardDraggable::OnEndDrag(rt::PointerEventData& eventData) {
    Debug::Log("[CardDraggable.OnEndDrag] End dragging card " + Describe());
    if (!_selectableOrDraggableInGame || !_currentlyDraggedCard) return;
    _isOutsideOfContainer = !InsideStrip(Controller(), eventData);
    Debug::Log(fmt::format("[CardDraggable.OnEndDrag] _isOutsideOfContainer: {}",
                           _isOutsideOfContainer ? "True" : "False"));
    ResetToInitialProperties();
    if (!_isOutsideOfContainer) Select(false);
    if (_animator) _animator->SetBool("DraggingCard", false);
    _currentlyDraggedCard.Reset();
}

}  // namespace ProjectVantor::View
