// FlyingResource: an icon that flies from a random point of a start area to a random point of a destination
// area along a bow, scaling on the way, then deactivates its object and runs its end callback. A start while
// flying is ignored. The flight is a phase machine stepped by the frame time (phase -1 idle).
#pragma once

#include <functional>

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "Vector3.h"
#include "gameplayevents/GameplayEventEnums.h"

using ResourcesType = ProjectVantor::MobileLobby::GameplayEvents::ResourcesType;
#include "rendering/Sprite.h"
#include "ui/Image.h"

// Ranges for one flight; Begin draws one value from each min/max pair, so equal ends make that
// value fixed.
struct FlyingResourceAnimInfos {
    rt::Vector2 _minPosition, _maxPosition, _minDestination, _maxDestination;
    // Sideways size of the bow at mid-flight. The sign picks the side: for a flight along +x, a
    // positive offset bows towards +y and a negative one towards -y.
    float _minTranslationOffset = 0, _maxTranslationOffset = 0;
    float _minStartScale = 1, _maxStartScale = 1;
    float _destinationScaleFactor = 1;

    FlyingResourceAnimInfos() = default;
    // Four vectors and then five floats in a row, so swapped arguments still compile; keep each
    // minimum before its maximum.
    FlyingResourceAnimInfos(rt::Vector2 minPosition, rt::Vector2 maxPosition, rt::Vector2 minDestination,
                            rt::Vector2 maxDestination, float minTranslationOffset,
                            float maxTranslationOffset, float minStartScale, float maxStartScale,
                            float destinationScaleFactor)
        : _minPosition(minPosition),
          _maxPosition(maxPosition),
          _minDestination(minDestination),
          _maxDestination(maxDestination),
          _minTranslationOffset(minTranslationOffset),
          _maxTranslationOffset(maxTranslationOffset),
          _minStartScale(minStartScale),
          _maxStartScale(maxStartScale),
          _destinationScaleFactor(destinationScaleFactor) {}
};

// Carries one flight at a time and can be started again once Step has returned it to idle.
class FlyingResource : public rt::MonoBehaviour {
    RT_OBJECT(FlyingResource, rt::MonoBehaviour, "FlyingResource")
public:
    // Hiding switches off the image's game object, so the image belongs on a child: on this
    // object, hiding would undo the activation StartAnimation has just made. Without an image the
    // flight still runs and calls back.
    rt::Ref<rt::Image> _spriteImage;
    rt::Ref<rt::Sprite> _softCurrencySprite, _hardCurrencySprite, _xpSprite, _cardResTier1Sprite,
        _cardResTier2Sprite, _cardResTier3Sprite, _heroResTier1Sprite, _heroResTier2Sprite,
        _heroResTier3Sprite;

    // onEnd may be empty; it runs after the object has been deactivated.
    void StartAnimation(ResourcesType kind, const FlyingResourceAnimInfos& infos, float duration, float delay,
                        bool hideSpriteBeforeStart, std::function<void()> onEnd);
    // Leaves the image's present sprite in place.
    void StartAnimation(const FlyingResourceAnimInfos& infos, float duration, float delay,
                        bool hideSpriteBeforeStart, std::function<void()> onEnd);
    rt::Sprite* SpriteFor(ResourcesType kind) const;
    // Also true during the delay, before the icon moves.
    bool IsFlying() const { return _isDoingFlyingAnimation; }
    // One frame of the flight.
    void Step(float deltaTime);

    // Exposes the references under fixed string names; the running flight's state is left out.
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_spriteImage", _spriteImage);
        v("_softCurrencySprite", _softCurrencySprite);
        v("_hardCurrencySprite", _hardCurrencySprite);
        v("_xpSprite", _xpSprite);
        v("_cardResTier1Sprite", _cardResTier1Sprite);
        v("_cardResTier2Sprite", _cardResTier2Sprite);
        v("_cardResTier3Sprite", _cardResTier3Sprite);
        v("_heroResTier1Sprite", _heroResTier1Sprite);
        v("_heroResTier2Sprite", _heroResTier2Sprite);
        v("_heroResTier3Sprite", _heroResTier3Sprite);
    }

protected:
    void Update() override;

private:
    // Overwrites the flight state without checking for a running flight; both callers test that
    // first.
    void Begin(const FlyingResourceAnimInfos& infos, float duration, float delay, bool hideSpriteBeforeStart,
               std::function<void()> onEnd);

    bool _isDoingFlyingAnimation = false, _hideSpriteBeforeStart = false;
    FlyingResourceAnimInfos _animInfos;
    // The timer is negative while the delay runs, then holds the time since take-off.
    float _animationTimer = 0, _animationDuration = 0, _midTranslationOffset = 0;
    // -1 idle, 0 waiting for the delay, 1 flying, 2 arrived; phase 2 is entered and left within
    // one Step.
    int _animationPhase = -1;
    rt::Vector2 _basePosition, _destination, _directionNormal;
    rt::Vector3 _startScale{1, 1, 1}, _destinationScale{1, 1, 1};
    std::function<void()> _onEndCallback;
};
