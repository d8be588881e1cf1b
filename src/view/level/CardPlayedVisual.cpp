/*
 * Runs the timed marker of a played card and lends it out through a pool. The pool makes its
 * markers with BuildCardPlayedVisual, and TakeCardPlayedVisual wraps a lease on one in a handle.
 * The handle finds the marker through its lease and passes RefreshVisuals on, which sets picture,
 * place and delay; Update then counts the delay down and redraws the fill. The pool's callback
 * runs Reset, so a marker does not carry one card's state into the next use.
 */
#include "view/level/CardPlayedVisual.h"

#include "Resources.h"
#include "Time.h"
#include "Transform.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "rendering/Sprite.h"
#include "ui/Canvas.h"

namespace ProjectVantor::View {

void CardPlayedVisual::RefreshVisuals(rt::Vector2, rt::Vector2 aim, const Match::Card* card, rt::Color,
                                      const Messages::CardPlayedEvent*) {
    // The old position is read first because only x and y come from the aim; the marker keeps its
    // own depth.
    const rt::Vector3 p = GetTransform()->GetPosition();
    GetTransform()->SetPosition({aim.x, aim.y, p.z});
    if (_dropArrow) _dropArrow->SetActive(true);
    if (_bottomTimer) _bottomTimer->SetActive(true);
    const CardModel::CardInfoNode* info = card ? card->CardInfo() : nullptr;
    if (_cardSprite) {
        _cardSprite->GetGameObject()->SetActive(true);
        // A picture that is not found shows none rather than the last card's.
        rt::Sprite* picture = info && !info->CardVisual().empty()
                                  ? rt::Resources::Load<rt::Sprite>(info->CardVisual())
                                  : nullptr;
        _cardSprite->SetSprite(picture);
    }
    // Without a card or its info the countdown starts at 0, so there is no waiting time to show.
    _timer = info ? info->CardDelay() : 0;
    m_card = card;
}

void CardPlayedVisual::Reset() {
    _timer = 0;
    m_card = nullptr;
    if (_cardSprite) _cardSprite->SetSprite(nullptr);
    if (_fillTimer) _fillTimer->SetFillAmount(0);
}

void CardPlayedVisual::Update() {
    _timer -= rt::Time::GetDeltaTime();
    // The fill is a share of the fixed maximum, not of the card's own delay: with 1.5 s left it is
    // 1.5 / 3 = 0.5, whatever the delay was at the start.
    if (_fillTimer) _fillTimer->SetFillAmount(_timer / INTERACTION_DROP_FILL_MAX);
}

CardPlayedVisual* PooledCardPlayedVisual::Visual() const {
    // The object is asked from the lease on every call and not cached, so callers must handle
    // null.
    rt::GameObject* object = _lease.Object();
    return object ? object->GetComponent<CardPlayedVisual>() : nullptr;
}

void PooledCardPlayedVisual::RefreshVisuals(rt::Vector2 from, rt::Vector2 aim, const Match::Card* card,
                                            rt::Color color, const Messages::CardPlayedEvent& event) {
    if (CardPlayedVisual* visual = Visual()) visual->RefreshVisuals(from, aim, card, color, &event);
}

rt::Vector2 PooledCardPlayedVisual::Position() const {
    rt::GameObject* object = _lease.Object();
    if (!object) return {};
    const rt::Vector3 at = object->GetTransform()->GetPosition();
    return {at.x, at.y};
}

namespace {

rt::GameObject* Child(rt::GameObject* parent, const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
}

}  // namespace

rt::GameObject* BuildCardPlayedVisual() {
    rt::GameObject* root = rt::GameObject::Create("CardPlayedVisual");
    // The root goes inactive before anything is attached to it and is still inactive when
    // returned.
    root->SetActive(false);
    auto* visual = root->AddComponent<CardPlayedVisual>();
    visual->_cardSprite = Child(root, "Card")->AddComponent<rt::SpriteRenderer>();
    visual->_dropArrow = Child(root, "DropArrow");
    visual->_dropArrow->AddComponent<rt::SpriteRenderer>()->SetSprite(
        rt::Sprite::CreatePlaceholder("DropArrow", 32, 32));
    rt::GameObject* canvas = Child(root, "Canvas");
    canvas->AddComponent<rt::Canvas>();
    visual->_bottomTimer = Child(canvas, "BottomTimer");
    // The fill sits under BottomTimer, so switching that one object on or off covers the whole
    // timer.
    auto* fill = Child(visual->_bottomTimer.Get(), "Fill")->AddComponent<rt::Image>();
    // The fill amount set by Update only has a visible effect on an image of the Filled type.
    fill->SetImageType(rt::Image::Type::Filled);
    fill->SetFillMethod(rt::Image::FillMethod::Radial360);
    visual->_fillTimer = fill;
    return root;
}

std::unique_ptr<ViewObjectPool> MakeCardPlayedVisualPool(int initialSize) {
    return std::make_unique<ViewObjectPool>([] { return BuildCardPlayedVisual(); }, initialSize,
                                            [](rt::GameObject& object) {
                                                if (auto* visual = object.GetComponent<CardPlayedVisual>())
                                                    visual->Reset();
                                            });
}

std::shared_ptr<PooledCardPlayedVisual> TakeCardPlayedVisual(ViewObjectPool& pool) {
    const ViewObjectPool::Lease lease = pool.Take();
    // A lease without an object gives a null pointer instead of an empty handle, so the caller has
    // to check.
    return lease.object ? std::make_shared<PooledCardPlayedVisual>(pool, lease) : nullptr;
}

}  // namespace ProjectVantor::View
