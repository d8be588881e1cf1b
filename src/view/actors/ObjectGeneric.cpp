/*
 * Turns an object's configuration into what is seen in the scene and keeps it in step while the
 * object lives. Init picks the look, OnSpawned adds the platform, Tick turns and flips the visual,
 * Destroyed ends the object and Reset clears the view for its next use. They share _objectConfig,
 * a pointer this class does not own: while it is null, between Reset and the next Init, OnSpawned,
 * Tick and SetScale do nothing. _centerOffset ties the transform to the hit box centre, which is
 * the point Center and SetCenter work with.
 */
#include "view/actors/ObjectGeneric.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Log.h"
#include "Quaternion.h"
#include "Time.h"
#include "Transform.h"
#include "gamedata/ObjectConfig.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "match/level/Platform.h"
#include "rendering/Material.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "view/actors/AnimationController.h"
#include "view/actors/GrumwaldVisualBehaviour.h"
#include "view/actors/Health.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::View {

namespace {

// Switches the whole game object, children included, while SetEnabled in Init switches one
// component. The sprite is drawn only when both are on, so Init sets both.
void Show(rt::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}

void SetLocal(rt::Component* c, rt::Vector2 p) {
    if (c) c->GetTransform()->SetLocalPosition({p.x, p.y, 0});
}

// Copies a template under a parent in the parent's local space. The copy is switched on explicitly
// because a template may be kept inactive. Callers must handle null, which is returned for a
// missing original or a failed copy.
rt::GameObject* InstantiateUnder(rt::GameObject* original, rt::Transform* parent) {
    if (!original) return nullptr;
    rt::Transform* copy = rt::Instantiate(original->GetTransform(), parent, false);
    if (!copy) return nullptr;
    copy->GetGameObject()->SetActive(true);
    return copy->GetGameObject();
}

}  // namespace

// Divides the target by the sprite's size in world units. A 200x100 pixel sprite at 100 pixels per
// unit is 2x1 units, so a 3x4 target gives (1.5, 4); with keepAspect the target is narrower than
// tall and the width's factor wins, giving (1.5, 1.5). The negated comparisons also catch NaN
// sizes.
rt::Vector2 FitSpriteScale(rt::Vector2 target, rt::Vector2 pixelSize, float pixelsPerUnit, bool keepAspect) {
    if (!(pixelSize.x > 0) || !(pixelSize.y > 0) || !(pixelsPerUnit > 0)) return {1, 1};
    const float worldW = pixelSize.x / pixelsPerUnit, worldH = pixelSize.y / pixelsPerUnit;
    rt::Vector2 scale{target.x / worldW, target.y / worldH};
    if (keepAspect) {
        // One factor on both axes keeps the sprite's own width to height.
        if (target.x < target.y)
            scale.y = scale.x;
        else
            scale.x = scale.y;
    }
    return scale;
}

// Each channel of colour picks a point between the tint's darkest and brightest channel. Tint
// (0.2, 0.6, 0.4) with colour (1, 0, 0.5) gives (0.6, 0.2, 0.4). A grey tint has no such range and
// comes back unchanged.
rt::Color ColorizeTint(rt::Color tint, rt::Color colour) {
    const float lo = std::min({tint.r, tint.g, tint.b}), hi = std::max({tint.r, tint.g, tint.b});
    return {lo + colour.r * (hi - lo), lo + colour.g * (hi - lo), lo + colour.b * (hi - lo), tint.a};
}

// Defined here rather than in the header because the unique_ptr member needs the complete
// Platform1D type.
ObjectGeneric::ObjectGeneric() = default;
ObjectGeneric::~ObjectGeneric() {
    // The level holds a raw pointer to the platform, so it must be taken out before the member
    // frees it.
    DropPlatform();
}

// Needs both the animator controller and the skeleton data. It reads the current configuration, so
// the answer turns false once Reset has cleared it; Destroyed relies on running before that.
bool ObjectGeneric::HasSkeletalVisual() const {
    return _objectConfig && _objectConfig->AnimatorController() && _objectConfig->SkeletonData();
}

rt::GameObject* ObjectGeneric::CurrentVisualRenderer() const {
    if (HasSkeletalVisual() && _skeletonAnimator) return _skeletonAnimator->GetGameObject();
    return _objectSpriteRenderer ? _objectSpriteRenderer->GetGameObject() : nullptr;
}

// Builds the view for one object. The order matters: the configuration is stored first because the
// helpers below read it, the collider is worked out before anything is fitted to it, and the sound
// object is chosen before the spawn events are posted. The configuration is kept by address and
// must outlive the view's use of it.
void ObjectGeneric::Init(const ObjectConfig& config, rt::Color playerColor, int index, int playerID,
                         rt::Vector2 startPosition, const rt::Vector2* customColliderSize, int level) {
    _hasSpawned = _destroyed = false;
    _playerID = playerID;
    _objectConfig = &config;
    _startPosition = startPosition;
    GetTransform()->SetPosition({startPosition.x, startPosition.y, 0});
    _colliderSize = {};
    const bool circle = config.ColliderShape() == ::ColliderShape::Circle;
    float radius = 0;
    if (circle) {
        radius = config.ColliderRadius();
        // A custom size gives the circle's diameter in x, so a width of 3 makes a radius of 1.5. A
        // configured radius of 0 stays 0 whatever custom size is passed.
        if (customColliderSize) radius = config.ColliderRadius() == 0 ? 0 : customColliderSize->x / 2;
    } else {
        _colliderSize = customColliderSize ? *customColliderSize : config.ColliderSize();
    }
    _colliderRadius = radius;
    const bool circleHitBox = config.HitBoxShape() == ::ColliderShape::Circle;
    // When the hit box is the collider it takes the size worked out above, custom size included,
    // not the configured one.
    const float hitRadius = config.HitBoxIsCollider() ? radius : config.HitBoxRadius();
    const rt::Vector2 hitSize = config.HitBoxIsCollider() ? _colliderSize : config.HitBoxSize();
    _centerOffset = config.HitBoxOffset();

    // Set once the sprite has been fitted, so that the configured visual scale further down does
    // not overwrite the fitted scale on the same transform.
    bool fitted = false;
    const bool skeletal = HasSkeletalVisual();
    if (config.HasNoSprite() || config.SkeletonData()) {
        Show(_objectSpriteRenderer.Get(), false);
        Show(_debugSquareSprite.Get(), false);
        Show(_debugCircleSprite.Get(), false);
    } else if (config.ObjectSprite()) {
        if (auto* sprite = _objectSpriteRenderer.Get()) {
            Show(sprite, true);
            SetLocal(sprite, _centerOffset);
            sprite->SetSprite(config.ObjectSprite().Get());
            if (config.OverrideSortingLayer()) {
                sprite->SetSortingOrder(config.SortingOrder());
                sprite->SetSortingLayerName(config.SortingLayer());
            }
        }
        if (config.SpriteFitsInCollider()) {
            FitSpriteToColliderSize(_colliderSize, radius);
            fitted = true;
        }
        Show(_debugSquareSprite.Get(), false);
        Show(_debugCircleSprite.Get(), false);
    } else if (!config.ObjectParticleSystem()) {
        Show(_objectSpriteRenderer.Get(), false);
        Show(_debugCircleSprite.Get(), circleHitBox);
        Show(_debugSquareSprite.Get(), !circleHitBox);
        rt::SpriteRenderer* shape = circleHitBox ? _debugCircleSprite.Get() : _debugSquareSprite.Get();
        if (shape) {
            SetLocal(shape, _centerOffset);
            // The debug shapes are scaled straight to the hit box: a circle of radius 1.5 gets
            // scale 3 on both axes.
            shape->GetTransform()->SetLocalScale(circleHitBox ? rt::Vector3{2 * hitRadius, 2 * hitRadius, 1}
                                                              : rt::Vector3{hitSize.x, hitSize.y, 1});
        }
    }
    // The effect has to exist before it can be fitted. Fitting then replaces the local scale that
    // AddFx may have set.
    AddFx();
    if (config.ParticleFitsInCollider()) FitFxToCollider(_colliderSize, radius);

    if (_animationController) _animationController->SetEnabled(skeletal);
    if (_meshRenderer) _meshRenderer->SetEnabled(skeletal);
    if (_animator) _animator->SetEnabled(skeletal);
    if (_objectSpriteRenderer) _objectSpriteRenderer->SetEnabled(!skeletal);
    if (skeletal && _meshRenderer) {
        // Without an override the view's index is the sorting order, so skeletal views with
        // different indices do not share one order.
        _meshRenderer->SetSortingOrder(config.OverrideSortingLayer() ? config.SortingOrder() : index);
        if (config.OverrideSortingLayer()) _meshRenderer->SetSortingLayerName(config.SortingLayer());
    }
    if (_animationController) {
        if (skeletal) _animationController->InitGadget(config, index);
        _animationController->Initialize(startPosition);
    }

    // Kept as a member because the spawn event and switch below, and callers of
    // GameObjectForWwise, must address the same object.
    _gameObjectForWwise =
        HasSkeletalVisual() && _skeletonAnimator ? _skeletonAnimator->GetGameObject() : GetGameObject();
    if (config.EventOnSpawned().IsValid()) config.EventOnSpawned().Post(_gameObjectForWwise.Get());
    if (config.SwitchOnSpawned().IsValid()) config.SwitchOnSpawned().SetValue(_gameObjectForWwise.Get());

    const std::optional<Match::MatchClock> match = Match::RunningMatch::Clock();
    // Objects placed at simulation time 0 belong to the opening setup and skip the teleport
    // effect. It is stopped before it plays because a reused view may still have it running.
    if (config.HasSpawningTeleportParticle() && match && match->simulationTime > 0 && _teleportVFX) {
        Show(_teleportVFX.Get(), true);
        _teleportVFX->Stop(true);
        _teleportVFX->Play(true);
    }
    if (auto* visual = _visualObject.Get()) {
        rt::Transform* t = visual->GetTransform();
        t->SetLocalPosition({config.VisualOffset().x, config.VisualOffset().y, 0});
        t->SetLocalRotation(rt::Quaternion::Euler(0, 0, config.VisualRotation()));
        if (!fitted) t->SetLocalScale({config.VisualScale(), config.VisualScale(), 1});
    }
    // Half the hit box height. With a height of 2 and an offset of 1 upwards, e is 1: the fill
    // indicator sits at 1 + 1 + 0.5 = 2.5 and the health bar at 1 - 1 - 0.28 = -0.28.
    const float e = circleHitBox ? hitRadius : hitSize.y / 2;
    if (auto* fill = _fillCircle.Get()) {
        fill->GetTransform()->SetLocalPosition(
            {_centerOffset.x, _centerOffset.y + e + FILL_IMAGE_OFFSET_ABOVE_HITBOX, 0});
        fill->SetActive(false);
    }
    if (_objectHealth) {
        // A player configuration gets a health bar even when its own setting is off.
        const bool showBar = config.ShowHealthBar() || dynamic_cast<const PlayerConfig*>(&config);
        _objectHealth->Init(showBar, config.ShowShieldBar(),
                            {_centerOffset.x, _centerOffset.y - e - HEALTH_IMAGE_OFFSET_BELOW_HITBOX},
                            playerColor, true, level);
        if (!showBar) _objectHealth->SetShowHealthBar(false);
    }
    // Starts the flip check in Tick from the spawn position; a value left from the last use would
    // look like a sudden move and could turn the visual.
    _xLastPosition = GetTransform()->GetPosition().x;
    if (auto* visibility = GetComponent<ObjectVisibilityChanger>())
        visibility->Initialize(static_cast<uint8_t>(playerID));
    // Removes a behaviour left by an earlier Init, so that calling Init again does not stack two
    // on the object.
    DropVisualBehaviour();
    if (const auto* component = dynamic_cast<const ComponentConfig*>(&config))
        if (component->VisualBehaviour() == ComponentConfig::VisualBehaviorComponent::Grumwald)
            _visualBehavior = GetGameObject()->AddComponent<GrumwaldVisualBehaviour>();
}

// The boss behaviour gets its Release call before it is destroyed. Clearing the reference makes a
// second call do nothing, so Init and Reset can both call it.
void ObjectGeneric::DropVisualBehaviour() {
    if (rt::MonoBehaviour* behaviour = _visualBehavior.Get()) {
        if (auto* boss = dynamic_cast<GrumwaldVisualBehaviour*>(behaviour)) boss->Release();
        rt::Destroy(behaviour);
    }
    _visualBehavior.Reset();
}

// Sets the scale of the visual object, the parent level that Init also uses for VisualScale, not
// of the sprite renderer. A circle is fitted as a square of its diameter. 1D platforms are left as
// they are.
void ObjectGeneric::FitSpriteToColliderSize(rt::Vector2 colliderSize, float colliderRadius) {
    if (!_objectConfig || _objectConfig->IsPlatform1D() || !_visualObject) return;
    rt::Sprite* sprite = _objectSpriteRenderer ? _objectSpriteRenderer->GetSprite() : nullptr;
    if (!sprite) return;
    const bool circle = _objectConfig->ColliderShape() == ::ColliderShape::Circle;
    const rt::Vector2 target = circle ? rt::Vector2{2 * colliderRadius, 2 * colliderRadius} : colliderSize;
    const rt::Rect rect = sprite->GetRect();
    const rt::Vector2 scale = FitSpriteScale(target, {rect.width, rect.height}, sprite->GetPixelsPerUnit(),
                                             _objectConfig->SpriteKeepsAspectRatio());
    _visualObject->GetTransform()->SetLocalScale({scale.x, scale.y, 1});
}

void ObjectGeneric::AddFx() {
    // Tower configurations use the same particle template for the link between two towers, so
    // InitTeslaLine makes the copy for them once the partner is known.
    if (!_objectConfig || !_objectConfig->ObjectParticleSystem() || _objectConfig->IsTeslaTower()) return;
    rt::GameObject* fx = InstantiateUnder(_objectConfig->ObjectParticleSystem().Get(), GetTransform());
    if (!fx) return;
    _particleSystem = fx;
    // Hidden with the object: an opponent's hidden trap must not show its effect.
    if (auto* visibility = GetComponent<ObjectVisibilityChanger>()) visibility->RegisterGameObject(fx);
    const rt::Vector2 offset = _objectConfig->ParticleOffset();
    fx->GetTransform()->SetLocalPosition({offset.x, offset.y, 0});
    fx->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
    if (_objectConfig->HasColorOverride()) ColorizeParticleSystem(fx, _objectConfig->ColorOverride());
    // Under the visual, the effect follows its look-at rotation, flip and scale. The offset is
    // written again so that it counts from the new parent.
    if (_objectConfig->ParticleIsChildOfVisual() && _visualObject) {
        fx->GetTransform()->SetParent(_visualObject->GetTransform(), false);
        fx->GetTransform()->SetLocalPosition({offset.x, offset.y, 0});
        fx->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

void ObjectGeneric::FitFxToCollider(rt::Vector2 size, float radius) {
    if (!_objectConfig || _objectConfig->IsPlatform1D() || !_particleSystem) return;
    const bool circle = _objectConfig->ColliderShape() == ::ColliderShape::Circle;
    const rt::Vector2 ratio = _objectConfig->ParticleScaleRatio();
    // Collider size times the configured ratio on each axis: a 4x2 box with ratio (0.5, 0.5) gives
    // scale (2, 1), and a circle of radius 1.5 with ratio 1 gives 3.
    _particleSystem->GetTransform()->SetLocalScale(
        {(circle ? 2 * radius : size.x) * ratio.x, (circle ? 2 * radius : size.y) * ratio.y, 1});
}

void ObjectGeneric::ColorizeParticleSystem(rt::GameObject* object, rt::Color colour) {
    if (!object) return;
    std::vector<rt::Renderer*> renderers;
    // Inactive children are included, so parts switched on later already have the colour.
    object->GetComponentsInChildren(renderers, true);
    for (rt::Renderer* renderer : renderers)
        for (rt::Material* material : renderer->GetMaterials())
            if (material && material->HasProperty("_TintColor"))
                material->SetColor("_TintColor", ColorizeTint(material->GetColor("_TintColor"), colour));
}

// Takes effect once per Init, and not after Destroyed. The platform is made here rather than in
// Init, so the level learns of it only when the object has really spawned.
void ObjectGeneric::OnSpawned() {
    if (_hasSpawned || _destroyed || !_objectConfig) return;
    _hasSpawned = true;
    if (!_objectConfig->IsPlatform1D()) return;
    const rt::Vector3 p = GetTransform()->GetPosition();
    const float w = _colliderSize.x, h = _colliderSize.y;
    // The end points are relative to the object's position and lie on the collider's top edge: a
    // 4x1 collider gives (-2, 0.5) and (2, 0.5).
    _platform1D = std::make_unique<Match::Platform1D>(rt::Vector2{p.x, p.y}, rt::Vector2{-w / 2, h / 2},
                                                      rt::Vector2{w / 2, h / 2}, _objectConfig->ObjectLayer(),
                                                      _playerID, true);
    if (Match::LevelBuilder* level = Match::RunningMatch::Level())
        level->AddCreatedWallOrPlatform(_platform1D.get(), _objectConfig->ObjectLayer());
}

// The level's entry goes first, then the platform is told it is destroyed, and only then is it
// freed; any other order would leave the level or DestroyPlatform with a dead pointer. Destroyed,
// Reset and the destructor all call this, and the null check makes repeats harmless.
void ObjectGeneric::DropPlatform() {
    if (!_platform1D) return;
    if (Match::LevelBuilder* level = Match::RunningMatch::Level())
        level->RemoveCreatedWallOrPlatform(_platform1D.get(), _platform1D->Layer);
    _platform1D->DestroyPlatform();
    _platform1D.reset();
}

// Hides the plain visuals and drops the platform and effect at once, even when an animation still
// has to play, so nobody can stand on an object that is already gone. The configuration stays set
// until Reset because the skeletal check below needs it.
bool ObjectGeneric::Destroyed() {
    _destroyed = true;
    if (_fillCircle) _fillCircle->SetActive(false);
    if (_objectHealth && _objectHealth->_healthObject) _objectHealth->_healthObject->SetActive(false);
    Show(_objectSpriteRenderer.Get(), false);
    Show(_debugSquareSprite.Get(), false);
    Show(_debugCircleSprite.Get(), false);
    if (_visualObject) _visualObject->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
    DropPlatform();
    if (_particleSystem) rt::Destroy(_particleSystem.Get());
    _particleSystem.Reset();
    if (!HasSkeletalVisual() || !_animationController) return false;
    // The kind of the last health change decides the ending: an active one plays the death
    // animation and tells the health view, otherwise the removal animation plays.
    if (_objectHealth && _objectHealth->LastHealthChangeWasActive()) {
        _animationController->Die();
        _objectHealth->Death();
    } else {
        _animationController->Removed();
    }
    return true;
}

// Undoes Init, OnSpawned and InitTeslaLine for the next use. _hasSpawned and _destroyed are left
// alone, as Init clears them.
void ObjectGeneric::Reset() {
    _objectConfig = nullptr;
    GetGameObject()->SetName("ObjectGeneric");
    _centerOffset = {};
    if (auto* sprite = _objectSpriteRenderer.Get()) {
        SetLocal(sprite, {});
        sprite->GetTransform()->SetLocalScale({1, 1, 1});
        sprite->SetSprite(nullptr);
    }
    if (_visualObject) {
        _visualObject->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
        _visualObject->GetTransform()->SetLocalScale({1, 1, 1});
    }
    // Init and Destroyed hide these objects, so they are shown again to give the next Init a known
    // starting state.
    Show(_objectSpriteRenderer.Get(), true);
    Show(_debugSquareSprite.Get(), true);
    Show(_debugCircleSprite.Get(), true);
    if (_animationController) _animationController->SetEnabled(false);
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    _hasLookAtPosition = false;
    // The partner's link is cleared only if it still points here. If A and B were linked and B was
    // then linked to C, resetting A must not cut B from C.
    if (_linkedObject && _linkedObject->_linkedObject.Get() == this) _linkedObject->_linkedObject.Reset();
    _linkedObject.Reset();
    DropPlatform();
    for (auto* fx : {_particleSystem.Get(), _teslaLine.Get()})
        if (fx) rt::Destroy(fx);
    _particleSystem.Reset();
    _teslaLine.Reset();
    DropVisualBehaviour();
}

// The indicator shows strictly between empty and full: 0.4 shows it, while 0 and 1 hide it and
// leave the image untouched.
void ObjectGeneric::SetFillValue(float fill, rt::Color colour) {
    const bool shown = fill > 0 && fill < 1;
    if (_fillCircle) _fillCircle->SetActive(shown);
    if (!shown) return;
    if (_fillImage) {
        _fillImage->SetFillAmount(fill);
        _fillImage->SetColor(colour);
    }
}

// Stores a world position, not an angle; Tick works out the angle again each time, so the visual
// keeps facing the point while the object moves. It holds until Reset.
void ObjectGeneric::SetLookAtPosition(rt::Vector2 position) {
    _hasLookAtPosition = true;
    _lookAtPosition = position;
}

// Left gives positive x values and right negative ones, so the effect's unmirrored form is the
// leftward one. The sign is put on the absolute value, so repeating a direction changes nothing: a
// scale of 0.5 is -0.5 after any number of calls to the right. Direction 0 keeps the current side.
void ObjectGeneric::FlipParticleSystemXForDirection(float directionX) {
    rt::GameObject* fx = _particleSystem.Get();
    if (!fx || directionX == 0) return;
    const float sign = directionX < 0 ? 1.0f : -1.0f;
    auto flip = [sign](rt::Transform* t, bool position) {
        rt::Vector3 s = t->GetLocalScale();
        s.x = sign * std::fabs(s.x);
        t->SetLocalScale(s);
        if (position) {
            rt::Vector3 p = t->GetLocalPosition();
            p.x = sign * std::fabs(p.x);
            t->SetLocalPosition(p);
        }
    };
    // Only the root's offset is mirrored; its direct children keep their positions and have just
    // their scale set.
    flip(fx->GetTransform(), true);
    for (int i = 0; i < fx->GetTransform()->GetChildCount(); ++i)
        flip(fx->GetTransform()->GetChild(i), false);
}

// Links both objects to each other, but the effect is made on this side only, so one call per pair
// is enough. The link is stored even when this object is no tower.
void ObjectGeneric::InitTeslaLine(ObjectGeneric* other) {
    if (!other || other == this) return;
    _linkedObject = other;
    other->_linkedObject = this;
    if (!_objectConfig || !_objectConfig->ObjectParticleSystem() || !_objectConfig->IsTeslaTower()) return;
    const rt::Vector3 a = GetTransform()->GetPosition(), b = other->GetTransform()->GetPosition();
    const float d = std::hypot(b.x - a.x, b.y - a.y);
    rt::GameObject* link = InstantiateUnder(_objectConfig->ObjectParticleSystem().Get(), GetTransform());
    if (!link) return;
    _teslaLine = link;
    UpdateTeslaLine();
    if (auto* ps = link->GetComponent<rt::ParticleSystem>()) {
        // Stretches the effect over the gap while keeping it equally dense: towers 6 apart give a
        // radius of 3 and three times the template's emission rate and particle limit.
        ps->shape.radius = d / 2;
        ps->emission.SetRateOverTimeMultiplier(ps->emission.GetRateOverTimeMultiplier() * d / 2);
        ps->main.maxParticles *= static_cast<int>(d / 2);
    }
}

// Places the link halfway between the towers and turns it along the line: from (0, 0) to (4, 4) it
// sits at (2, 2) plus the offset, at 45 degrees. Does nothing on the side that holds no link
// effect.
void ObjectGeneric::UpdateTeslaLine() {
    if (!_objectConfig || !_objectConfig->IsTeslaTower() || !_linkedObject || !_teslaLine) return;
    const rt::Vector3 a = GetTransform()->GetPosition(), b = _linkedObject->GetTransform()->GetPosition();
    const rt::Vector2 v{b.x - a.x, b.y - a.y};
    const float len = std::hypot(v.x, v.y);
    rt::Transform* t = _teslaLine->GetTransform();
    // Two towers on the same spot have no direction, so the last rotation is kept. The factor
    // turns radians into degrees.
    if (len > 0) t->SetRotation(rt::Quaternion::Euler(0, 0, std::atan2(v.y, v.x) * 57.29578f));
    const rt::Vector2 offset = _objectConfig->ParticleOffset();
    t->SetPosition({a.x + offset.x + v.x / 2, a.y + offset.y + v.y / 2, a.z});
}

// Either tower may hold the link effect, so both sides are updated when one of them lands.
void ObjectGeneric::Ground() {
    if (!_objectConfig || !_objectConfig->IsTeslaTower()) return;
    UpdateTeslaLine();
    if (_linkedObject) _linkedObject->UpdateTeslaLine();
}

rt::Vector2 ObjectGeneric::Center() const {
    const rt::Vector3 p = GetTransform()->GetPosition();
    return {p.x + _centerOffset.x, p.y + _centerOffset.y};
}

// The inverse of Center: with an offset of (0, 1), centre (3, 5) puts the transform at (3, 4). The
// depth is kept.
void ObjectGeneric::SetCenter(rt::Vector2 center) {
    const float z = GetTransform()->GetPosition().z;
    GetTransform()->SetPosition({center.x - _centerOffset.x, center.y - _centerOffset.y, z});
}

// The scale relative to the configured one: a local scale of 1 with VisualScale 0.5 reads as 2. A
// visual flipped by Tick reports a negative x. A VisualScale of 0 returns early to avoid dividing
// by it.
rt::Vector2 ObjectGeneric::GetScale() const {
    if (!_objectConfig || _objectConfig->VisualScale() == 0 || !_visualObject) return {};
    const rt::Vector3 s = _visualObject->GetTransform()->GetLocalScale();
    return {s.x / _objectConfig->VisualScale(), s.y / _objectConfig->VisualScale()};
}

void ObjectGeneric::SetScale(rt::Vector2 scale) {
    if (!_objectConfig) return;
    const rt::Vector2 hit = _objectConfig->HitBoxOffset(), visual = _objectConfig->VisualOffset();
    // The hit box offset grows with the scale, so Center moves although the transform does not: an
    // offset of 1 upwards becomes 2 at scale 2. To keep the centre in place, call SetCenter
    // afterwards.
    _centerOffset = {scale.x * hit.x, scale.y * hit.y};
    if (!_visualObject) return;
    rt::Transform* t = _visualObject->GetTransform();
    t->SetLocalPosition({scale.x * visual.x, scale.y * visual.y, 0});
    t->SetLocalScale({scale.x * _objectConfig->VisualScale(), scale.y * _objectConfig->VisualScale(), 1});
}

void ObjectGeneric::Update() {
    Tick(rt::Time::GetDeltaTime());
}

void ObjectGeneric::Tick(float dt) {
    if (!_objectConfig) return;
    if (_hasLookAtPosition && _visualObject) {
        const rt::Vector3 p = _visualObject->GetTransform()->GetPosition();
        const rt::Vector2 d{_lookAtPosition.x - p.x, _lookAtPosition.y - p.y};
        if (d.x != 0 || d.y != 0)
            _visualObject->GetTransform()->SetRotation(
                rt::Quaternion::Euler(0, 0, std::atan2(-d.x, d.y) * 57.29578f));
    }
    // Skeletal visuals are not flipped here. The dt check guards the division below when a frame
    // has no length, as in a pause.
    if (!HasSkeletalVisual() && _objectConfig->FlipVisualOnHorizontalOrientationChanges() && _visualObject &&
        dt > 0) {
        const float x = GetTransform()->GetPosition().x;
        _xVelocity = (x - _xLastPosition) / dt;
        rt::Vector3 s = _visualObject->GetTransform()->GetLocalScale();
        // Moving left needs a negative x scale and moving right a positive one; only a mismatch
        // flips, so the size is kept. Standing still keeps the last facing.
        if (_xVelocity != 0 && (_xVelocity < 0) != (s.x < 0)) {
            s.x = -s.x;
            _visualObject->GetTransform()->SetLocalScale(s);
        }
        _xLastPosition = x;
    }
}

}  // namespace ProjectVantor::View
