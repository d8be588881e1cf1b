// ObjectGeneric: the pooled view of a generic simulation object (gadget, trap, objective, summon, created
// wall or platform), built from its ObjectConfig: sprite, effect template or skeletal visual, collider-fitted
// scaling, health bar placement, a created 1D platform, look-at, horizontal flip, the fill indicator and the
// link effect between two linked towers. Reset (on return to the pool) removes everything Init added.
#pragma once

#include <memory>

#include "Color.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "animation/Animator.h"
#include "match/controller/MatchViews.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Renderer.h"
#include "rendering/SpriteRenderer.h"
#include "skeleton/SkeletonAnimator.h"
#include "ui/Image.h"

class ObjectConfig;

namespace ProjectVantor::Match {
class Platform1D;
}

namespace ProjectVantor::View {

class AnimationController;
class Health;

// The visual's local scale that fits a sprite of pixelSize (at pixelsPerUnit) into target world units.
// keepAspect scales both axes alike (by the width when the target is narrower than tall, else by the height).
// A sprite with no pixels or no pixels per unit cannot be fitted: (1, 1).
rt::Vector2 FitSpriteScale(rt::Vector2 target, rt::Vector2 pixelSize, float pixelsPerUnit, bool keepAspect);
// The hue of `tint` replaced by `colour`'s, keeping the tint's brightness range and alpha.
rt::Color ColorizeTint(rt::Color tint, rt::Color colour);

class ObjectGeneric final : public rt::MonoBehaviour, public Match::IObjectCenter {
    RT_OBJECT(ObjectGeneric, rt::MonoBehaviour, "ProjectVantor.View.ObjectGeneric")
public:
    static constexpr float FILL_IMAGE_OFFSET_ABOVE_HITBOX = 0.5f;
    static constexpr float HEALTH_IMAGE_OFFSET_BELOW_HITBOX = 0.28f;

    ObjectGeneric();
    ~ObjectGeneric() override;

    // Template references.
    rt::Ref<rt::GameObject> _visualObject, _canvasUI;
    rt::Ref<rt::SpriteRenderer> _objectSpriteRenderer, _debugSquareSprite, _debugCircleSprite;
    rt::Ref<rt::Animator> _animator;
    rt::Ref<rt::SkeletonAnimator> _skeletonAnimator;
    rt::Ref<AnimationController> _animationController;
    rt::Ref<rt::Renderer> _meshRenderer;
    rt::Ref<Health> _objectHealth;
    rt::Ref<rt::GameObject> _fillCircle;
    rt::Ref<rt::Image> _fillImage;
    rt::Ref<rt::ParticleSystem> _teleportVFX;

    void Init(const ObjectConfig& config, rt::Color playerColor, int index, int playerID,
              rt::Vector2 startPosition, const rt::Vector2* customColliderSize, int level);
    void OnSpawned();
    // True when a death or removal animation plays first (the view goes back to its pool later).
    bool Destroyed();
    void Reset();
    void SetFillValue(float fillAmount, rt::Color playerColor);
    void SetLookAtPosition(rt::Vector2 position);
    void FlipParticleSystemXForDirection(float directionX);
    void InitTeslaLine(ObjectGeneric* other);
    void SetTeslaLinkedObject(ObjectGeneric* other) { _linkedObject = other; }
    void UpdateTeslaLine();
    void Ground();
    static void ColorizeParticleSystem(rt::GameObject* object, rt::Color colorOverride);

    // IObjectCenter
    rt::Vector2 Center() const override;
    void SetCenter(rt::Vector2 center) override;
    rt::Vector2 GetScale() const override;
    void SetScale(rt::Vector2 scale) override;

    const ObjectConfig* GetObjectConfig() const { return _objectConfig; }
    bool HasSpawned() const { return _hasSpawned; }
    bool IsDestroyed() const { return _destroyed; }
    int PlayerID() const { return _playerID; }
    rt::Vector2 ColliderSize() const { return _colliderSize; }
    float ColliderRadius() const { return _colliderRadius; }
    rt::Vector2 CenterOffset() const { return _centerOffset; }
    rt::Vector2 StartPosition() const { return _startPosition; }
    bool HasSkeletalVisual() const;
    rt::GameObject* ParticleInstance() const { return _particleSystem.Get(); }
    rt::GameObject* TeslaLink() const { return _teslaLine.Get(); }
    const Match::Platform1D* CreatedPlatform() const { return _platform1D.get(); }
    rt::GameObject* CurrentVisualRenderer() const;
    // The object the view's sounds play on: the skeleton's object for a skeletal visual, else this one.
    rt::GameObject* GameObjectForWwise() const { return _gameObjectForWwise.Get(); }
    rt::MonoBehaviour* VisualBehaviour() const { return _visualBehavior.Get(); }

    void Update() override;
    void Tick(float deltaTime);

private:
    void FitSpriteToColliderSize(rt::Vector2 colliderSize, float colliderRadius);
    void AddFx();
    void FitFxToCollider(rt::Vector2 colliderSize, float colliderRadius);
    void DropPlatform();
    void DropVisualBehaviour();

    const ObjectConfig* _objectConfig = nullptr;
    int _playerID = 0;
    rt::Vector2 _startPosition, _centerOffset, _colliderSize;
    float _colliderRadius = 0;
    bool _hasSpawned = false, _destroyed = false;
    bool _hasLookAtPosition = false;
    rt::Vector2 _lookAtPosition;
    float _xLastPosition = 0, _xVelocity = 0;
    std::unique_ptr<Match::Platform1D> _platform1D;
    rt::Ref<rt::GameObject> _particleSystem, _teslaLine, _gameObjectForWwise;
    rt::Ref<ObjectGeneric> _linkedObject;
    // The boss look added for a component configuration that names it; removed on reset.
    rt::Ref<rt::MonoBehaviour> _visualBehavior;
};

}  // namespace ProjectVantor::View
