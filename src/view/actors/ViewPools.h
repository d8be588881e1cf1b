// The match views' object pools: one pool class per pooled view (hero, object, projectile, card-played
// marker, location marker, action range, explosion, shot feedback, footstep), each a pool of the engine's
// pool manager for its pooled wrapper, which sits on the template beside the view component its users want.
// RegisterViewPools registers every pool class with ObjectPoolProvider for its pooled type, once; the
// templates, sizes and growth come from the pool settings that the pool manager is given.
#pragma once

#include "engine/pooling/ObjectPool.h"
#include "engine/pooling/PooledObject.h"
#include "rendering/ParticleSystem.h"
#include "rendering/SpriteRenderer.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/Projectile.h"
#include "view/actors/TemplateMarkers.h"
#include "view/hud/LocationMarker.h"
#include "view/input/ActionRangeDraw.h"
#include "view/level/CardPlayedVisual.h"

namespace ProjectVantor::Pooling {

using CobbalEngine::Pooling::IObjectPool;
using CobbalEngine::Pooling::IPooledObject;
using CobbalEngine::Pooling::ObjectPool;
using CobbalEngine::Pooling::PooledObject;

#define VANTOR_POOLED_VIEW(Wrapper, Component, Pool)                 \
    class Pool final : public ObjectPool<Pool, Wrapper, Component> { \
        RT_OBJECT(Pool, IObjectPool, "ProjectVantor.Pooling." #Pool) \
    public:                                                          \
        template <class V>                                           \
        void Reflect(V& v) {                                         \
            ObjectPool::Reflect(v);                                  \
        }                                                            \
    };

// A pooled wrapper and its pool; the arguments after the pool declare what the wrapper overrides.
#define VANTOR_POOLED_WRAPPER(Wrapper, Component, Pool, ...)                 \
    class Wrapper final : public PooledObject<Wrapper, Component> {          \
        RT_OBJECT(Wrapper, IPooledObject, "ProjectVantor.Pooling." #Wrapper) \
    public:                                                                  \
        __VA_ARGS__                                                          \
        template <class V>                                                   \
        void Reflect(V& v) {                                                 \
            IPooledObject::Reflect(v);                                       \
        }                                                                    \
    };                                                                       \
    VANTOR_POOLED_VIEW(Wrapper, Component, Pool)

// A new copy is bound to its own parts first (a copy does not carry the view's component fields).
// A returned object view is reset before it goes back (its configuration, visuals and effects dropped).
VANTOR_POOLED_WRAPPER(PooledObjectGeneric, View::ObjectGeneric, ObjectGenericPool,
                      void Initialize(IObjectPool* owner) override;
                      void OnReturnToPool() override;)
// A returned projectile is reset as an object view, then as a projectile.
VANTOR_POOLED_WRAPPER(PooledProjectile, View::Projectile, ProjectilePool,
                      void Initialize(IObjectPool* owner) override;
                      void OnReturnToPool() override;)
// A returned hero view is reset as an object view (its bars and visuals sit on the same object).
VANTOR_POOLED_WRAPPER(PooledPlayer, View::PlayerController, PlayerPool,
                      void Initialize(IObjectPool* owner) override;
                      void OnReturnToPool() override;)

// A returned card-played marker drops its card and timer; a returned objective marker its count.
VANTOR_POOLED_WRAPPER(PooledCardPlayedVisual, View::CardPlayedVisual, CardPlayedVisualPool,
                      void OnReturnToPool() override;)
VANTOR_POOLED_WRAPPER(PooledLocationMarker, View::LocationMarker, LocationMarkerPool,
                      void OnReturnToPool() override;)
// The wrappers without work of their own.
VANTOR_POOLED_WRAPPER(PooledActionRangeDraw, View::ActionRangeDraw, ActionRangeDrawPool)
VANTOR_POOLED_WRAPPER(PooledExplosion, View::Explosion, ExplosionPool)
VANTOR_POOLED_WRAPPER(PooledShotFeedback, rt::SpriteRenderer, ShotFeedbackPool)

#undef VANTOR_POOLED_WRAPPER

}  // namespace ProjectVantor::Pooling

namespace ProjectVantor::View {

// A footstep effect: taking it restarts its particle system, and it goes back to its pool by itself once
// the system's cycle has played (game time).
class PooledFootstep final : public Pooling::PooledObject<PooledFootstep, rt::ParticleSystem> {
    RT_OBJECT(PooledFootstep, IPooledObject, "ProjectVantor.View.PooledFootstep")
public:
    void OnReInitialize() override;
    template <class V>
    void Reflect(V& v) {
        IPooledObject::Reflect(v);
    }
};

}  // namespace ProjectVantor::View

namespace ProjectVantor::View {

class FootstepPool final : public Pooling::ObjectPool<FootstepPool, PooledFootstep, rt::ParticleSystem> {
    RT_OBJECT(FootstepPool, IObjectPool, "ProjectVantor.View.FootstepPool")
public:
    template <class V>
    void Reflect(V& v) {
        ObjectPool::Reflect(v);
    }
};

}  // namespace ProjectVantor::View

#undef VANTOR_POOLED_VIEW

namespace ProjectVantor::Pooling {

// Registers the pool classes and the pooled types; a second call changes nothing.
void RegisterViewPools();

}  // namespace ProjectVantor::Pooling
