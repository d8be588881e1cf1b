/*
 * Moves one reward view through its life on screen. Initialize fills it face down or as a
 * resource, Explode and StackTo each start a motion that Step advances every frame, and
 * StartRevealAnimation turns a card or hero over, through the animator or directly.
 * StartFlyingResourceAnimation hands the last flight to the FlyingResource. The views are reused,
 * so OnDisable drops callbacks and motion state, and Initialize must run again before the next
 * reward.
 */
#include "menus/collection/ChestRewardContainer.h"

#include <algorithm>

#include "GameObject.h"
#include "Random.h"
#include "RectTransform.h"
#include "Time.h"
#include "TransformTweens.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/collection/ChestOpeningRules.h"
#include "menus/collection/CollectionServices.h"
#include "ui/cards/CardWidget.h"

namespace {

void Show(const rt::Ref<rt::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ChestRewardContainer::HideAll() {
    Show(_cardSlot, false);
    Show(_unknownCard, false);
    Show(_heroSlot, false);
    Show(_unknownHero, false);
    Show(_resourceSlot, false);
}

void ChestRewardContainer::Initialize(const RewardsManagerRewardStack& reward) {
    using namespace Collection;
    HideAll();
    // An earlier burst may have left another scale, since Explode shrinks the object and Step
    // keeps growing it.
    GetTransform()->SetLocalScale({1, 1, 1});
    RewardId = reward.m_rewardId;
    // The resource path below never sets UniqueId, so an id from the previous reward would
    // otherwise remain.
    UniqueId.clear();
    const InventoryItem* item = InventoryItemLookUpTable::Find(RewardId);
    // An id missing from the table gives an empty icon key instead of a null access.
    const std::string icon = item ? item->ItemIcon : std::string();
    // A quantity of zero or less is shown as "x1".
    if (_quantity) _quantity->SetText("x" + std::to_string(std::max(1, reward.m_quantity)));
    const int32_t rank = ChestOpeningRank(RewardId);
    // Ranks 0 and 1 are the card and hero keys of ChestOpeningRank, so a change to its prefixes
    // also changes which view is built here.
    if (rank == 0 || rank == 1) {
        UniqueId = Assets()->GetUniqueIdByLocalizationKey(RewardId);
        LocalizedName = Localize(RewardId);
        LocalizedType = Localize(icon);
        IsCardOrHero = true;
        if (rank == 0) {
            // Only the face-down side is shown. The card is filled in while its slot is hidden,
            // ready for Reveal to swap the two.
            Show(_unknownCard, true);
            auto* card = Assets()->GetCardByUniqueID(UniqueId);
            if (_cardDraggable) {
                // The card only shows here: the carousel takes the drags that start on it.
                if (auto* draggable = _cardDraggable->GetGameObject()->GetComponent<ProjectVantor::UI::CardWidget>()) {
                    draggable->SetEnabled(false);
                    if (auto* animator = draggable->_animator.Get()) animator->SetEnabled(false);
                }
                _cardDraggable->SetCard(card);
            }
            CardDescription = card ? Localize(card->DescriptionKey()) : std::string();
        } else {
            Show(_unknownHero, true);
            auto* hero = Assets()->GetHeroByUniqueID(UniqueId);
            if (_heroImage)
                _heroImage->SetSprite(hero ? Assets()->GetIcon(hero->HeroPortraitHalf()) : nullptr);
            CardDescription = hero ? Localize(hero->DescriptionLocalizationKey()) : std::string();
        }
        return;
    }
    Show(_resourceSlot, true);
    if (_resourceImage) _resourceImage->SetSprite(Assets()->GetIcon(icon));
    LocalizedName = Localize(icon);
    LocalizedType =
        Localize(RewardId.find("CURRENCY") != std::string::npos ? CURRENCY_LOC_KEY : RESOURCE_LOC_KEY);
    // Cleared because a reused container may still hold the description of a card.
    CardDescription.clear();
    IsCardOrHero = false;
}

void ChestRewardContainer::Explode(rt::Vector2 velocity) {
    // The burst has no end of its own: it moves, spins and grows until StackTo or OnDisable clears
    // the flag.
    _exploding = true;
    _stacking = false;
    _velocity = velocity;
    GetTransform()->SetLocalScale({_explosionScaleStart, _explosionScaleStart, _explosionScaleStart});
}

void ChestRewardContainer::StackTo(float time, float delay, rt::Vector3 point,
                                   std::function<void()> onStacked) {
    _exploding = false;
    _stacking = true;
    // The flight starts from wherever the burst has carried the object, so this is read at the
    // call and not after the delay.
    _startPosition = GetTransform()->GetPosition();
    _stackingPosition = point;
    _stackingTime = time;
    // Negative progress is the delay. With a delay of 0.3 and a time of 0.5 it starts at -0.3,
    // stays at the start position until 0 and lands once it passes 0.5, about 0.8 seconds after
    // the call. The object keeps spinning while it waits.
    _stackingProgress = -delay;
    _onStacked = std::move(onStacked);
    // Undoes the growth of the burst, so the landing punch starts from normal size.
    GetTransform()->SetLocalScale({1, 1, 1});
}

void ChestRewardContainer::SpinBy(float degrees) {
    rt::Transform* t = GetTransform();
    // Multiplying onto the current local rotation adds the turn instead of replacing what has
    // built up.
    t->SetLocalRotation(t->GetLocalRotation() * rt::Quaternion::AngleAxis(degrees, {0, 0, 1}));
}

void ChestRewardContainer::Update() {
    Step(rt::Time::GetDeltaTime());
}

// Takes the frame time as a parameter, so the motion can be advanced without the clock that Update
// reads. The burst is handled first and returns, so one call never applies both motions.
void ChestRewardContainer::Step(float dt) {
    if (_exploding) {
        if (auto* rect = dynamic_cast<rt::RectTransform*>(GetTransform()))
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + _velocity * dt);
        SpinBy(_explosionRotationSpeed * dt);
        const rt::Vector3 s = GetTransform()->GetLocalScale();
        const float grow = _explosionScaleSpeed * dt;
        GetTransform()->SetLocalScale({s.x + grow, s.y + grow, s.z + grow});
        return;
    }
    if (!_stacking) return;
    _stackingProgress += dt;
    if (_stackingProgress <= _stackingTime) {
        // The clamp holds t at 0 during the delay. A stacking time of 0 gives 1 instead of a
        // division by zero.
        const float t = _stackingTime > 0 ? std::clamp(_stackingProgress / _stackingTime, 0.f, 1.f) : 1.f;
        GetTransform()->SetPosition(rt::Vector3::Lerp(_startPosition, _stackingPosition, t));
        SpinBy(_explosionRotationSpeed * dt);
        return;
    }
    _stacking = false;
    // The frame that ends the flight has passed the stacking time without interpolating, so the
    // exact target is set here.
    GetTransform()->SetPosition(_stackingPosition);
    // The rotator takes over the angle so that the carousel can ease it back.
    const float angle = GetTransform()->GetLocalEulerAngles().z;
    GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
    if (RotateObject* rotator = _rotator.Get()) {
        rotator->GetTransform()->SetLocalRotation(rt::Quaternion::Euler(0, 0, angle));
        // Taken after the local rotation is set, so it records the world rotation the rotator now
        // has.
        rotator->LastRotation = rotator->GetTransform()->GetRotation();
    }
    IsStacked = true;
    rt::DOPunchScale(GetTransform(), {_stackScale, _stackScale, _stackScale}, _stackScaleTime, 1, 0)
        .SetLink(GetGameObject());
    // The callback is moved into a local and called last. It may therefore call StackTo again or
    // disable this object without destroying the function that is running or having its new state
    // overwritten.
    if (auto callback = std::move(_onStacked)) callback();
}

void ChestRewardContainer::StartRevealAnimation(bool isNew) {
    // The active flag of the face-down object serves as the "not yet revealed" state. Once Reveal
    // has hidden it, another call for the same card returns early.
    const bool faceDown =
        (_unknownCard && _unknownCard->IsActiveSelf()) || (_unknownHero && _unknownHero->IsActiveSelf());
    const char* state = nullptr;
    if (IsCardOrHero) {
        if (!faceDown) return;
        state = isNew ? "RewardRevealNew" : "RewardReveal";
    } else {
        state = "RewardSelectedIdle";
    }
    rt::Animator* animator = _animator.Get();
    // Play is used only when the animator can run; otherwise a card or hero falls through to the
    // direct reveal. A resource then does nothing, and its end callback is not called from here.
    if (animator && animator->HasController() && animator->IsActiveAndEnabled()) {
        animator->Play(state, 0, 0);
        return;
    }
    // Without an animation to raise the reveal's events the card turns at once.
    if (IsCardOrHero) {
        Reveal();
        OnRevealAnimationEnd();
    }
}

void ChestRewardContainer::Reveal() {
    // Each side is swapped only while its face-down object is active, so a repeated call changes
    // no slot. The rotator's last rotation is cleared on every call.
    if (_unknownCard && _unknownCard->IsActiveSelf()) {
        Show(_unknownCard, false);
        Show(_cardSlot, true);
    }
    if (_unknownHero && _unknownHero->IsActiveSelf()) {
        Show(_unknownHero, false);
        Show(_heroSlot, true);
    }
    if (_rotator) _rotator->ClearLastRotation();
}

void ChestRewardContainer::OnRevealAnimationEnd() {
    if (OnRevealAnimationEndCallback) OnRevealAnimationEndCallback();
}

void ChestRewardContainer::Select(bool selected) {
    // The quantity is scaled to 0 instead of being deactivated, so it shrinks and grows over 0.2
    // seconds as the selection moves.
    if (_quantity)
        rt::DOScale(_quantity->GetTransform(), selected ? 1.f : 0.f, 0.2f)
            .SetLink(_quantity->GetGameObject());
    if (_animator) _animator->SetBool("IsSelected", selected);
}

void ChestRewardContainer::Rotate(bool on, bool clockwise) {
    if (!_rotator) return;
    // The direction is set before enabling, so the rotator never starts with the previous one.
    _rotator->Clockwise = clockwise;
    _rotator->SetEnabled(on);
}

void ChestRewardContainer::ChangeSortingOrder(int layer) {
    if (_canvas) _canvas->SetSortingOrder(layer);
}

void ChestRewardContainer::ChangeColor(rt::Color color) {
    for (auto& g : _imagesToDarken)
        if (g) g->SetColor(color);
    for (auto& g : _textsToDarken)
        if (g) g->SetColor(color);
}

void ChestRewardContainer::StartFlyingResourceAnimation(rt::Transform* destination, float duration,
                                                        float delay, std::function<void()> onLanded) {
    FlyingResource* flying = _flyingResource.Get();
    // With nothing to fly or nowhere to go, the landing is reported at once, so a caller waiting
    // for it still continues.
    if (!flying || !destination) {
        if (onLanded) onLanded();
        return;
    }
    const rt::Vector3 from = GetTransform()->GetPosition();
    const rt::Vector3 to = destination->GetPosition();
    const FlyingResourceAnimInfos infos({from.x, from.y}, {from.x, from.y}, {to.x, to.y}, {to.x, to.y}, 0, 0,
                                        1, 1, 0.5f);
    flying->StartAnimation(infos, duration, delay, false, std::move(onLanded));
}

void ChestRewardContainer::OnDisable() {
    // Dropped without being called: a container disabled in mid-flight never reports that it
    // stacked.
    _onStacked = nullptr;
    _exploding = false;
    _stacking = false;
    IsStacked = false;
    IsCardOrHero = false;
    IsRevealed = false;
    OnRevealAnimationEndCallback = nullptr;
    HideAll();
    if (_rotator) {
        // The rotator's object is made active again but its component is turned off, so the next
        // reward starts visible and not spinning.
        _rotator->GetGameObject()->SetActive(true);
        _rotator->SetEnabled(false);
    }
    _stackingProgress = 0;
}
