/*
 * Moves one icon along a bowed path as a small phase machine. Both StartAnimation overloads refuse
 * while a flight runs, prepare the image, activate the object and hand over to Begin, which draws
 * the random values once. Update then feeds frame time to Step, which waits out the delay,
 * interpolates position and scale from the stored values, and at arrival deactivates the object
 * and runs the callback.
 */
#include "menus/collection/FlyingResource.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "Random.h"
#include "Time.h"
#include "Transform.h"
#include "menus/collection/GaugeRules.h"

// Kinds without a case give nullptr, which StartAnimation passes on to SetSprite as it is.
rt::Sprite* FlyingResource::SpriteFor(ResourcesType kind) const {
    switch (kind) {
        case ResourcesType::SoftCurrency:
            return _softCurrencySprite.Get();
        case ResourcesType::HardCurrency:
            return _hardCurrencySprite.Get();
        case ResourcesType::CardCraftsMaterialTier1:
            return _cardResTier1Sprite.Get();
        case ResourcesType::CardCraftsMaterialTier2:
            return _cardResTier2Sprite.Get();
        case ResourcesType::CardCraftsMaterialTier3:
            return _cardResTier3Sprite.Get();
        case ResourcesType::HeroCraftsMaterialTier1:
            return _heroResTier1Sprite.Get();
        case ResourcesType::HeroCraftsMaterialTier2:
            return _heroResTier2Sprite.Get();
        case ResourcesType::HeroCraftsMaterialTier3:
            return _heroResTier3Sprite.Get();
        case ResourcesType::PlayerXP:
            return _xpSprite.Get();
        default:
            return nullptr;
    }
}

void FlyingResource::StartAnimation(ResourcesType kind, const FlyingResourceAnimInfos& infos, float duration,
                                    float delay, bool hideSpriteBeforeStart, std::function<void()> onEnd) {
    // A refused start neither stores nor runs its onEnd, so a caller that waits for the callback
    // has to check IsFlying first.
    if (_isDoingFlyingAnimation) return;
    if (rt::Image* image = _spriteImage.Get()) {
        if (!hideSpriteBeforeStart) image->GetGameObject()->SetActive(true);
        image->SetSprite(SpriteFor(kind));
    }
    // The previous flight ended by deactivating this object, so each start activates it again.
    GetGameObject()->SetActive(true);
    Begin(infos, duration, delay, hideSpriteBeforeStart, std::move(onEnd));
}

void FlyingResource::StartAnimation(const FlyingResourceAnimInfos& infos, float duration, float delay,
                                    bool hideSpriteBeforeStart, std::function<void()> onEnd) {
    if (_isDoingFlyingAnimation) return;
    if (rt::Image* image = _spriteImage.Get())
        if (!hideSpriteBeforeStart) image->GetGameObject()->SetActive(true);
    GetGameObject()->SetActive(true);
    Begin(infos, duration, delay, hideSpriteBeforeStart, std::move(onEnd));
}

void FlyingResource::Begin(const FlyingResourceAnimInfos& infos, float duration, float delay,
                           bool hideSpriteBeforeStart, std::function<void()> onEnd) {
    _hideSpriteBeforeStart = hideSpriteBeforeStart;
    if (hideSpriteBeforeStart && _spriteImage) _spriteImage->GetGameObject()->SetActive(false);
    _isDoingFlyingAnimation = true;
    _animInfos = infos;
    _animationPhase = 0;
    // The delay is counted as negative time: a delay of 0.5 starts the timer at -0.5, and phase 0
    // lasts until it reaches 0.
    _animationTimer = -delay;
    _animationDuration = duration;
    _onEndCallback = std::move(onEnd);
    // x and y are drawn separately, so the point can lie anywhere in the rectangle between the two
    // corners.
    _basePosition = {rt::Random::Range(infos._minPosition.x, infos._maxPosition.x),
                     rt::Random::Range(infos._minPosition.y, infos._maxPosition.y)};
    _destination = {rt::Random::Range(infos._minDestination.x, infos._maxDestination.x),
                    rt::Random::Range(infos._minDestination.y, infos._maxDestination.y)};
    const rt::Vector2 along = _destination - _basePosition;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Unit vector at a right angle to the path: along (3, 4) has length 5 and gives (-0.8, 0.6).
    // When start and destination coincide, the zero vector avoids a division by zero and the
    // flight has no bow.
    _directionNormal = length > 0 ? rt::Vector2(-along.y / length, along.x / length) : rt::Vector2(0, 0);
    _midTranslationOffset = rt::Random::Range(infos._minTranslationOffset, infos._maxTranslationOffset);
    // Placed before the delay runs, so an icon left visible waits at its start point and not where
    // its last flight ended.
    GetTransform()->SetPosition({_basePosition.x, _basePosition.y, 0});
    const float scale = rt::Random::Range(infos._minStartScale, infos._maxStartScale);
    _startScale = {scale, scale, scale};
    // The factor is relative to the drawn start scale: a start of 0.8 with a factor of 0.5 ends at
    // 0.4.
    _destinationScale = _startScale * infos._destinationScaleFactor;
    GetTransform()->SetLocalScale(_startScale);
}

void FlyingResource::Update() {
    if (_isDoingFlyingAnimation) Step(rt::Time::GetDeltaTime());
}

void FlyingResource::Step(float deltaTime) {
    if (!_isDoingFlyingAnimation) return;
    _animationTimer += deltaTime;
    if (_animationPhase == 0) {
        if (_animationTimer < 0) return;
        if (_hideSpriteBeforeStart && _spriteImage) _spriteImage->GetGameObject()->SetActive(true);
        _animationPhase = 1;
        // Time beyond the delay is dropped, so the path begins exactly at t = 0. Control falls
        // through to phase 1 in the same step.
        _animationTimer = 0;
    }
    if (_animationPhase == 1) {
        // A duration of 0 or less gives t = 1, so the icon lands on its first flying step without
        // a division by zero.
        const float t =
            _animationDuration > 0 ? std::clamp(_animationTimer / _animationDuration, 0.f, 1.f) : 1.f;
        // With an offset of 100 the bow is 50 at t = 0.25, 100 at 0.5 and 50 again at 0.75.
        const float bow = Collection::FlightBow(_midTranslationOffset, t);
        const rt::Vector2 p = rt::Vector2::Lerp(_basePosition, _destination, t) + _directionNormal * bow;
        GetTransform()->SetPosition({p.x, p.y, 0});
        GetTransform()->SetLocalScale(rt::Vector3::Lerp(_startScale, _destinationScale, t));
        if (_animationTimer < _animationDuration) return;
        _animationPhase = 2;
    }
    if (_animationPhase == 2) {
        _animationPhase = -1;
        _isDoingFlyingAnimation = false;
        GetGameObject()->SetActive(false);
        // Runs last, from a local, with the state already idle: the callback may start a new
        // flight on this object, and storing its new end callback does not touch the function
        // being run.
        if (auto callback = std::move(_onEndCallback)) callback();
    }
}
