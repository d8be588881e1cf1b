/*
 * Hands out the views of a match from pools, preferring the engine's pool manager and falling back
 * to pools owned here. Awake first gives each pool setting without a prefab a built template, then
 * creates the local pools. The getters and PlaceFootstep call EnsurePools again, so they also work
 * before Awake. Object, projectile and hero pools carry the engine lookup as their source, while
 * markers, card visuals and footsteps ask the engine at the call itself. RegisterWithController
 * offers this component to the running match, and OnDestroy withdraws it before dropping pools.
 */
#include "view/actors/MatchActorViews.h"

#include "Transform.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/ServicesManager.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "match/controller/RunningMatch.h"
#include "rendering/LineRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "view/actors/ActorViewTemplates.h"
#include "view/actors/TemplateMarkers.h"
#include "view/actors/ViewPools.h"
#include "view/input/ActionRangeDraw.h"
#include "view/level/CardPlayedVisual.h"

namespace ProjectVantor::View {

namespace {

// The template of a pool setting that names none (a scene without the shipped documents): the built view
// carrying the pooled wrapper (a copy of a document may hold it already), inactive under `parent`.
template <class Wrapper>
void GiveTemplate(CobbalEngine::Pooling::PoolSetting* setting, rt::GameObject* view, rt::Transform* parent) {
    view->SetActive(false);
    view->GetTransform()->SetParent(parent);
    Wrapper* wrapper = view->GetComponent<Wrapper>();
    setting->m_prefab = wrapper ? wrapper : view->AddComponent<Wrapper>();
}

// A copy from the engine pool of the wrapper; null without a pool manager serving it.
template <class Wrapper>
CobbalEngine::Pooling::IPooledObject* TakeFromEngine() {
    // The hash of the wrapper type is the key, so a caller has to name the same wrapper that
    // PrepareTemplates puts on the template of that pool.
    auto* manager = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IObjectPoolManager>();
    return manager ? manager->TakeFromPool(Wrapper::StaticType().hash) : nullptr;
}

template <class Wrapper>
ActorViewPool::Source EngineSource() {
    // Captures nothing and looks the manager up on each call, so a manager registered after the
    // pool was made is still found.
    return [] { return TakeFromEngine<Wrapper>(); };
}

rt::GameObject* BuildActionRangeDraw() {
    rt::GameObject* go = rt::GameObject::Create("ActionRange");
    go->SetActive(false);
    // Added first because the draw component is given a pointer to it.
    auto* line = go->AddComponent<rt::LineRenderer>();
    go->AddComponent<ActionRangeDraw>()->lineRenderer = line;
    return go;
}

rt::GameObject* BuildExplosion() {
    rt::GameObject* go = rt::GameObject::Create("Explosion");
    go->SetActive(false);
    go->AddComponent<Explosion>();
    go->AddComponent<rt::ParticleSystem>();
    return go;
}

rt::GameObject* BuildShotFeedback() {
    rt::GameObject* go = rt::GameObject::Create("ShotFeedback");
    go->SetActive(false);
    go->AddComponent<rt::SpriteRenderer>()->SetSprite(rt::Sprite::CreatePlaceholder("ShotFeedback", 32, 32));
    return go;
}

}  // namespace

void MatchActorViews::Awake() {
    PrepareTemplates();
    EnsurePools();
}

// A setting that already has a prefab keeps it, and the build call sits inside the condition, so
// nothing is built for it. A missing setting is skipped. Running this twice is harmless to the
// result, as the first run has filled the prefabs.
void MatchActorViews::PrepareTemplates() {
    rt::Transform* parent = GetTransform();
    if (m_objectViewPool && !m_objectViewPool->m_prefab)
        GiveTemplate<Pooling::PooledObjectGeneric>(m_objectViewPool.Get(), BuildObjectView(false), parent);
    if (m_projectileViewPool && !m_projectileViewPool->m_prefab)
        GiveTemplate<Pooling::PooledProjectile>(m_projectileViewPool.Get(), BuildObjectView(true), parent);
    if (m_heroViewPool && !m_heroViewPool->m_prefab)
        GiveTemplate<Pooling::PooledPlayer>(m_heroViewPool.Get(), BuildHero(), parent);
    if (m_footstepPool && !m_footstepPool->m_prefab)
        GiveTemplate<PooledFootstep>(m_footstepPool.Get(), BuildFootstep(), parent);
    if (m_locationMarkerPool && !m_locationMarkerPool->m_prefab)
        GiveTemplate<Pooling::PooledLocationMarker>(m_locationMarkerPool.Get(), BuildLocationMarker(),
                                                    parent);
    if (m_cardPlayedVisualPool && !m_cardPlayedVisualPool->m_prefab)
        GiveTemplate<Pooling::PooledCardPlayedVisual>(m_cardPlayedVisualPool.Get(), BuildCardPlayedVisual(),
                                                      parent);
    // Action range, explosion and shot feedback get a template only; EnsurePools makes no local
    // pool for these three.
    if (m_actionRangeDrawPool && !m_actionRangeDrawPool->m_prefab)
        GiveTemplate<Pooling::PooledActionRangeDraw>(m_actionRangeDrawPool.Get(), BuildActionRangeDraw(),
                                                     parent);
    if (m_explosionPool && !m_explosionPool->m_prefab)
        GiveTemplate<Pooling::PooledExplosion>(m_explosionPool.Get(), BuildExplosion(), parent);
    if (m_shotFeedbackPool && !m_shotFeedbackPool->m_prefab)
        GiveTemplate<Pooling::PooledShotFeedback>(m_shotFeedbackPool.Get(), BuildShotFeedback(), parent);
}

// Serves both as the template of the hero setting and as the factory of the local hero pool. A
// copy of the authored template has to go through BindHeroView before use; the fully built view
// does not.
rt::GameObject* MatchActorViews::BuildHero() const {
    if (!m_heroViewTemplate) return BuildHeroView();
    rt::GameObject* copy = rt::Instantiate(m_heroViewTemplate.Get());
    copy->SetActive(false);
    BindHeroView(*copy);
    return copy;
}

rt::GameObject* MatchActorViews::BuildFootstep() const {
    rt::GameObject* go =
        m_footstepTemplate ? rt::Instantiate(m_footstepTemplate.Get()) : rt::GameObject::Create("Footstep");
    // PlaceFootstep uses the particle system without a check, so a template that lacks one gets it
    // here.
    if (!go->GetComponent<rt::ParticleSystem>()) go->AddComponent<rt::ParticleSystem>();
    go->SetActive(false);
    return go;
}

namespace {
FootstepPool* EngineFootsteps() {
    // A dynamic_cast of null yields null, so a missing manager, a manager of another class and a
    // pool of another type all end the same way: callers fall back to _footsteps.
    auto* manager = dynamic_cast<CobbalEngine::Pooling::ObjectPoolManager*>(
        CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IObjectPoolManager>());
    return manager ? dynamic_cast<FootstepPool*>(manager->GetPool(PooledFootstep::StaticType().hash))
                   : nullptr;
}
}  // namespace

// Asks the same pool PlaceFootstep would use: an engine pool of 12 with 5 active gives 7. It
// creates nothing, so without an engine pool the answer is 0 until EnsurePools has run.
size_t MatchActorViews::FreeFootsteps() const {
    if (FootstepPool* pool = EngineFootsteps())
        return static_cast<size_t>(pool->PoolSize() - pool->ActiveCount());
    return _footsteps ? _footsteps->FreeCount() : 0;
}

void MatchActorViews::EnsurePools() {
    // _objects stands for the whole set: it is made first, and once it exists nothing is built
    // again.
    if (_objects) return;
    using K = Messages::ObjectType;
    // With a pool setting the engine pool makes the copies; views are built here only without its manager.
    _objects = std::make_unique<ActorViewPool>(
        K::ObjectGeneric, [] { return BuildObjectView(false); }, m_objectViewPool ? 0 : m_initialObjectViews,
        EngineSource<Pooling::PooledObjectGeneric>());
    _projectiles = std::make_unique<ActorViewPool>(
        K::Projectile, [] { return BuildObjectView(true); },
        m_projectileViewPool ? 0 : m_initialProjectileViews, EngineSource<Pooling::PooledProjectile>());
    // The factory captures this to reach the hero template, so the pool must not outlive the
    // component.
    _heroes = std::make_unique<ActorViewPool>(
        K::Player, [this] { return BuildHero(); },
        m_heroViewPool ? 0 : m_initialHeroViews,
        EngineSource<Pooling::PooledPlayer>());
    _markers = MakeLocationMarkerPool(m_locationMarkerPool ? 0 : m_initialLocationMarkers);
    _cardPlayedVisuals = MakeCardPlayedVisualPool(m_cardPlayedVisualPool ? 0 : 4);
    _footsteps = std::make_unique<ViewObjectPool>([this] { return BuildFootstep(); },
                                                  m_footstepPool ? 0 : m_initialFootsteps);
}

void MatchActorViews::PlaceFootstep(rt::Vector3 at) {
    EnsurePools();
    // The engine's footstep restarts when taken and goes back by itself once its cycle has played.
    if (FootstepPool* pool = EngineFootsteps()) {
        // When the engine pool exists but gives no footstep, none is shown; the local pool is not
        // tried.
        auto* step = dynamic_cast<PooledFootstep*>(pool->GetObjectFromPool());
        if (step) step->GetTransform()->SetPosition(at);
        return;
    }
    const ViewObjectPool::Lease lease = _footsteps->Take();
    if (!lease.object) return;
    lease.object->GetTransform()->SetPosition(at);
    auto* fx = lease.object->GetComponent<rt::ParticleSystem>();
    // A reused footstep may still hold particles from its last place, so it is stopped and cleared
    // before it plays at the new one.
    fx->Stop(true);
    fx->Clear(true);
    fx->Play(true);
    ViewObjectLease handle(*_footsteps, lease);
    // The action keeps its own copy of the handle, since the local one is gone when it runs, and
    // gives the object back after one duration of the particle system. It is mutable so that
    // Release can change that copy.
    CobbalEngine::Core::DelayedActionPool::Add([handle]() mutable { handle.Release(); }, fx->main.duration,
                                               this);
}

ActorViewPool* MatchActorViews::PoolFor(Messages::ObjectType kind) {
    EnsurePools();
    switch (kind) {
        case Messages::ObjectType::Player:
            return _heroes.get();
        case Messages::ObjectType::ObjectGeneric:
            return _objects.get();
        case Messages::ObjectType::Projectile:
            return _projectiles.get();
    }
    // Reached only by a kind outside the three cases; GetFromPool then returns a null view.
    return nullptr;
}

std::shared_ptr<Match::IObjectView> MatchActorViews::GetFromPool(Messages::ObjectType kind) {
    ActorViewPool* pool = PoolFor(kind);
    std::shared_ptr<ActorView> view = pool ? pool->Get() : nullptr;
    // Drivers handed out here share one counter. It is a member of this component, so they must
    // not use it after the component is gone.
    if (view)
        if (AnimationController* driver = view->Driver()) driver->SetCaptureCount(&_captureCount);
    return view;
}

std::shared_ptr<Match::ICardPlayedVisual> MatchActorViews::GetCardPlayedVisual() {
    EnsurePools();
    // The local card pool is made without an engine source, unlike the actor pools, so the engine
    // is asked here first. The returned object holds the lease on the pooled copy.
    if (auto* pooled = TakeFromEngine<Pooling::PooledCardPlayedVisual>())
        return std::make_shared<PooledCardPlayedVisual>(ViewObjectLease(*pooled));
    return TakeCardPlayedVisual(*_cardPlayedVisuals);
}

std::shared_ptr<Match::ILocationMarker> MatchActorViews::GetLocationMarker() {
    EnsurePools();
    if (auto* pooled = TakeFromEngine<Pooling::PooledLocationMarker>())
        return std::make_shared<PooledLocationMarker>(ViewObjectLease(*pooled));
    return TakeLocationMarker(*_markers);
}

void MatchActorViews::RegisterWithController() {
    // OnDestroy passes the same member pointer and the same this to LeaveViews; the two calls have
    // to stay a matching pair.
    Match::RunningMatch::JoinViews<Match::IMatchViewPools>(&Match::MatchViews::pools, this);
}

void MatchActorViews::OnDestroy() {
    // The controller must not keep pools that are gone.
    Match::RunningMatch::LeaveViews<Match::IMatchViewPools>(&Match::MatchViews::pools, this);
    _markers.reset();
    _cardPlayedVisuals.reset();
    _heroes.reset();
    _projectiles.reset();
    _objects.reset();
}

}  // namespace ProjectVantor::View
