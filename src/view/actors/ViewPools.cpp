/*
 * Gives the pooled views their work at the two ends of a use and pairs each wrapper with its pool
 * class. A new copy is bound to its own components before the base class initializes it. On
 * return, a wrapper first clears what the last match object left on the view, then lets the base
 * class finish. Footsteps differ in that they schedule their own return when taken.
 */
#include "view/actors/ViewPools.h"

#include "TypeInfo.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/pooling/ObjectPoolProvider.h"
#include "view/actors/ActorViewTemplates.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::Pooling {

using View::BindHeroView;
using View::BindObjectView;

namespace {
// A view hidden from one team shows again for its next user.
void ShowAgain(IPooledObject& pooled) {
    if (auto* visibility = pooled.GetGameObject()->GetComponent<View::ObjectVisibilityChanger>())
        visibility->ShowAgain();
}
}  // namespace

void PooledObjectGeneric::Initialize(IObjectPool* owner) {
    // The flag tells the two object kinds apart: false here, true for projectiles.
    BindObjectView(*GetGameObject(), false);
    PooledObject::Initialize(owner);
}

void PooledProjectile::Initialize(IObjectPool* owner) {
    BindObjectView(*GetGameObject(), true);
    PooledObject::Initialize(owner);
}

void PooledPlayer::Initialize(IObjectPool* owner) {
    BindHeroView(*GetGameObject());
    PooledObject::Initialize(owner);
}

void PooledObjectGeneric::OnReturnToPool() {
    ShowAgain(*this);
    if (View::ObjectGeneric* view = Component()) view->Reset();
    PooledObject::OnReturnToPool();
}

void PooledProjectile::OnReturnToPool() {
    ShowAgain(*this);
    // Component() is the Projectile here, so the ObjectGeneric on the same object has to be looked
    // up separately.
    if (auto* generic = GetGameObject()->GetComponent<View::ObjectGeneric>()) generic->Reset();
    if (View::Projectile* projectile = Component()) projectile->Reset();
    PooledObject::OnReturnToPool();
}

void PooledPlayer::OnReturnToPool() {
    ShowAgain(*this);
    // The wrapper's own component is the PlayerController; the state to clear sits in the
    // ObjectGeneric beside it.
    if (auto* generic = GetGameObject()->GetComponent<View::ObjectGeneric>()) generic->Reset();
    PooledObject::OnReturnToPool();
}

void PooledCardPlayedVisual::OnReturnToPool() {
    if (View::CardPlayedVisual* visual = Component()) visual->Reset();
    PooledObject::OnReturnToPool();
}

void PooledLocationMarker::OnReturnToPool() {
    View::ResetLocationMarker(*GetGameObject());
    PooledObject::OnReturnToPool();
}

// A wrapper missing here has no pool class tied to its type, even if the pool settings list its
// template.
void RegisterViewPools() {
    using CobbalEngine::Pooling::RegisterPooledType;
    RegisterPooledType<PooledObjectGeneric, ObjectGenericPool>();
    RegisterPooledType<PooledProjectile, ProjectilePool>();
    RegisterPooledType<PooledPlayer, PlayerPool>();
    RegisterPooledType<PooledCardPlayedVisual, CardPlayedVisualPool>();
    RegisterPooledType<PooledLocationMarker, LocationMarkerPool>();
    RegisterPooledType<PooledActionRangeDraw, ActionRangeDrawPool>();
    RegisterPooledType<PooledExplosion, ExplosionPool>();
    RegisterPooledType<PooledShotFeedback, ShotFeedbackPool>();
    RegisterPooledType<View::PooledFootstep, View::FootstepPool>();
}

}  // namespace ProjectVantor::Pooling

namespace ProjectVantor::View {

void PooledFootstep::OnReInitialize() {
    PooledObject::OnReInitialize();
    rt::ParticleSystem* fx = Component();
    if (!fx) return;
    // A reused copy may still hold particles of its last use, so it is stopped and emptied before
    // it plays again.
    fx->Stop(true);
    fx->Clear(true);
    fx->Play(true);
    // The action is this object's (it never runs once the object is gone) and fits the callback's own
    // storage: a footstep allocates nothing. A use that ended before it is due is left alone.
    CobbalEngine::Core::DelayedActionPool::Add(
        [this, generation = Generation()] {
            // If the step was taken at generation 4, returned early and taken again at 5, the
            // action of the first use finds 5 and leaves the new one running.
            if (Generation() == generation) ReturnToPool();
        },
        fx->main.duration, this);
}

}  // namespace ProjectVantor::View
