// The match views' pools as the engine's pool manager serves them: every pool class registered for its
// pooled type, a returned object view reset for its next user, a footstep that goes back by itself, the
// templates the match views give the marker and effect pools.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "Transform.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "engine/pooling/ObjectPoolProvider.h"
#include "view/actors/ActorViewTemplates.h"
#include "view/actors/MatchActorViews.h"
#include "view/actors/ViewActorsRegistration.h"
#include "view/actors/ViewPools.h"
#include "view/hud/ViewHudRegistration.h"

namespace {

using namespace ProjectVantor;
using CobbalEngine::Pooling::ObjectPoolManager;
using CobbalEngine::Pooling::ObjectPoolProvider;
using CobbalEngine::Pooling::PoolSetting;

// Runs pooled views through a whole cycle: a template goes into a PoolSetting, an
// ObjectPoolManager serves copies of it, and a test takes a copy, changes it, gives it back and
// looks at what is left. Serve sets up one pool around a template made by the test; the last test
// instead lets MatchActorViews supply the templates for five pools. Copies are taken either as
// handles through the wrapper's GetFromPool or as plain pointers through the manager. The manager
// must be registered as a service before GetFromPool is used, since that call is given no manager.
class ViewPoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        View::RegisterViewActorTypes();
        View::RegisterViewHudTypes();  // the object view's target indicator
        app = std::make_unique<rt::Application>();
        CobbalEngine::Core::DelayedActionPool::Instance();
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // A pool manager serving one pool of the template's pooled component, two copies to start with.
    ObjectPoolManager* Serve(CobbalEngine::Pooling::IPooledObject* pooled) {
        auto* setting = rt::CreateInstance<PoolSetting>();
        // The prefab is the pooled component, not its game object; its type decides which pool the
        // setting stands for.
        setting->m_prefab = pooled;
        setting->m_poolContainerName = "Views";
        setting->m_initialPoolSize = 2;
        setting->m_poolType = CobbalEngine::Pooling::PoolType::Increment;
        setting->m_incrementSize = 2;
        auto* manager = rt::CreateInstance<ObjectPoolManager>();
        // The setting is in the list before the manager is registered, so the pool is found
        // whether the manager builds its pools at registration or at the first request.
        manager->m_persistentPools.emplace_back(setting);
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IObjectPoolManager>(manager);
        return manager;
    }
    std::unique_ptr<rt::Application> app;
};

TEST_F(ViewPoolsTest, EveryPoolClassIsRegisteredForItsPooledTypeOnce) {
    View::RegisterViewActorTypes();  // again: no second registration, no error
    for (const rt::TypeInfo* type :
         {&Pooling::PooledObjectGeneric::StaticType(), &Pooling::PooledProjectile::StaticType(),
          &Pooling::PooledPlayer::StaticType(), &Pooling::PooledCardPlayedVisual::StaticType(),
          &Pooling::PooledLocationMarker::StaticType(), &Pooling::PooledActionRangeDraw::StaticType(),
          &Pooling::PooledExplosion::StaticType(), &Pooling::PooledShotFeedback::StaticType(),
          &View::PooledFootstep::StaticType()}) {
        ASSERT_TRUE(ObjectPoolProvider::IsRegistered(type->hash)) << type->fullName;
        // The pool returned here belongs to the caller, which is why the loop destroys it before
        // going on to the next type.
        CobbalEngine::Pooling::IObjectPool* pool = ObjectPoolProvider::GetPoolForType(*type);
        ASSERT_NE(pool, nullptr) << type->fullName;
        rt::Destroy(pool);
    }
    // Comparing with a std::string checks the text of the name, even if fullName is a plain
    // character pointer.
    EXPECT_EQ(View::PooledFootstep::StaticType().fullName, std::string("ProjectVantor.View.PooledFootstep"));
    EXPECT_EQ(Pooling::ProjectilePool::StaticType().fullName,
              std::string("ProjectVantor.Pooling.ProjectilePool"));
}

TEST_F(ViewPoolsTest, AReturnedObjectViewIsResetAndItsOldHandleGoesStale) {
    rt::GameObject* view = View::BuildObjectView(false);
    auto* pooled = view->AddComponent<Pooling::PooledObjectGeneric>();
    ObjectPoolManager* manager = Serve(pooled);
    auto handle = Pooling::PooledObjectGeneric::GetFromPool();
    ASSERT_TRUE(handle);
    // Kept as a plain pointer because the handle stops giving access once the copy is returned,
    // while the copy itself lives on in the pool and is inspected below.
    View::ObjectGeneric* generic = handle.component();
    ASSERT_NE(generic, nullptr);
    EXPECT_TRUE(handle.gameObject()->IsActiveSelf());
    // The name and position are changed so that the checks after the return can tell a real reset
    // from values that were never touched.
    handle.gameObject()->SetName("Turret #7");
    handle.transform()->SetPosition({3, 4, 0});
    handle.ReturnToPool();
    EXPECT_FALSE(handle);  // the copy's next user is out of its reach
    EXPECT_EQ(generic->GetGameObject()->GetName(), "ObjectGeneric");
    EXPECT_FALSE(generic->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(generic->GetTransform()->GetPosition(), rt::Vector3(0, 0, 0));
    EXPECT_EQ(generic->GetObjectConfig(), nullptr);
    auto* pool = manager->GetPool(Pooling::PooledObjectGeneric::StaticType().hash);
    ASSERT_NE(pool, nullptr);
    // The cast shows that the provider made the pool class written for this view, not just some
    // pool that accepts its hash.
    EXPECT_NE(dynamic_cast<Pooling::ObjectGenericPool*>(pool), nullptr);
}

TEST_F(ViewPoolsTest, AFootstepRestartsWhenTakenAndGoesBackOnceItsCyclePlayed) {
    auto* footstep = rt::GameObject::Create("Footstep");
    auto* fx = footstep->AddComponent<rt::ParticleSystem>();
    // The length of one cycle decides when the copy goes back: it must still be out at 0.4 s and
    // be home by 0.6 s. The margin of 0.1 s on both sides keeps rounding in the 0.02 s steps from
    // mattering.
    fx->main.duration = 0.5f;
    auto* pooled = footstep->AddComponent<View::PooledFootstep>();
    ObjectPoolManager* manager = Serve(pooled);
    auto* pool = dynamic_cast<View::FootstepPool*>(manager->GetPool(View::PooledFootstep::StaticType().hash));
    ASSERT_NE(pool, nullptr);
    auto handle = View::PooledFootstep::GetFromPool();
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle.component()->IsPlaying());
    EXPECT_EQ(pool->ActiveCount(), 1);
    for (int i = 0; i < 20; ++i) app->Step(0.02f);  // 0.4 s
    EXPECT_TRUE(handle);
    for (int i = 0; i < 10; ++i) app->Step(0.02f);  // past 0.5 s
    // Nothing in the test returned the copy, so a stale handle and an active count of 0 mean that
    // it went back by itself.
    EXPECT_FALSE(handle);
    EXPECT_EQ(pool->ActiveCount(), 0);
}

// The match views give every marker and effect pool setting its template; the pool's copies are bound to
// their own parts, and a copy given back is the one handed out next, the pool staying at its size.
TEST_F(ViewPoolsTest, TheMatchViewsTemplatesServeMarkerAndEffectPoolsWithCopiesOfTheirOwn) {
    using Member = rt::Ref<PoolSetting> View::MatchActorViews::*;
    // One row per pool. The pointer to member lets the same loops fill and read a different
    // setting of MatchActorViews for each row, and the wrapper's hash is the key under which the
    // manager finds the pool.
    struct Case {
        const char* label;
        Member setting;
        const rt::TypeInfo* wrapper;
        // The component the pool serves and a part it references (itself when it has none).
        std::function<rt::Component*(rt::GameObject&)> part;
        bool showsWhenTaken;
    };
    const Case cases[] = {
        {"location marker", &View::MatchActorViews::m_locationMarkerPool,
         &Pooling::PooledLocationMarker::StaticType(),
         [](rt::GameObject& go) -> rt::Component* {
             auto* marker = go.GetComponent<View::LocationMarker>();
             // A missing marker or an unbound reference both come out as null, which the ASSERT_NE
             // on the part reports under the row's label.
             return marker ? marker->_background.Get() : nullptr;
         },
         true},
        {"card-played visual", &View::MatchActorViews::m_cardPlayedVisualPool,
         &Pooling::PooledCardPlayedVisual::StaticType(),
         [](rt::GameObject& go) -> rt::Component* {
             auto* visual = go.GetComponent<View::CardPlayedVisual>();
             return visual ? visual->_fillTimer.Get() : nullptr;
         },
         true},
        // An action range hides itself when it first wakes, until something draws it.
        {"action range", &View::MatchActorViews::m_actionRangeDrawPool,
         &Pooling::PooledActionRangeDraw::StaticType(),
         [](rt::GameObject& go) -> rt::Component* {
             auto* range = go.GetComponent<View::ActionRangeDraw>();
             return range ? range->lineRenderer.Get() : nullptr;
         },
         false},
        {"explosion", &View::MatchActorViews::m_explosionPool, &Pooling::PooledExplosion::StaticType(),
         [](rt::GameObject& go) -> rt::Component* { return go.GetComponent<View::Explosion>(); }, true},
        {"shot feedback", &View::MatchActorViews::m_shotFeedbackPool,
         &Pooling::PooledShotFeedback::StaticType(),
         [](rt::GameObject& go) -> rt::Component* {
             // A renderer without a sprite counts as missing, so the template has to bring its
             // picture along and not just the component.
             auto* sprite = go.GetComponent<rt::SpriteRenderer>();
             return sprite && sprite->GetSprite() ? sprite : nullptr;
         },
         true},
    };
    auto* holder = rt::GameObject::Create("Match views");
    // The holder is inactive while the component is added, so Awake waits until all five settings
    // are assigned.
    holder->SetActive(false);
    auto* views = holder->AddComponent<View::MatchActorViews>();
    auto* manager = rt::CreateInstance<ObjectPoolManager>();
    for (const Case& c : cases) {
        auto* setting = rt::CreateInstance<PoolSetting>();
        setting->m_initialPoolSize = 2;
        setting->m_poolType = CobbalEngine::Pooling::PoolType::Increment;
        setting->m_incrementSize = 2;
        // The views and the manager share this one setting object, so the template that Awake
        // writes into it is the one the manager serves. Its prefab is left unset here for that
        // reason.
        views->*c.setting = setting;
        manager->m_persistentPools.emplace_back(setting);
    }
    holder->SetActive(true);  // Awake gives each setting its template
    // Registered only after Awake has run, so the manager cannot meet a setting that still has no
    // prefab.
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IObjectPoolManager>(
        manager);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CobbalEngine::Pooling::IPooledObject* prefab = (views->*c.setting)->m_prefab.Get();
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->GetType().hash, c.wrapper->hash);
        ASSERT_NE(manager->GetPool(c.wrapper->hash), nullptr);
        CobbalEngine::Pooling::IPooledObject* first = manager->TakeFromPool(c.wrapper->hash);
        ASSERT_NE(first, nullptr);
        rt::GameObject* copy = first->GetGameObject();
        // Handing out the template itself would let one user's changes leak into later copies.
        ASSERT_NE(copy, prefab->GetGameObject());
        rt::Component* part = c.part(*copy);
        ASSERT_NE(part, nullptr);
        // A reference still pointing into the template would fail here. For the explosion and the
        // shot feedback the part sits on the copy itself, so the check relies on IsChildOf
        // counting a transform as its own child.
        EXPECT_TRUE(part->GetTransform()->IsChildOf(copy->GetTransform()));  // not the template's
        EXPECT_EQ(copy->IsActiveSelf(), c.showsWhenTaken);
        copy->GetTransform()->SetPosition({3, 4, 0});
        first->ReturnToPool();
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform()->GetPosition(), rt::Vector3(0, 0, 0));
        // A second copy lies idle in the pool all the while, so getting the first one back each
        // time shows that the last returned is the next taken, not that the copies go round in
        // turn.
        for (int round = 0; round < 3; ++round) {
            CobbalEngine::Pooling::IPooledObject* again = manager->TakeFromPool(c.wrapper->hash);
            ASSERT_EQ(again, first) << round;
            again->ReturnToPool();
        }
        // The returned copy's parent is the pool's container. Two children match
        // m_initialPoolSize, so four takes in a row, each followed by a return, never made the
        // pool grow.
        EXPECT_EQ(copy->GetTransform()->GetParent()->GetChildCount(), 2);  // the pool's two copies only
    }
}

}  // namespace
