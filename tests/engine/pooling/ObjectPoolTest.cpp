/*
 * Runs the object pools end to end on a small set of test types. A setting names a template, its
 * sizes and its growth mode; the manager turns settings into pools, and the pooled type's
 * GetFromPool hands out copies through handles that go stale once the copy is returned. The
 * fixture registers the types once, then gives each test a new application and clears the object
 * table afterwards. The last test covers the separate pool for plain objects, which needs none of
 * this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "SceneManager.h"
#include "Transform.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "engine/pooling/ObjectPool.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "engine/pooling/ObjectPoolProvider.h"
#include "engine/pooling/PlainObjectsPool.h"
#include "engine/pooling/PooledObject.h"
#include "engine/pooling/ScenePools.h"

namespace CobbalEngine::Pooling {

// The view its users want, the pooled component beside it on the template, and the pool: one kind of copy.
class TestView : public rt::MonoBehaviour {
    RT_OBJECT(TestView, rt::MonoBehaviour, "Tests.Pooling.TestView")
};
RT_OBJECT_JSON(TestView)
class TestPooled : public PooledObject<TestPooled, TestView> {
    RT_OBJECT(TestPooled, IPooledObject, "Tests.Pooling.TestPooled")
};
RT_OBJECT_JSON(TestPooled)
class TestPool : public ObjectPool<TestPool, TestPooled, TestView> {
    RT_OBJECT(TestPool, IObjectPool, "Tests.Pooling.TestPool")
};
RT_OBJECT_JSON(TestPool)
// A second kind, for scene pools and wrong-pool returns.
class OtherPooled : public PooledObject<OtherPooled, TestView> {
    RT_OBJECT(OtherPooled, IPooledObject, "Tests.Pooling.OtherPooled")
};
RT_OBJECT_JSON(OtherPooled)
class OtherPool : public ObjectPool<OtherPool, OtherPooled, TestView> {
    RT_OBJECT(OtherPool, IObjectPool, "Tests.Pooling.OtherPool")
};
RT_OBJECT_JSON(OtherPool)

namespace {

// Settings and managers are built by the helpers below. Tests that need no special setup call
// PersistentPool, which chains them: template and setting, then manager, then lookup of the
// finished pool.
class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::RegisterEngineCoreTypes();
        // The initialiser of a function-local static runs once per process, so types and pool
        // factories are registered a single time although SetUp runs before each test.
        static bool once = [] {
            for (auto* t : {&TestView::StaticType(), &TestPooled::StaticType(), &TestPool::StaticType(),
                            &OtherPooled::StaticType(), &OtherPool::StaticType()})
                rt::TypeRegistry::Register(*t);
            // Ties the pooled component type to the function that creates its pool, so a setting
            // needs to name only the template and not the pool class.
            ObjectPoolProvider::RegisterObjectPool<TestPooled>(&TestPool::Create);
            ObjectPoolProvider::RegisterObjectPool<OtherPooled>(&OtherPool::Create);
            return true;
        }();
        (void)once;
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application is destroyed while the objects still exist; the table is emptied after
        // it, so objects of one test do not reach the next.
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }

    // Builds a template object carrying the view and the pooled component, then a setting that
    // points to it. Names come from the type, so TestPooled gets a container called "TestPooleds".
    template <class Pooled>
    static PoolSetting* Setting(PoolType type, int initial, int increment = 0, int multiply = 0) {
        auto* go = rt::GameObject::Create(std::string(Pooled::StaticType().name) + "Template");
        go->AddComponent<TestView>();
        auto* pooled = go->AddComponent<Pooled>();
        auto* setting = rt::CreateInstance<PoolSetting>();
        setting->SetName(std::string(Pooled::StaticType().name) + "Setting");
        setting->m_prefab = pooled;
        setting->m_poolContainerName = std::string(Pooled::StaticType().name) + "s";
        setting->m_initialPoolSize = initial;
        setting->m_poolType = type;
        setting->m_incrementSize = increment;
        setting->m_multiplyBy = multiply;
        return setting;
    }
    // The settings are added before the manager is registered as the service, and callers look up
    // their pools as soon as this returns.
    static ObjectPoolManager* StartManager(std::vector<PoolSetting*> persistent) {
        auto* manager = rt::CreateInstance<ObjectPoolManager>();
        for (auto* s : persistent) manager->m_persistentPools.emplace_back(s);
        Core::ServicesManager::Instance()->RegisterService<Core::IObjectPoolManager>(manager);
        return manager;
    }
    static TestPool* PoolIn(ObjectPoolManager* manager) {
        // Pools are found by the hash of the pooled component's type, not of the pool's own type.
        // The cast gives null when no pool is found.
        return dynamic_cast<TestPool*>(manager->GetPool(TestPooled::StaticType().hash));
    }
    TestPool* PersistentPool(PoolType type, int initial, int increment = 0, int multiply = 0) {
        return PoolIn(StartManager({Setting<TestPooled>(type, initial, increment, multiply)}));
    }

    std::unique_ptr<rt::Application> app_;
};

TEST_F(ObjectPoolTest, APersistentPoolStartsWithDeactivatedCopiesUnderItsContainer) {
    TestPool* pool = PersistentPool(PoolType::FixedSize, 3);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PoolSize(), 3);
    EXPECT_EQ(pool->ActiveCount(), 0);
    // The template is deactivated as well, so it does not take part in the scene beside its
    // copies.
    EXPECT_FALSE(pool->Prefab()->GetGameObject()->IsActiveSelf());
    ASSERT_NE(pool->PoolContainer(), nullptr);
    EXPECT_EQ(pool->PoolContainer()->GetGameObject()->GetName(), "TestPooleds");
    // A persistent pool keeps its container in the persistent scene, apart from scenes that come
    // and go.
    EXPECT_EQ(pool->PoolContainer()->GetGameObject()->GetScene(), rt::SceneManager::GetPersistentScene());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pool->At(i)->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(pool->At(i)->GetTransform()->GetParent(), pool->PoolContainer());
        EXPECT_NE(pool->At(i)->Component(), nullptr);
    }
}

TEST_F(ObjectPoolTest, GrowthModes) {
    struct Case {
        const char* name;
        PoolType type;
        int initial, increment, multiply, requests, expectedSize;
    };
    // Growth happens when a request finds all copies in use. Request 3 turns 2 into 2 + 3 = 5;
    // request 5 turns 4 into 4 * 2 = 8; multiplying 1 by 3 grows twice, to 3 at request 2 and to 9
    // at request 4.
    const Case cases[] = {
        {"increment 2 by 3", PoolType::Increment, 2, 3, 0, 3, 5},
        {"multiply 4 by 2", PoolType::Multiply, 4, 0, 2, 5, 8},
        {"multiply again", PoolType::Multiply, 1, 0, 3, 4, 9},
    };
    for (const auto& c : cases) {
        // Each round registers a new manager, and GetFromPool has to use the newest one: the
        // counts below are read from this round's pool.
        TestPool* pool = PersistentPool(c.type, c.initial, c.increment, c.multiply);
        TestPooled* last = nullptr;
        // The handle is dropped at once, yet the copy stays in use, as ActiveCount shows below.
        // Copies go back through ReturnToPool, not when a handle goes out of scope.
        for (int i = 0; i < c.requests; ++i) last = TestPooled::GetFromPool().pooledObject();
        EXPECT_EQ(pool->PoolSize(), c.expectedSize) << c.name;
        EXPECT_EQ(pool->ActiveCount(), c.requests) << c.name;
        EXPECT_EQ(last, pool->At(c.requests - 1)) << c.name;  // the first new copy is handed out
        EXPECT_TRUE(last->GetGameObject()->IsActiveSelf()) << c.name;
    }
}

TEST_F(ObjectPoolTest, AFullPoolThatCannotGrowIsAProgrammingError) {
    struct Case {
        const char* name;
        PoolType type;
        int increment, multiply;
    };
    // A fixed pool ignores its growth values, here 5 and 5. The other two rows may grow but gain
    // nothing: 2 + 0 and 2 * 1 are both still 2.
    const Case cases[] = {
        {"fixed size", PoolType::FixedSize, 5, 5},
        {"increment 0", PoolType::Increment, 0, 0},
        {"multiply by 1", PoolType::Multiply, 0, 1},
    };
    for (const auto& c : cases) {
        TestPool* pool = PersistentPool(c.type, 2, c.increment, c.multiply);
        pool->GetObjectFromPool();
        pool->GetObjectFromPool();
        // Caught by hand because the exact message is compared as well as the exception type.
        try {
            pool->GetObjectFromPool();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::overflow_error& e) {
            EXPECT_STREQ(e.what(),
                         "Every object in the pool is already active and the pool has a fixed size. Consider "
                         "increasing the size of the pool.")
                << c.name;
        }
        // The failed request must leave the pool at its old size.
        EXPECT_EQ(pool->PoolSize(), 2) << c.name;
    }
}

TEST_F(ObjectPoolTest, AReturnedCopySwapsWithTheLastCopyInUse) {
    TestPool* pool = PersistentPool(PoolType::FixedSize, 3);
    auto first = TestPooled::GetFromPool();
    auto second = TestPooled::GetFromPool();
    auto third = TestPooled::GetFromPool();
    // Taken before the return, so that the copy can still be reached once its handle has gone
    // stale.
    TestPooled* firstCopy = first.pooledObject();
    first.transform()->SetPosition({4, 5, 6});
    first.ReturnToPool();
    EXPECT_EQ(pool->ActiveCount(), 2);
    // Copies in use fill the front of the list. Returning slot 0 of [first, second, third] swaps
    // it with slot 2, the last in use, giving [third, second, first] with a count of 2. Slot order
    // is therefore not the order of the requests.
    EXPECT_EQ(pool->At(0), third.pooledObject());
    EXPECT_EQ(pool->At(1), second.pooledObject());
    EXPECT_EQ(pool->At(2), firstCopy);
    EXPECT_FALSE(firstCopy->GetGameObject()->IsActiveSelf());
    // The position set above is reset on return, so the next user does not inherit it.
    EXPECT_EQ(firstCopy->GetTransform()->GetPosition(), rt::Vector3(0, 0, 0));
    EXPECT_EQ(firstCopy->GetTransform()->GetParent(), pool->PoolContainer());

    // A second return of the same copy finds it outside the part in use: nothing happens.
    firstCopy->ReturnToPool();
    EXPECT_EQ(pool->ActiveCount(), 2);
}

TEST_F(ObjectPoolTest, AStaleHandleNeverTouchesTheCopysNextUser) {
    // With a single copy, the second request is bound to reuse the one just returned.
    TestPool* pool = PersistentPool(PoolType::FixedSize, 1);
    auto old = TestPooled::GetFromPool();
    ASSERT_TRUE(old.IsLive());
    old.ReturnToPool();
    auto current = TestPooled::GetFromPool();
    ASSERT_EQ(current.pooledObject(), pool->At(0));  // the same copy, one generation on
    // The generation is what separates the two handles: both refer to the same copy, but the older
    // number no longer matches.
    EXPECT_EQ(current.generation(), old.generation() + 1);
    EXPECT_FALSE(old.IsLive());
    EXPECT_EQ(old.transform(), nullptr);
    EXPECT_EQ(old.gameObject(), nullptr);
    EXPECT_EQ(old.component(), nullptr);
    EXPECT_EQ(old.GetComponent(), nullptr);
    // If the stale handle were obeyed here, it would take the copy away from its current user; the
    // count has to stay at 1.
    old.ReturnToPool();
    EXPECT_EQ(pool->ActiveCount(), 1);
    EXPECT_TRUE(current.gameObject()->IsActiveSelf());
    EXPECT_NE(current.component(), nullptr);

    // A destroyed copy makes its handles absent too.
    rt::DestroyImmediate(current.gameObject());
    EXPECT_FALSE(current.IsLive());
    EXPECT_EQ(current.transform(), nullptr);
}

TEST_F(ObjectPoolTest, ReturningToTheWrongPoolIsRefused) {
    // Has to exist before the refused return, so that the message is captured and can be counted.
    rt::LogCapture log;
    TestPool* pool = PersistentPool(PoolType::FixedSize, 1);
    // Created directly and not through a setting, so the manager does not know this pool.
    auto* other = dynamic_cast<OtherPool*>(OtherPool::Create());
    auto handle = TestPooled::GetFromPool();
    other->ReturnToPool(handle.pooledObject());
    EXPECT_EQ(log.Count("trying to return a pooled object to the wrong pool"), 1);
    EXPECT_EQ(pool->ActiveCount(), 1);
    // A refused return changes nothing: the copy stays in use and its handle stays valid.
    EXPECT_TRUE(handle.IsLive());
}

TEST_F(ObjectPoolTest, WithoutAPoolTheHandleIsNull) {
    EXPECT_EQ(Core::ServicesManager::Get<Core::IObjectPoolManager>(), nullptr);  // no null service
    EXPECT_FALSE(TestPooled::GetFromPool());
    // The second way to have no pool: a manager is registered, but it holds no pool for this type.
    StartManager({});
    auto handle = TestPooled::GetFromPool();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.transform(), nullptr);
    // Returning a null handle has to be harmless, so callers need not test the handle first.
    handle.ReturnToPool();
}

TEST_F(ObjectPoolTest, ScenePoolsFollowTheLoadedScenes) {
    PoolSetting* persistent = Setting<TestPooled>(PoolType::FixedSize, 1);
    ObjectPoolManager* manager = StartManager({persistent});
    rt::Scene extra = rt::SceneManager::CreateScene("Extra");
    auto* holder = rt::GameObject::Create("Pools");
    auto* scenePools = holder->AddComponent<ScenePools>();
    scenePools->m_poolSettings.emplace_back(Setting<OtherPooled>(PoolType::FixedSize, 2));
    scenePools->m_poolSettings.emplace_back(
        Setting<TestPooled>(PoolType::FixedSize, 4));  // already persistent
    // The holder must be in the scene before the event below is raised, because the event passes
    // that scene on and its pools are looked for there.
    rt::SceneManager::MoveGameObjectToScene(holder, extra);
    rt::SceneManager::SceneLoaded().Invoke(extra, rt::LoadSceneMode::Additive);

    auto* scenePool = dynamic_cast<OtherPool*>(manager->GetPool(OtherPooled::StaticType().hash));
    ASSERT_NE(scenePool, nullptr);
    EXPECT_EQ(scenePool->PoolSize(), 2);
    EXPECT_EQ(PoolIn(manager)->PoolSize(), 1);  // no second pool for the persistent type
    // One persistent pool and one scene pool, in that order; the duplicate setting added no entry.
    ASSERT_EQ(manager->m_currentPools.size(), 2u);
    EXPECT_EQ(manager->m_currentPools[1]._type, "OtherPooled");
    // A reference that tests false once the copy is destroyed, used below to show that unloading
    // destroys the copies and not just the pool's entry.
    rt::Ref<OtherPooled> copy(scenePool->At(0));

    rt::SceneManager::UnloadSceneAsync(extra);
    // Unloading is asynchronous, so the application runs a few frames before the results are
    // checked.
    for (int i = 0; i < 3; ++i) app_->Step(0.1f);
    EXPECT_EQ(manager->GetPool(OtherPooled::StaticType().hash), nullptr);
    EXPECT_FALSE(copy);
    // The persistent pool outlives the unload, although the scene also held a setting for its
    // type.
    EXPECT_NE(PoolIn(manager), nullptr);
    ASSERT_EQ(manager->m_currentPools.size(), 1u);
    EXPECT_EQ(manager->m_currentPools[0]._type, "TestPooled");
}

TEST(PlainObjectsPoolTest, ObjectsComeBackInTheOrderTheyWereStored) {
    struct Node {
        int id = 0;
    };
    // Two nodes are made up front, so the third request below finds the pool empty and gets a new
    // node instead of an error.
    PlainObjectsPool<Node> pool(2);
    EXPECT_EQ(pool.Count(), 2);
    auto a = pool.GetObject();
    auto b = pool.GetObject();
    auto c = pool.GetObject();  // empty: a new one
    a->id = 1;
    b->id = 2;
    c->id = 3;
    // StoreObject takes ownership and leaves b empty, so the address is kept here to recognise the
    // node later.
    Node* second = b.get();
    pool.StoreObject(std::move(c));
    pool.StoreObject(std::move(b));
    pool.StoreObject(nullptr);
    // Two nodes were stored; the null was ignored and must not come out later as an object.
    EXPECT_EQ(pool.Count(), 2);
    // First in, first out: c was stored before b, so id 3 comes back first. A stack would give b
    // here.
    EXPECT_EQ(pool.GetObject()->id, 3);
    EXPECT_EQ(pool.GetObject().get(), second);
}

}  // namespace
}  // namespace CobbalEngine::Pooling
