/*
 * Drives the effects around a projectile, while the ObjectGeneric on the same object carries its
 * body, centre and start position. Init prepares a hidden muzzle flash and trail, WasMoved reveals
 * them, OnHit dims the trail, and Land and OnDeath add their own effects. The config pointer set
 * by Init and cleared by Reset gates all new effects, so Init must run again after each Reset.
 * Landing arrives either as a message through FxBehaviour or by polling in Tick.
 */
#include "view/actors/Projectile.h"

#include <algorithm>
#include <cmath>

#include "Quaternion.h"
#include "Time.h"
#include "Transform.h"
#include "gamedata/ObjectConfigKinds.h"
#include "view/actors/AnimationController.h"
#include "view/actors/DestroyAfter.h"
#include "view/actors/ObjectGeneric.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::View {

namespace {

// Turns the object about z so that its local x axis points along the direction: (0, 1) gives 90
// degrees. A zero direction has no angle, and atan2 would snap the object to 0, so the old
// rotation is kept.
void FaceAlong(rt::GameObject* object, rt::Vector3 direction) {
    if (!object || (direction.x == 0 && direction.y == 0)) return;
    object->GetTransform()->SetRotation(
        rt::Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * 57.29578f));
}

}  // namespace

ObjectGeneric* Projectile::Generic() {
    if (!_cachedObjectGeneric) _cachedObjectGeneric = GetComponent<ObjectGeneric>();
    return _cachedObjectGeneric.Get();
}
// A const method cannot fill the cache, so this looks the component up on each call until the
// non-const overload has stored it.
const ObjectGeneric* Projectile::Generic() const {
    return _cachedObjectGeneric ? _cachedObjectGeneric.Get() : GetComponent<ObjectGeneric>();
}

void Projectile::Awake() {
    _animationController = GetComponent<AnimationController>();
}

// With a parent, the copy is placed at the parent's origin and `at` is ignored; without one it
// stays in the world at `at`. A null template gives null, which lets callers pass optional effects
// unchecked. Activating, recolouring and recording the copy are left to the caller.
rt::GameObject* Projectile::MakeEffect(rt::GameObject* original, rt::Transform* parent, rt::Vector3 at) {
    if (!original) return nullptr;
    rt::Transform* copy =
        parent ? rt::Instantiate(original->GetTransform(), parent, false)
               : rt::Instantiate(original->GetTransform(), at, rt::Quaternion::Identity(), nullptr);
    if (!copy) return nullptr;
    if (parent) {
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalRotation(rt::Quaternion::Identity());
    }
    return copy->GetGameObject();
}

void Projectile::Recolour(rt::GameObject* effect) {
    if (effect && _projectileConfig && _projectileConfig->ProjectileHasColorOverride())
        ObjectGeneric::ColorizeParticleSystem(effect, _projectileConfig->ProjectileColor());
}

// Inactive children are included because the flash and trail are still switched off when Init
// collects them. Hit, death and landing effects are not collected, so SetTimescale does not reach
// them.
void Projectile::CollectSystems(rt::GameObject* effect) {
    if (!effect) return;
    std::vector<rt::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems, true);
    for (auto* s : systems) _projectileParticleSystems.emplace_back(s);
}

// Call Reset before a second Init: the effect references are overwritten here without destroying
// the earlier copies.
void Projectile::Init(const ProjectileConfig& config, rt::Color playerColor, int index, int playerID,
                      rt::Vector2 startPosition, const rt::Vector2* customColliderSize, int level) {
    if (ObjectGeneric* generic = Generic())
        generic->Init(config, playerColor, index, playerID, startPosition, customColliderSize, level);
    // Only the address is kept, so the config must outlive the view's use of it. It is set before
    // any effect is made because Recolour reads it.
    _projectileConfig = &config;
    _animationController = GetComponent<AnimationController>();
    _startScale = config.VisualScale();
    const rt::Vector3 s{_startScale, _startScale, _startScale};
    if (rt::GameObject* flash = config.MuzzleFlash().Get()) {
        // Switching the template off first makes the copy start inactive, which WasMoved reads as
        // not shown yet.
        flash->SetActive(false);
        if (rt::GameObject* copy = MakeEffect(flash, nullptr, GetTransform()->GetPosition())) {
            copy->GetTransform()->SetLocalScale(s);
            _muzzleFlash = copy;
            if (auto* visibility = GetComponent<ObjectVisibilityChanger>())
                visibility->RegisterGameObject(copy);
            CollectSystems(copy);
            Recolour(copy);
        }
    }
    if (rt::GameObject* trail = config.TrailEffect().Get()) {
        trail->SetActive(false);
        // Unlike the flash, the trail is parented to the projectile and so travels with it.
        if (rt::GameObject* copy = MakeEffect(trail, GetTransform(), {})) {
            copy->GetTransform()->SetLocalScale(s);
            _trailEffect = copy;
            if (auto* visibility = GetComponent<ObjectVisibilityChanger>())
                visibility->RegisterGameObject(copy);
            CollectSystems(copy);
            Recolour(copy);
        }
    }
}

void Projectile::WasMoved(rt::Vector3 direction, rt::Vector3) {
    // The first call after a Reset only counts; facing and showing the effects start with the
    // second.
    if (_callCount++ == 0) return;
    if (_projectileConfig && _projectileConfig->FacesMovementDirection()) {
        if (ObjectGeneric* generic = Generic()) FaceAlong(generic->CurrentVisualRenderer(), direction);
        FaceAlong(_trailEffect.Get(), direction);
        // The flash is turned only while hidden, so once visible it keeps the direction of the
        // shot when the flight path bends.
        if (_muzzleFlash && !_muzzleFlash->IsActiveSelf()) FaceAlong(_muzzleFlash.Get(), direction);
    }
    if (_trailEffect && !_trailEffect->IsActiveSelf()) _trailEffect->SetActive(true);
    if (_muzzleFlash && !_muzzleFlash->IsActiveSelf()) {
        // The flash belongs where the shot began, so it is moved to the body's start position
        // rather than the projectile's current one.
        const rt::Vector2 start = Generic() ? Generic()->StartPosition() : rt::Vector2{};
        _muzzleFlash->GetTransform()->SetPosition({start.x, start.y, 0});
        _muzzleFlash->SetActive(true);
    }
}

void Projectile::OnHit(float healthRatio) {
    if (!_projectileConfig) return;
    if (rt::GameObject* hit =
            MakeEffect(_projectileConfig->OnHitEffect().Get(), nullptr, GetTransform()->GetPosition())) {
        hit->SetActive(true);
        Recolour(hit);
        _hitEffects.emplace_back(hit);
    }
    rt::GameObject* trailTemplate = _projectileConfig->TrailEffect().Get();
    if (!_trailEffect || !trailTemplate) return;
    const float minimum = _projectileConfig->TrailFadeMinimum();
    // Maps health 0 .. 1 onto minimum .. 1. With a minimum of 0.2 and half health the fade is 0.2
    // + 0.8 * 0.5 = 0.6; ratios outside the range are clamped.
    const float fade = minimum + (1 - minimum) * std::clamp(healthRatio, 0.0f, 1.0f);
    std::vector<rt::ParticleSystem*> mine, reference;
    _trailEffect->GetComponentsInChildren(mine, true);
    trailTemplate->GetComponentsInChildren(reference, true);
    // The template is the reference, so repeated hits never compound.
    for (size_t i = 0; i < mine.size() && i < reference.size(); ++i) {
        // Systems are paired by index, which relies on the copy keeping its template's hierarchy.
        auto& out = mine[i]->colorOverLifetime.color.gradient;
        const auto& in = reference[i]->colorOverLifetime.color.gradient;
        std::vector<rt::GradientAlphaKey> alphas = in.GetAlphaKeys();
        for (auto& key : alphas) key.alpha *= fade;
        // Colour keys come from the copy, since Recolour may have tinted it; only the alphas
        // derive from the template. A template alpha of 0.5 at fade 0.6 becomes 0.3.
        out.SetKeys(out.GetColorKeys(), alphas);
    }
}

void Projectile::OnDeath() {
    // The trail is only hidden here; Reset still destroys it.
    if (_trailEffect) _trailEffect->SetActive(false);
    if (!_projectileConfig) return;
    if (rt::GameObject* death =
            MakeEffect(_projectileConfig->OnDeathEffect().Get(), nullptr, GetTransform()->GetPosition())) {
        death->SetActive(true);
        Recolour(death);
        _deathEffect = death;
    }
}

void Projectile::Land() {
    // Set before the config check and whatever the caller, so Tick does not land the projectile
    // again until Reset.
    _grounded = true;
    if (!_projectileConfig) return;
    if (_projectileConfig->RemoveTrailOnLanding() && _trailEffect) {
        rt::Destroy(_trailEffect.Get());
        // Dropping the reference makes later moves, hits and Reset skip the trail.
        _trailEffect.Reset();
    }
    for (const auto& original : _projectileConfig->OnLandingEffect())
        if (rt::GameObject* fx = MakeEffect(original.Get(), GetTransform(), {})) {
            fx->GetTransform()->SetLocalScale({_startScale, _startScale, _startScale});
            fx->SetActive(true);
            Recolour(fx);
            _variousEffects.emplace_back(fx);
        }
}

void Projectile::FxBehaviour(Messages::FxBehaviour behaviour) {
    if (behaviour == Messages::FxBehaviour::Landed) Land();
}

void Projectile::SetTimescale(float timeScale) {
    // Entries are tested because Land may have destroyed the trail's systems while they are still
    // listed.
    for (auto& s : _projectileParticleSystems)
        if (s) s->main.simulationSpeed = timeScale;
}

void Projectile::Reset() {
    _callCount = 0;
    _grounded = false;
    _projectileParticleSystems.clear();
    for (auto* fx : {_muzzleFlash.Get(), _trailEffect.Get()})
        if (fx) rt::Destroy(fx);
    _muzzleFlash.Reset();
    _trailEffect.Reset();
    for (auto& hit : _hitEffects)
        if (hit) rt::Destroy(hit.Get());
    _hitEffects.clear();
    auto linger = [](rt::GameObject* fx) {
        if (!fx) return;
        // Landing effects sit under the view; they leave it so that they outlive its next use.
        fx->GetTransform()->SetParent(nullptr, true);
        fx->AddComponent<DestroyAfter>()->seconds = kLingeringEffectSeconds;
    };
    linger(_deathEffect.Get());
    _deathEffect.Reset();
    for (auto& fx : _variousEffects) linger(fx.Get());
    _variousEffects.clear();
    // Cleared last; from here OnHit, OnDeath and Land create nothing until the next Init.
    _projectileConfig = nullptr;
}

void Projectile::Update() {
    Tick(rt::Time::GetDeltaTime());
}

void Projectile::Tick(float dt) {
    (void)dt;
    // Polls for ground contact only when the config asks for landing behaviour, and lands once per
    // use.
    if (_projectileConfig && _projectileConfig->OnLandedBehaviour() && !_grounded && _animationController &&
        _animationController->IsGrounded())
        Land();
}

rt::Vector2 Projectile::Center() const {
    const ObjectGeneric* generic = Generic();
    return generic ? generic->Center() : rt::Vector2{};
}
void Projectile::SetCenter(rt::Vector2 center) {
    if (ObjectGeneric* generic = Generic()) generic->SetCenter(center);
}

// Reads the scale back from the flash, or from the trail if there is no flash, relative to the
// config's visual scale. The zero check avoids a division by zero.
rt::Vector2 Projectile::GetScale() const {
    if (_startScale == 0) return {};
    rt::GameObject* fx = _muzzleFlash ? _muzzleFlash.Get() : _trailEffect.Get();
    if (!fx) return {};
    const rt::Vector3 s = fx->GetTransform()->GetLocalScale();
    return {s.x / _startScale, s.y / _startScale};
}

// The scale is a factor on the visual scale, and z keeps the unscaled value. With a visual scale
// of 2, a factor of 1.5 sets (3, 3, 2), which GetScale returns as 1.5.
void Projectile::SetScale(rt::Vector2 scale) {
    if (ObjectGeneric* generic = Generic()) generic->SetScale(scale);
    for (auto* fx : {_muzzleFlash.Get(), _trailEffect.Get()})
        if (fx)
            fx->GetTransform()->SetLocalScale({scale.x * _startScale, scale.y * _startScale, _startScale});
}

}  // namespace ProjectVantor::View
