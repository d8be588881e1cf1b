// MatchActorViews: the game scene's pools of hero, object and projectile views and of objective markers and
// card-played markers, handed to the match controller as its view pools. It also holds the match's
// objective-capture count, shared by the views of this set only. On Start it joins the controller's view set,
// keeping the members other views registered.
// The views come from the engine's pools named by the pool settings (heroes, objects, projectiles, objective
// markers, card-played markers, footsteps; action ranges, explosions and shot feedbacks are only served): on
// Awake each setting without a template gets one built here, kept inactive under this object, so the pool
// manager makes the scene's pools when the scene has loaded. Without a pool manager serving them, the views
// are built here.
#pragma once

#include <memory>

#include "MonoBehaviour.h"
#include "engine/pooling/PoolSetting.h"
#include "match/controller/MatchViews.h"
#include "view/actors/ActorView.h"
#include "view/actors/AnimationController.h"
#include "view/hud/LocationMarker.h"

namespace ProjectVantor::View {

class MatchActorViews final : public rt::MonoBehaviour, public Match::IMatchViewPools {
    RT_OBJECT(MatchActorViews, rt::MonoBehaviour, "ProjectVantor.Pooling.MatchActorViews")
public:
    int m_initialObjectViews = 16, m_initialProjectileViews = 16, m_initialHeroViews = 2;
    int m_initialLocationMarkers = 8;
    int m_initialFootsteps = 4;
    rt::Ref<rt::GameObject> m_footstepTemplate;  // a particle effect; a plain particle system when unset
    // The hero view's own parts (skeleton renderers, material swap, range drawings); the rest is made.
    rt::Ref<rt::GameObject> m_heroViewTemplate;
    rt::Ref<CobbalEngine::Pooling::PoolSetting> m_objectViewPool, m_projectileViewPool, m_heroViewPool;
    rt::Ref<CobbalEngine::Pooling::PoolSetting> m_footstepPool;
    rt::Ref<CobbalEngine::Pooling::PoolSetting> m_locationMarkerPool, m_cardPlayedVisualPool;
    rt::Ref<CobbalEngine::Pooling::PoolSetting> m_actionRangeDrawPool, m_explosionPool, m_shotFeedbackPool;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_footstepTemplate", m_footstepTemplate);
        v("m_heroViewTemplate", m_heroViewTemplate);
        v("m_objectViewPool", m_objectViewPool);
        v("m_projectileViewPool", m_projectileViewPool);
        v("m_heroViewPool", m_heroViewPool);
        v("m_footstepPool", m_footstepPool);
        v("m_locationMarkerPool", m_locationMarkerPool);
        v("m_cardPlayedVisualPool", m_cardPlayedVisualPool);
        v("m_actionRangeDrawPool", m_actionRangeDrawPool);
        v("m_explosionPool", m_explosionPool);
        v("m_shotFeedbackPool", m_shotFeedbackPool);
    }

    std::shared_ptr<Match::IObjectView> GetFromPool(Messages::ObjectType kind) override;
    std::shared_ptr<Match::ILocationMarker> GetLocationMarker() override;
    std::shared_ptr<Match::ICardPlayedVisual> GetCardPlayedVisual() override;
    ActorViewPool* PoolFor(Messages::ObjectType kind);
    // Restarts a pooled footstep effect at `at`; it goes back to its pool once its cycle has played (game
    // time).
    void PlaceFootstep(rt::Vector3 at);
    size_t FreeFootsteps() const;
    const ObjectiveCaptureCount& CaptureCount() const { return _captureCount; }
    // Joins the view set of the running match controller (once one exists).
    void RegisterWithController();

    void Awake() override;
    void Start() override { RegisterWithController(); }
    void OnDestroy() override;

private:
    void EnsurePools();
    void PrepareTemplates();
    rt::GameObject* BuildFootstep() const;
    rt::GameObject* BuildHero() const;
    ObjectiveCaptureCount _captureCount;
    std::unique_ptr<ActorViewPool> _objects, _projectiles, _heroes;
    std::unique_ptr<ViewObjectPool> _markers, _cardPlayedVisuals, _footsteps;
};

}  // namespace ProjectVantor::View
