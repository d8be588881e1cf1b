// ObjectConfig: the data asset that configures one kind of simulation object (hero, platform, wall, trap,
// switch, collectible, spawned object, projectile): its collider and hit box, its look, its sounds and the
// settings of the match simulation. One derived kind per object layer (ObjectConfigKinds.h).
//
// Authored values stay as loaded; only the properties with a Set... accessor write. The collider and hit-box
// descriptions are built on first read and kept, so later field changes do not show in them. Loading
// reports an authored unique-id hash that differs from the hash of the unique id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "ScriptableObject.h"
#include "Vector2.h"
#include "gamedata/ColliderInfo.h"
#include "gamedata/IAssetUniqueID.h"
#include "gamedata/Layers.h"
#include "gamedata/ContentTypes.h"

// An animator that replaces the object's own once its health ratio falls below the threshold.
struct ThresholdAnimatorRemplacement {
    float m_lifeTreshold = 0;  // health ratio, 0 to 1
    AnimatorOverrideControllerRef m_animatorController;
    RT_FIELDS(m_lifeTreshold, m_animatorController)
};

class ObjectConfig : public rt::ScriptableObject, public IAssetUniqueID {
    RT_OBJECT(ObjectConfig, rt::ScriptableObject, "ObjectConfig")
public:
    const std::string& GetUniqueID() const override { return _uniqueID; }
    // As authored; nothing computes it at run time.
    int32_t GetUniqueIdHashCode() const override { return _uniqueIdHashCode; }
    virtual Layers::Layer ObjectLayer() const = 0;
    virtual ::ObjectType ObjectType() const { return ::ObjectType::ObjectGeneric; }

    // Reports an authored hash that does not match the unique id (the servers key objects by the hash).
    void OnEnable() override;

    bool ServerOnly() const { return _serverOnly; }
    bool HasNoSprite() const { return _hasNoSprite; }
    const SpriteRef& ObjectSprite() const { return _objectSprite; }
    void SetObjectSprite(SpriteRef sprite) { _objectSprite = std::move(sprite); }
    bool SpriteFitsInCollider() const { return _spriteFitsInCollider; }
    bool SpriteKeepsAspectRatio() const { return _spriteKeepsAspectRatio; }
    const SpriteRef& CircleSprite() const { return m_circleSprite; }
    const SpriteRef& RectangleSprite() const { return m_rectangleSprite; }
    const std::string& ObjectiveNameLocKey() const { return m_objectiveNameLocKey; }
    const SceneObjectTemplateRef& ObjectParticleSystem() const { return _objectParticleSystem; }
    void SetObjectParticleSystem(SceneObjectTemplateRef effect) { _objectParticleSystem = std::move(effect); }
    bool ParticleFitsInCollider() const { return _particleFitsInCollider; }
    // The authored ratio, or (1, 1) when both its components are 0.
    rt::Vector2 ParticleScaleRatio() const;
    rt::Vector2 ParticleOffset() const { return _particleOffset; }
    bool FlipParticle() const { return _flipParticle; }
    bool HasSpawningTeleportParticle() const { return _hasSpawningTeleportParticle; }
    rt::Color ColorOverride() const { return _colorOverride; }
    // The tint differs from white.
    bool HasColorOverride() const { return !(_colorOverride == rt::Color::White()); }
    bool ParticleIsChildOfVisual() const { return _particleIsChildOfVisual; }
    bool IsTeslaTower() const { return _isTeslaTower; }
    const std::string& DefaultSpinePoint() const { return m_defaultSpinePoint; }

    ::ColliderShape ColliderShape() const { return _colliderShape; }
    rt::Vector2 ColliderSize() const { return _size; }
    float ColliderRadius() const { return _radius; }
    rt::Vector2 ColliderOffset() const { return _colliderOffset; }
    bool HitBoxIsCollider() const { return _hitBoxIsCollider; }
    // The collider's own values while the hit box is the collider, else the hit box's.
    ::ColliderShape HitBoxShape() const { return _hitBoxIsCollider ? _colliderShape : _hitBoxShape; }
    rt::Vector2 HitBoxSize() const { return _hitBoxIsCollider ? _size : _hitBoxSize; }
    float HitBoxRadius() const { return _hitBoxIsCollider ? _radius : _hitBoxRadius; }
    rt::Vector2 HitBoxOffset() const { return _hitBoxIsCollider ? _colliderOffset : _hitBoxOffset; }
    // Built from the collider fields on the first read; the same record afterwards. Valid while the asset is.
    const ::ColliderInfo& ColliderInfo() const;
    // ColliderInfo() while the hit box is the collider; else its own record, built on the first read.
    const ::ColliderInfo& HitBoxInfo() const;
    bool IsShield() const { return _isShield; }

    rt::Vector2 VisualOffset() const { return _visualOffset; }
    float VisualRotation() const { return _visualRotation; }  // degrees
    float VisualScale() const { return _visualScale; }
    bool CanBeFliped() const { return _canBeFliped; }
    bool OverrideSortingLayer() const { return _overrideSortingLayer; }
    void SetOverrideSortingLayer(bool value) { _overrideSortingLayer = value; }
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string value) { _sortingLayer = std::move(value); }
    int32_t SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }
    const AnimatorOverrideControllerRef& AnimatorController() const { return _animatorController; }
    const SkeletonDataAssetRef& SkeletonData() const { return _skeletonDataAsset; }
    const std::string& DefaultSkin() const { return m_defaultSkin; }
    const std::vector<::ThresholdAnimatorRemplacement>& ThresholdAnimatorRemplacement() const {
        return m_thresholdAnimatorRemplacement;
    }
    const std::vector<std::string>& RandomSkin() const { return m_RandomSkin; }
    // One of the random skins, drawn anew on every read; the default skin when there are none.
    const std::string& AnySkin() const;

    bool UseGravity() const { return _useGravity; }
    Layers::LayerMask CollisionLayerMask() const { return _collisionLayerMask; }
    float Weight() const { return _weight; }
    float Bounciness() const { return _bounciness; }
    float Friction() const { return _friction; }
    // Walkable, without gravity and boxed.
    bool IsWalkable() const { return _isWalkable && CouldBeWalkable(); }
    bool CouldBeWalkable() const { return !_useGravity && _colliderShape == ::ColliderShape::Box; }
    // The same test as IsWalkable: the views then fit the sprite and the effect to the platform.
    bool IsPlatform1D() const { return IsWalkable(); }
    bool ShowHealthBar() const { return _showHealthBar; }
    bool ShowShieldBar() const { return _showShieldBar; }
    bool FlipVisualOnHorizontalOrientationChanges() const {
        return _flipVisualOnHorizontalOrientationChanges;
    }
    bool CanBeStunned() const { return _canBeStunned; }

    const SoundEvent& EventOnSpawned() const { return _eventOnSpawned; }
    const SoundSwitch& SwitchOnSpawned() const { return _switchOnSpawned; }
    const SoundEvent& EventOnHit() const { return _eventOnHit; }
    const SoundSwitch& SwitchOnHit() const { return _switchOnHit; }
    const SoundEvent& EventOnArmorHit() const { return _eventOnArmorHit; }
    const SoundSwitch& SwitchOnArmorHit() const { return _switchOnArmorHit; }
    const SoundEvent& EventOnHealed() const { return _eventOnHealed; }
    const SoundSwitch& SwitchOnHealed() const { return _switchOnHealed; }
    const SoundEvent& EventOnDestroyed() const { return _eventOnDestroyed; }
    const SoundSwitch& SwitchOnDestroyed() const { return _switchOnDestroyed; }
    bool IsAThreatToAI() const { return _isAThreatToAI; }
    const AIConfigRef& AIConfig() const { return m_aiConfig; }

    template <class V>
    void Reflect(V& v) {
        v("_uniqueID", _uniqueID);
        v("_uniqueIdHashCode", _uniqueIdHashCode);
        v("_serverOnly", _serverOnly);
        v("_hasNoSprite", _hasNoSprite);
        v("_objectSprite", _objectSprite);
        v("_spriteFitsInCollider", _spriteFitsInCollider);
        v("_spriteKeepsAspectRatio", _spriteKeepsAspectRatio);
        v("m_circleSprite", m_circleSprite);
        v("m_rectangleSprite", m_rectangleSprite);
        v("m_objectiveNameLocKey", m_objectiveNameLocKey);
        v("_objectParticleSystem", _objectParticleSystem);
        v("_particleFitsInCollider", _particleFitsInCollider);
        v("_particleScaleRatio", _particleScaleRatio);
        v("_particleOffset", _particleOffset);
        v("_flipParticle", _flipParticle);
        v("_hasSpawningTeleportParticle", _hasSpawningTeleportParticle);
        v("_colorOverride", _colorOverride);
        v("_particleIsChildOfVisual", _particleIsChildOfVisual);
        v("_isTeslaTower", _isTeslaTower);
        v("m_defaultSpinePoint", m_defaultSpinePoint);
        v("_colliderShape", _colliderShape);
        v("_size", _size);
        v("_radius", _radius);
        v("_colliderOffset", _colliderOffset);
        v("_hitBoxIsCollider", _hitBoxIsCollider);
        v("_hitBoxShape", _hitBoxShape);
        v("_hitBoxSize", _hitBoxSize);
        v("_hitBoxRadius", _hitBoxRadius);
        v("_hitBoxOffset", _hitBoxOffset);
        v("_isShield", _isShield);
        v("_visualOffset", _visualOffset);
        v("_visualRotation", _visualRotation);
        v("_visualScale", _visualScale);
        v("_canBeFliped", _canBeFliped);
        v("_overrideSortingLayer", _overrideSortingLayer);
        v("_sortingLayer", _sortingLayer);
        v("_sortingOrder", _sortingOrder);
        v("_animatorController", _animatorController);
        v("_skeletonDataAsset", _skeletonDataAsset);
        v("m_defaultSkin", m_defaultSkin);
        v("m_thresholdAnimatorRemplacement", m_thresholdAnimatorRemplacement);
        v("m_RandomSkin", m_RandomSkin);
        v("_useGravity", _useGravity);
        v("_collisionLayerMask", _collisionLayerMask);
        v("_weight", _weight);
        v("_bounciness", _bounciness);
        v("_friction", _friction);
        v("_isWalkable", _isWalkable);
        v("_showHealthBar", _showHealthBar);
        v("_showShieldBar", _showShieldBar);
        v("_flipVisualOnHorizontalOrientationChanges", _flipVisualOnHorizontalOrientationChanges);
        v("_canBeStunned", _canBeStunned);
        v("_eventOnSpawned", _eventOnSpawned);
        v("_switchOnSpawned", _switchOnSpawned);
        v("_eventOnHit", _eventOnHit);
        v("_switchOnHit", _switchOnHit);
        v("_eventOnArmorHit", _eventOnArmorHit);
        v("_switchOnArmorHit", _switchOnArmorHit);
        v("_eventOnHealed", _eventOnHealed);
        v("_switchOnHealed", _switchOnHealed);
        v("_eventOnDestroyed", _eventOnDestroyed);
        v("_switchOnDestroyed", _switchOnDestroyed);
        v("_isAThreatToAI", _isAThreatToAI);
        v("m_aiConfig", m_aiConfig);
    }

protected:
    std::string _uniqueID;
    int32_t _uniqueIdHashCode = 0;
    bool _serverOnly = false;
    bool _hasNoSprite = false;
    SpriteRef _objectSprite;
    bool _spriteFitsInCollider = false;
    bool _spriteKeepsAspectRatio = false;
    SpriteRef m_circleSprite;
    SpriteRef m_rectangleSprite;
    std::string m_objectiveNameLocKey;
    SceneObjectTemplateRef _objectParticleSystem;
    bool _particleFitsInCollider = false;
    rt::Vector2 _particleScaleRatio{1, 1};
    rt::Vector2 _particleOffset;
    bool _flipParticle = false;
    bool _hasSpawningTeleportParticle = false;
    rt::Color _colorOverride = rt::Color::White();
    bool _particleIsChildOfVisual = false;
    bool _isTeslaTower = false;
    std::string m_defaultSpinePoint = "None";
    ::ColliderShape _colliderShape = ::ColliderShape::Box;
    rt::Vector2 _size;
    float _radius = 0;
    rt::Vector2 _colliderOffset;
    bool _hitBoxIsCollider = true;
    ::ColliderShape _hitBoxShape = ::ColliderShape::Box;
    rt::Vector2 _hitBoxSize;
    float _hitBoxRadius = 0;
    rt::Vector2 _hitBoxOffset;
    bool _isShield = false;
    rt::Vector2 _visualOffset;
    float _visualRotation = 0;
    float _visualScale = 1;
    bool _canBeFliped = true;
    bool _overrideSortingLayer = false;
    std::string _sortingLayer = "Default";
    int32_t _sortingOrder = 0;
    AnimatorOverrideControllerRef _animatorController;
    SkeletonDataAssetRef _skeletonDataAsset;
    std::string m_defaultSkin = "default";
    std::vector<::ThresholdAnimatorRemplacement> m_thresholdAnimatorRemplacement;
    std::vector<std::string> m_RandomSkin;
    bool _useGravity = true;
    Layers::LayerMask _collisionLayerMask = static_cast<Layers::LayerMask>(0);
    float _weight = 1;
    float _bounciness = 0;
    float _friction = 0.5f;
    bool _isWalkable = false;
    bool _showHealthBar = false;
    bool _showShieldBar = false;
    bool _flipVisualOnHorizontalOrientationChanges = false;
    bool _canBeStunned = true;
    SoundEvent _eventOnSpawned;
    SoundSwitch _switchOnSpawned;
    SoundEvent _eventOnHit;
    SoundSwitch _switchOnHit;
    SoundEvent _eventOnArmorHit;
    SoundSwitch _switchOnArmorHit;
    SoundEvent _eventOnHealed;
    SoundSwitch _switchOnHealed;
    SoundEvent _eventOnDestroyed;
    SoundSwitch _switchOnDestroyed;
    bool _isAThreatToAI = true;
    AIConfigRef m_aiConfig;

private:
    // A cache that a copy of the asset does not share: a clone builds its own on first read.
    struct ColliderInfoCache {
        std::optional<::ColliderInfo> value;
        ColliderInfoCache() = default;
        ColliderInfoCache(const ColliderInfoCache&) {}
        ColliderInfoCache& operator=(const ColliderInfoCache&) {
            value.reset();
            return *this;
        }
    };
    mutable ColliderInfoCache _colliderInfo;
    mutable ColliderInfoCache _hitBoxInfo;
};
