#include "view/actors/ViewPools.h"

#include "TypeInfo.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/pooling/ObjectPoolProvider.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::Pooling {

namespace {
// A view hidden from one team shows again for its next user.
void ShowAgain(IPooledObject& pooled) {
    if (auto* visibility = pooled.GetGameObject()->GetComponent<View::ObjectVisibilityChanger>())
        visibility->ShowAgain();
}
}  // namespace

void PooledObjectGeneric::OnReturnToPool() {
    ShowAgain(*this);
    if (View::ObjectGeneric* view = Component()) view->Reset();
    PooledObject::OnReturnToPool();
}

void PooledProjectile::OnReturnToPool() {
    ShowAgain(*this);
    if (auto* generic = GetGameObject()->GetComponent<View::ObjectGeneric>()) generic->Reset();
    if (View::Projectile* projectile = Component()) projectile->Reset();
    PooledObject::OnReturnToPool();
}

template <class Wrapper, class Pool>
void Register() {
    rt::TypeRegistry::Register(Wrapper::StaticType());
    rt::TypeRegistry::Register(Pool::StaticType());
    if (!CobbalEngine::Pooling::ObjectPoolProvider::IsRegistered(Wrapper::StaticType().hash))
        CobbalEngine::Pooling::ObjectPoolProvider::RegisterObjectPool<Wrapper>(&Pool::Create);
}

void RegisterViewPools() {
    Register<PooledObjectGeneric, ObjectGenericPool>();
    Register<PooledProjectile, ProjectilePool>();
    Register<PooledPlayer, PlayerPool>();
    Register<PooledCardPlayedVisual, CardPlayedVisualPool>();
    Register<PooledLocationMarker, LocationMarkerPool>();
    Register<PooledActionRangeDraw, ActionRangeDrawPool>();
    Register<PooledExplosion, ExplosionPool>();
    Register<PooledShotFeedback, ShotFeedbackPool>();
    Register<View::PooledFootstep, View::FootstepPool>();
}

}  // namespace ProjectVantor::Pooling

namespace ProjectVantor::View {

void PooledFootstep::OnReInitialize() {
    PooledObject::OnReInitialize();
    rt::ParticleSystem* fx = Component();
    if (!fx) return;
    fx->Stop(true);
    fx->Clear(true);
    fx->Play(true);
    PooledObjectHandle handle = Handle();
    CobbalEngine::Core::DelayedActionPool::Add([handle]() mutable { handle.ReturnToPool(); },
                                               fx->main.duration, this);
}

}  // namespace ProjectVantor::View
