/*
 * Checks the singleton kinds of the engine: data-asset singletons, created on first use and driven
 * by SingletonManager, and scene singletons, which are components that exist when a scene holds
 * them. The tests follow creation, the start one frame later, and what becomes of duplicates and
 * of destroyed parents. Callbacks are recorded in SingletonCalls(), which SetUp empties. The store
 * of Global and the provider's lookup by key are covered as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "Reflection.h"
#include "Resources.h"
#include "Transform.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/Global.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/core/SingletonManager.h"
#include "engine/core/SingletonsProvider.h"

namespace CobbalEngine::Core {

std::vector<std::string>& SingletonCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class CounterSingleton : public ScriptableSingleton<CounterSingleton> {
    RT_OBJECT(CounterSingleton, BaseScriptableSingleton, "Tests.CounterSingleton")
public:
    // Counted here and kept out of the call list, so the list holds the one-time callbacks alone,
    // whatever the number of frames.
    int updates = 0;
    void OnInitialize() override {
        // The override replaces the base's version, so the base must be called for its own part of
        // the work.
        ScriptableSingleton<CounterSingleton>::OnInitialize();
        SingletonCalls().push_back("OnInitialize");
    }
    void OnRegister() override { SingletonCalls().push_back("OnRegister"); }
    void OnStart() override { SingletonCalls().push_back("OnStart"); }
    void OnUpdate(float, float) override { ++updates; }
};
RT_OBJECT_JSON(CounterSingleton)

class ListedSingleton : public ScriptableSingleton<ListedSingleton> {
    // No test asks for its instance before the scene manager that lists it wakes, so its existence
    // shows that the manager created it.
    RT_OBJECT(ListedSingleton, BaseScriptableSingleton, "Tests.ListedSingleton")
};
RT_OBJECT_JSON(ListedSingleton)

class SceneSingleton : public MonoSingleton<SceneSingleton> {
    RT_OBJECT(SceneSingleton, NamedMonoBehaviour, "Tests.SceneSingleton")
public:
    // A public copy of the base's _isDuplicate, for the tests to read.
    bool sawDuplicate = false;

protected:
    void Awake() override {
        MonoSingleton<SceneSingleton>::Awake();
        // Must follow the base's Awake, which is where the flag gets decided.
        sawDuplicate = _isDuplicate;
    }
};
RT_OBJECT_JSON(SceneSingleton)

namespace {

class SingletonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        // Has to run once per process: a second RegisterResolveInstance for the same type throws,
        // as the last test shows.
        static bool once = [] {
            rt::TypeRegistry::Register(CounterSingleton::StaticType());
            rt::TypeRegistry::Register(ListedSingleton::StaticType());
            rt::TypeRegistry::Register(SceneSingleton::StaticType());
            CounterSingleton::RegisterResolveInstance();
            ListedSingleton::RegisterResolveInstance();
            return true;
        }();
        (void)once;
        SingletonCalls().clear();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(SingletonsTest, DataAssetSingletonIsCreatedRegisteredAndStartedNextFrame) {
    // HasInstance looks without creating; Instance, on the next line, creates.
    EXPECT_FALSE(CounterSingleton::HasInstance());
    auto* s = CounterSingleton::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SingletonCalls(), (std::vector<std::string>{"OnInitialize", "OnRegister"}));
    EXPECT_EQ(CounterSingleton::Instance(), s);
    app_->Step(0.02f);
    EXPECT_EQ(SingletonCalls(), (std::vector<std::string>{"OnInitialize", "OnRegister", "OnStart"}));
    // OnStart and the first OnUpdate fall in the same frame, so one Step gives one update.
    EXPECT_EQ(s->updates, 1);
    ASSERT_NE(SingletonManager::Instance(), nullptr);
    // The manager sits at the top of the hierarchy, so no parent can take it along when it is
    // destroyed.
    EXPECT_EQ(SingletonManager::Instance()->GetTransform()->GetParent(), nullptr);
}

TEST_F(SingletonsTest, ASceneManagerListingASingletonDestroysItselfButCreatesIt) {
    auto* persistent = SingletonManager::Instance();
    auto* go = rt::GameObject::Create("SceneSingletons");
    // Inactive while the list is filled, so that Awake finds the entry when the object is switched
    // on below.
    go->SetActive(false);
    auto* local = go->AddComponent<SingletonManager>();
    local->m_scriptableSingletons.emplace_back(rt::CreateInstance<ListedSingleton>());
    rt::Ref<SingletonManager> localRef(local);
    go->SetActive(true);
    app_->Step(0.02f);
    EXPECT_FALSE(localRef);
    EXPECT_TRUE(ListedSingleton::HasInstance());
    // The surviving manager must hold the very instance that the accessor returns; otherwise the
    // singleton would be lost with the scene's manager.
    const auto& held = persistent->m_scriptableSingletons;
    EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                            [](auto& r) { return r.Get() == ListedSingleton::Instance(); }));
}

TEST_F(SingletonsTest, FirstSceneSingletonWinsAndTheDuplicateGoes) {
    auto* a = rt::GameObject::Create("A")->AddComponent<SceneSingleton>();
    auto* bObject = rt::GameObject::Create("B");
    auto* b = bObject->AddComponent<SceneSingleton>();
    rt::Ref<rt::GameObject> bRef(bObject);
    // Both flags can be read without a Step, because Awake runs inside AddComponent on an active
    // object.
    EXPECT_FALSE(a->sawDuplicate);
    EXPECT_TRUE(b->sawDuplicate);
    app_->Step(0.02f);
    // The whole object of the duplicate goes, not just its component.
    EXPECT_FALSE(bRef);
    EXPECT_EQ(SceneSingleton::Instance(), a);
}

TEST_F(SingletonsTest, NestedSceneSingletonGoesWithItsParent) {
    auto* parent = rt::GameObject::Create("Parent");
    auto* child = rt::GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    auto* s = child->AddComponent<SceneSingleton>();
    // Being a child is no obstacle to becoming the instance, but the singleton then shares its
    // parent's fate.
    EXPECT_EQ(SceneSingleton::Instance(), s);
    rt::Destroy(parent);
    app_->Step(0.02f);
    // A data-asset singleton would be created by this call. A scene singleton gives null, so
    // callers must check.
    EXPECT_EQ(SceneSingleton::Instance(), nullptr);  // not lazily created
}

TEST_F(SingletonsTest, GlobalValues) {
    // Starts from an empty store, so values set elsewhere cannot answer the lookups of unset keys,
    // which give 0 and an empty string.
    Global::Clear();
    EXPECT_EQ(Global::GetValue("never"), 0);
    EXPECT_EQ(Global::GetString("never"), "");
    Global::SetValue("TUTORIAL", 1);
    Global::SetValue("TUTORIAL", 4);
    // The second write replaces the first: 4, not 1 and not a sum of 5.
    EXPECT_EQ(Global::GetValue("TUTORIAL"), 4);
    Global::SetString("name", "x");
    EXPECT_EQ(Global::GetString("name"), "x");
}

TEST_F(SingletonsTest, ProviderRefusesASecondAccessorAndIgnoresUnknownKeys) {
    // SetUp has already registered this type, so the call here is the second one.
    EXPECT_THROW(CounterSingleton::RegisterResolveInstance(), std::invalid_argument);
    // An unknown key must pass without an exception; the known key after it still creates its
    // singleton.
    SingletonsProvider::ForceResolveInstance("Tests.NoSuchSingleton");
    SingletonsProvider::ForceResolveInstance(CounterSingleton::StaticType().hash);
    EXPECT_TRUE(CounterSingleton::HasInstance());
}

}  // namespace
}  // namespace CobbalEngine::Core
