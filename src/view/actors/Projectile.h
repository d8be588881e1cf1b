// Projectile: the view of a projectile, on the same object as its ObjectGeneric: muzzle flash, trail, hit,
// death and landing effects, facing along the flight and the effects' time scale. Effect instances belong to
// the view; Reset destroys them (death and landing effects 5 s of game time later, so they finish playing).
#pragma once

#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "Vector3.h"
#include "match/controller/MatchViews.h"
#include "rendering/ParticleSystem.h"

class ProjectileConfig;

namespace ProjectVantor::View {

class ObjectGeneric;
class AnimationController;

class Projectile final : public rt::MonoBehaviour, public Match::IObjectCenter {
    RT_OBJECT(Projectile, rt::MonoBehaviour, "ProjectVantor.View.Projectile")
public:
    static constexpr float kLingeringEffectSeconds = 5;

    void Init(const ProjectileConfig& config, rt::Color playerColor, int index, int playerID,
              rt::Vector2 startPosition, const rt::Vector2* customColliderSize, int level);
    void WasMoved(rt::Vector3 direction, rt::Vector3 position);
    void OnHit(float healthRatio);
    void OnDeath();
    void SetTimescale(float timeScale);
    void FxBehaviour(Messages::FxBehaviour behaviour);
    void Land();
    void Reset();

    // IObjectCenter
    rt::Vector2 Center() const override;
    void SetCenter(rt::Vector2 center) override;
    rt::Vector2 GetScale() const override;
    void SetScale(rt::Vector2 scale) override;

    rt::GameObject* TrailEffect() const { return _trailEffect.Get(); }
    rt::GameObject* MuzzleFlash() const { return _muzzleFlash.Get(); }
    rt::GameObject* DeathEffect() const { return _deathEffect.Get(); }
    size_t HitEffectCount() const { return _hitEffects.size(); }
    size_t LandingEffectCount() const { return _variousEffects.size(); }
    bool Grounded() const { return _grounded; }
    int CallCount() const { return _callCount; }

    void Awake() override;
    void Update() override;
    void Tick(float deltaTime);

private:
    rt::GameObject* MakeEffect(rt::GameObject* original, rt::Transform* parent, rt::Vector3 at);
    void Recolour(rt::GameObject* effect);
    void CollectSystems(rt::GameObject* effect);

    ObjectGeneric* Generic();
    const ObjectGeneric* Generic() const;
    rt::Ref<ObjectGeneric> _cachedObjectGeneric;
    const ProjectileConfig* _projectileConfig = nullptr;
    rt::Ref<rt::GameObject> _muzzleFlash, _trailEffect, _deathEffect;
    std::vector<rt::Ref<rt::GameObject>> _hitEffects, _variousEffects;
    rt::Ref<AnimationController> _animationController;
    bool _grounded = false;
    int _callCount = 0;
    float _startScale = 1;
    std::vector<rt::Ref<rt::ParticleSystem>> _projectileParticleSystems;
};

}  // namespace ProjectVantor::View
