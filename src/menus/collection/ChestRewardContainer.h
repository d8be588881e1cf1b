// ChestRewardContainer: one reward of the chest-opening screen: a face-down card or hero that flips to show
// it, or a resource icon, with its quantity. It bursts out of the chest, flies into the stack, spins in the
// carousel and finally flies to its counter. Reused between openings: disabling it clears every state of the
// reward it showed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "animation/Animator.h"
#include "engine/core/RewardsManagerRewardStack.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/FlyingResource.h"
#include "menus/collection/RotateObject.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"

// The reflected fields are set-up that stays the same between rewards, while the public strings
// and flags describe the current reward. Most references are checked before use, so a view may
// lack some of its parts.
class ChestRewardContainer : public rt::MonoBehaviour {
    RT_OBJECT(ChestRewardContainer, rt::MonoBehaviour, "ChestRewardContainer")
public:
    // Localization keys for the type line of resources: Initialize picks this one when the reward
    // id contains "CURRENCY" and the other one for the rest.
    static constexpr const char* CURRENCY_LOC_KEY = "Currency";
    static constexpr const char* RESOURCE_LOC_KEY = "ResourcesAll";

    rt::Ref<rt::Canvas> _canvas;
    rt::Ref<rt::Animator> _animator;
    // After Initialize exactly one of the five is meant to be active. Reveal swaps an unknown
    // object for its matching slot, and a resource has no face-down side.
    rt::Ref<rt::GameObject> _cardSlot, _unknownCard, _heroSlot, _unknownHero, _resourceSlot;
    rt::Ref<CardWidgetView> _cardDraggable;
    rt::Ref<rt::Image> _heroImage, _resourceImage;
    rt::Ref<rt::Text> _quantity;
    rt::Ref<RotateObject> _rotator;
    std::vector<rt::Ref<rt::Graphic>> _imagesToDarken, _textsToDarken;
    rt::Ref<FlyingResource> _flyingResource;
    // Degrees per second, used by the burst and by the flight into the stack.
    float _explosionRotationSpeed = 180;
    float _explosionScaleStart = 0.3f;
    // Scale added per second during the burst: from 0.3 at speed 1, the object reaches full size
    // after 0.7 seconds.
    float _explosionScaleSpeed = 1;
    // Strength of the punch on landing, on top of the normal scale of 1.
    float _stackScale = 0.2f;
    float _stackScaleTime = 0.2f;

    // UniqueId and CardDescription are empty for resources, whose name comes from the item's icon
    // key and not from the reward id.
    std::string RewardId, UniqueId, LocalizedName, LocalizedType, CardDescription;
    // IsStacked turns true on landing and is reset only by disabling; a new Explode or StackTo
    // leaves it as it is. Reveal does not touch IsRevealed.
    bool IsCardOrHero = false, IsStacked = false, IsRevealed = false;
    // Cleared on disable, so it has to be assigned again for each reuse.
    std::function<void()> OnRevealAnimationEndCallback;

    // Call it after any disable, which resets IsCardOrHero; without that flag StartRevealAnimation
    // would treat a card as a resource.
    void Initialize(const RewardsManagerRewardStack& reward);
    // Anchored units per second.
    void Explode(rt::Vector2 velocity);
    // Ends a running burst. Times are in seconds and the point is in world space. onStacked runs
    // at most once, and a second call before landing replaces it.
    void StackTo(float time, float delay, rt::Vector3 point, std::function<void()> onStacked);
    void StartRevealAnimation(bool isNew);
    void Reveal();
    void OnRevealAnimationEnd();
    void Select(bool selected);
    void Rotate(bool on, bool clockwise);
    void ChangeSortingOrder(int layer);
    void ChangeColor(rt::Color color);
    // onLanded is called immediately when there is no flying resource or no destination, so it may
    // run before this returns.
    void StartFlyingResourceAnimation(rt::Transform* destination, float duration, float delay,
                                      std::function<void()> onLanded);

    RotateObject* Rotator() const { return _rotator.Get(); }
    bool RotatorClockwise() const { return _rotator && _rotator->Clockwise; }
    bool IsExploding() const { return _exploding; }
    bool IsStacking() const { return _stacking; }
    // One frame of the burst or stacking motion.
    void Step(float deltaTime);

    template <class V>
    void Reflect(V& v) {
        // The base fields are visited first. Of this class only the set-up fields follow; the
        // reward's texts, flags and motion state are left out.
        rt::MonoBehaviour::Reflect(v);
        v("_canvas", _canvas);
        v("_animator", _animator);
        v("_cardSlot", _cardSlot);
        v("_cardDraggable", _cardDraggable);
        v("_unknownCard", _unknownCard);
        v("_heroSlot", _heroSlot);
        v("_heroImage", _heroImage);
        v("_unknownHero", _unknownHero);
        v("_resourceSlot", _resourceSlot);
        v("_resourceImage", _resourceImage);
        v("_quantity", _quantity);
        v("_rotator", _rotator);
        v("_imagesToDarken", _imagesToDarken);
        v("_textsToDarken", _textsToDarken);
        v("_flyingResource", _flyingResource);
        v("_explosionRotationSpeed", _explosionRotationSpeed);
        v("_explosionScaleStart", _explosionScaleStart);
        v("_explosionScaleSpeed", _explosionScaleSpeed);
        v("_stackScale", _stackScale);
        v("_stackScaleTime", _stackScaleTime);
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void HideAll();
    void SpinBy(float degrees);

    // Never both true, as Explode and StackTo each clear the other's flag.
    bool _exploding = false, _stacking = false;
    rt::Vector2 _velocity;
    rt::Vector3 _startPosition, _stackingPosition;
    // The progress is negative while a delay is still running.
    float _stackingTime = 0, _stackingProgress = 0;
    std::function<void()> _onStacked;
};
