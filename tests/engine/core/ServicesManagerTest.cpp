/*
 * Checks how ServicesManager finds, replaces, starts, updates and drops services behind their
 * interfaces. The recording services append their name and the callback to one shared list,
 * Calls(), and the tests compare that list in order. SetUp writes small service assets to a
 * temporary folder and points the assets root at it, so configured services load from real files.
 * Creation and registration show at once, while starting and updating need a Step. Type
 * registration happens once per process; the list, files, application and objects are renewed for
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ScriptableService.h"
#include "engine/core/ServicesManager.h"

namespace CobbalEngine::Core {

// Interfaces and services of this test only.
class ITestWidgetService : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ITestWidgetService")
public:
    virtual std::string Kind() const = 0;
};

class ITestNoNullService : public virtual IService {
    // Has no null class and no default on purpose, so that a lookup can really come back empty.
    VANTOR_SERVICE_INTERFACE("Tests.ITestNoNullService")
};

class ITestDefaulted : public virtual IService {
    // Has no null class either; DefaultedService is registered as its default and takes that
    // place.
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ITestDefaulted")
};

// A function-local static, shared by every service in the process. SetUp empties it, and tests
// clear it again when they want to look at later calls alone.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The name is read when the callback runs, so a service that is to be recognised in the list must
// be named before it is registered. A subclass that overrides a callback without calling this one
// drops out of the list for that callback.
template <class Self, class S>
class RecordingService : public ScriptableService<Self, S> {
public:
    void OnInitialize() override { Calls().push_back(this->GetName() + ".OnInitialize"); }
    void OnRegister() override { Calls().push_back(this->GetName() + ".OnRegister"); }
    void OnStart() override { Calls().push_back(this->GetName() + ".OnStart"); }
    void OnUpdate(float, float) override { Calls().push_back(this->GetName() + ".OnUpdate"); }
    void OnUnregister() override { Calls().push_back(this->GetName() + ".OnUnregister"); }
    void OnDispose() override { Calls().push_back(this->GetName() + ".OnDispose"); }
};

class NullTestWidgetService : public ScriptableService<NullTestWidgetService, ITestWidgetService> {
    // Derives from ScriptableService directly and so records nothing. The expected call lists can
    // name the real services alone, even where a null service was installed first.
    RT_OBJECT(NullTestWidgetService, BaseScriptableService, "CobbalEngine.Core.NullTestWidgetService")
public:
    std::string Kind() const override { return "null"; }
};
RT_OBJECT_JSON(NullTestWidgetService)

class WidgetService : public RecordingService<WidgetService, ITestWidgetService> {
    RT_OBJECT(WidgetService, BaseScriptableService, "Tests.WidgetService")
public:
    std::string Kind() const override { return "real"; }
};
RT_OBJECT_JSON(WidgetService)

class OrderedA : public RecordingService<OrderedA, ITestWidgetService> {
    // A second implementation of the widget interface, needed to see one real service replace
    // another.
    RT_OBJECT(OrderedA, BaseScriptableService, "Tests.OrderedA")
public:
    std::string Kind() const override { return "A"; }
};
RT_OBJECT_JSON(OrderedA)

class DefaultedService : public RecordingService<DefaultedService, ITestDefaulted> {
    RT_OBJECT(DefaultedService, BaseScriptableService, "Tests.DefaultedService")
};
RT_OBJECT_JSON(DefaultedService)

// Three services with their own interfaces, for ordering.
#define ORDERED_SERVICE(Name)                                  \
    class I##Name : public virtual IService {                  \
        VANTOR_SERVICE_INTERFACE("Tests.I" #Name)              \
    };                                                         \
    class Name : public RecordingService<Name, I##Name> {      \
        RT_OBJECT(Name, BaseScriptableService, "Tests." #Name) \
    };                                                         \
    RT_OBJECT_JSON(Name)
ORDERED_SERVICE(First)
ORDERED_SERVICE(Second)
ORDERED_SERVICE(Third)
ORDERED_SERVICE(Missing)

class IThrowing : public virtual IService {
    VANTOR_SERVICE_INTERFACE("Tests.IThrowing")
};
class Throwing : public RecordingService<Throwing, IThrowing> {
    RT_OBJECT(Throwing, BaseScriptableService, "Tests.Throwing")
public:
    // Replaces the recording version, so this service does not show up among the .OnUpdate calls;
    // its trace is the logged exception text.
    void OnUpdate(float, float) override { throw std::runtime_error("boom"); }
};
RT_OBJECT_JSON(Throwing)

namespace {

namespace fs = std::filesystem;

class ServicesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        // SetUp runs before each test, but these registrations are kept for the whole process. The
        // initializer of a static local runs once, which keeps them from being repeated.
        static bool once = [] {
            for (const rt::TypeInfo* t :
                 {&NullTestWidgetService::StaticType(), &WidgetService::StaticType(), &OrderedA::StaticType(),
                  &DefaultedService::StaticType(), &First::StaticType(), &Second::StaticType(),
                  &Third::StaticType(), &Missing::StaticType(), &Throwing::StaticType()})
                rt::TypeRegistry::Register(*t);
            // Chooses how a service comes into being: RegisterCreate for one built from its type,
            // RegisterLoad for one read from a resource under Services. OrderedA and Throwing need
            // neither, because the tests create them by hand.
            WidgetService::RegisterCreate();
            First::RegisterLoad();
            Second::RegisterLoad();
            Third::RegisterLoad();
            Missing::RegisterLoad();
            DefaultedService::RegisterCreate(/*asDefault=*/true);
            return true;
        }();
        (void)once;
        Calls().clear();
        // Kept so that TearDown can put the process-wide assets root back for other tests.
        saved_ = rt::Paths::AssetsRoot();
        // The process id keeps test processes that run side by side out of each other's folder.
        root_ = fs::temp_directory_path() / ("svc-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "resources" / "Services");
        // The three orders are distinct and include a negative one. Missing gets no file, which
        // makes its load fail.
        Write("First", 5);
        Write("Second", 0);
        Write("Third", -3);
        rt::Paths::SetAssetsRoot(root_.string());
        app_ = std::make_unique<rt::Application>();
    }
    // The application and everything loaded or created go before the root is restored and the
    // files are deleted.
    void TearDown() override {
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    // Write("First", 5) produces {"$type": "Tests.First", "m_executionOrder": 5}. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before anything
    // loads it.
    void Write(const std::string& name, int order) {
        std::ofstream(root_ / "resources" / "Services" / (name + ".json"))
            << R"({"$type": "Tests.)" << name << R"(", "m_executionOrder": )" << order << "}";
    }
    // A container whose configured list names these service assets (the first asset of Missing has no file).
    ServicesManager* MakeConfiguredManager(const std::vector<BaseScriptableService*>& assets) {
        auto* go = rt::GameObject::Create("ServicesManager");
        // Kept inactive until the list is filled: the manager reads its list when it wakes, and on
        // an active object that would happen inside AddComponent, with the list still empty.
        go->SetActive(false);
        auto* manager = go->AddComponent<ServicesManager>();
        for (auto* a : assets) manager->m_scriptableServices.emplace_back(a);
        // Wakes the manager, so the configured services have been created when this helper
        // returns.
        go->SetActive(true);
        return manager;
    }
    // Keeps the calls with this ending, in call order, and cuts the ending off:
    // "Third(Clone).OnUpdate" with ".OnUpdate" gives "Third(Clone)".
    std::vector<std::string> CallsEndingWith(const std::string& suffix) {
        std::vector<std::string> out;
        for (auto& c : Calls())
            if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(c.substr(0, c.size() - suffix.size()));
        return out;
    }

    std::string saved_;
    fs::path root_;
    std::unique_ptr<rt::Application> app_;
};

TEST_F(ServicesManagerTest, UnregisteredInterfaceGetsItsNullServiceThenARealOneReplacesIt) {
    auto* first = ServicesManager::Get<ITestWidgetService>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Kind(), "null");
    // The null service is kept after the first lookup, so repeated lookups return the same object.
    EXPECT_EQ(ServicesManager::Get<ITestWidgetService>(), first);

    // The service to create is chosen by the hash of its type. The new instance registers itself
    // and takes the place of the null service.
    ServicesProvider::Create(WidgetService::StaticType().hash);
    auto* real = ServicesManager::Get<ITestWidgetService>();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Kind(), "real");
    // No OnStart yet: it waits for a frame. The list also shows that OnInitialize comes before
    // OnRegister.
    EXPECT_EQ((std::vector<std::string>{"WidgetService(Instance).OnInitialize",
                                        "WidgetService(Instance).OnRegister"}),
              Calls());

    // A second registration disposes the first at once; the new one starts one frame later.
    Calls().clear();
    auto* replacement = rt::CreateInstance<OrderedA>();
    // Without this the recorded calls could not be told apart by the name the test expects.
    replacement->SetName("OrderedA");
    ServicesManager::Instance()->RegisterService<ITestWidgetService>(replacement);
    EXPECT_EQ(ServicesManager::Get<ITestWidgetService>()->Kind(), "A");
    EXPECT_EQ(CallsEndingWith(".OnDispose"), (std::vector<std::string>{"WidgetService(Instance)"}));
    EXPECT_TRUE(CallsEndingWith(".OnStart").empty());
    app_->Step(0.016f);
    EXPECT_EQ(CallsEndingWith(".OnStart"), (std::vector<std::string>{"OrderedA"}));
}

TEST_F(ServicesManagerTest, FallbacksForMissingServices) {
    EXPECT_EQ(ServicesManager::Get<ITestNoNullService>(), nullptr);  // no default, no null class
    // Nothing is registered for this interface, so the lookup itself creates the default service.
    auto* defaulted = ServicesManager::Get<ITestDefaulted>();
    ASSERT_NE(defaulted, nullptr);
    EXPECT_NE(dynamic_cast<DefaultedService*>(defaulted), nullptr);
    EXPECT_EQ(ServicesManager::NullServiceName("CobbalEngine.Core.IContextManager"), "NullContextManager");
    EXPECT_EQ(ServicesManager::NullServiceName("IStoreManager"), "NullStoreManager");
}

TEST_F(ServicesManagerTest, RegisteringTheRegisteredServiceAgainKeepsIt) {
    auto* widget = rt::CreateInstance<WidgetService>();
    ServicesManager::Instance()->RegisterService<ITestWidgetService>(widget);
    // Lets the first start pass, so that after the clear the list holds nothing but the effects of
    // the second registration.
    app_->Step(0.016f);
    Calls().clear();
    ServicesManager::Instance()->RegisterService<ITestWidgetService>(widget);
    // Several frames, because a start or disposal put off to a later frame would not show in the
    // first one.
    for (int frame = 0; frame < 3; ++frame) app_->Step(0.016f);
    EXPECT_EQ(ServicesManager::Get<ITestWidgetService>(), widget);
    EXPECT_TRUE(CallsEndingWith(".OnDispose").empty());
    EXPECT_TRUE(CallsEndingWith(".OnInitialize").empty()) << "not started a second time";

    // Destroyed from outside: the interface falls back to its null service, never to nothing.
    rt::DestroyImmediate(widget);
    // The manager must notice that its service is gone; widget itself may no longer be used from
    // here on.
    auto* fallback = ServicesManager::Get<ITestWidgetService>();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Kind(), "null");
}

TEST_F(ServicesManagerTest, RegisteringNullInstallsTheNullService) {
    ServicesProvider::Create(WidgetService::StaticType().hash);
    // Null acts as a removal: the current service is unregistered and the null service takes over,
    // so callers still get an object.
    ServicesManager::Instance()->RegisterService<ITestWidgetService>(nullptr);
    EXPECT_EQ(ServicesManager::Get<ITestWidgetService>()->Kind(), "null");
    EXPECT_EQ(CallsEndingWith(".OnUnregister"), (std::vector<std::string>{"WidgetService(Instance)"}));
}

TEST_F(ServicesManagerTest, ConfiguredServicesAreCreatedHighestOrderFirstAndCalledLowestFirst) {
    auto* a = rt::Resources::Load<First>("Services/First");
    auto* b = rt::Resources::Load<Second>("Services/Second");
    auto* c = rt::Resources::Load<Third>("Services/Third");
    // The type has a load registration but no file, so the manager meets a failing entry in the
    // middle of its list.
    auto* missing = rt::CreateInstance<Missing>();  // its resource does not exist
    rt::LogCapture log;
    // The list is deliberately in neither order: Second, Missing, Third, First. What follows must
    // come from m_executionOrder.
    MakeConfiguredManager({b, missing, c, a});
    // Orders 5, 0, -3: highest first. The names end in (Clone) because the manager works on copies
    // and leaves the loaded assets alone. The failed entry does not stop those after it.
    EXPECT_EQ(CallsEndingWith(".OnInitialize"),
              (std::vector<std::string>{"First(Clone)", "Second(Clone)", "Third(Clone)"}));
    EXPECT_TRUE(log.HasFragment("Services/Missing"));

    Calls().clear();
    app_->Step(0.016f);
    // The reverse of the creation order: -3, 0, 5.
    EXPECT_EQ(CallsEndingWith(".OnUpdate"),
              (std::vector<std::string>{"Third(Clone)", "Second(Clone)", "First(Clone)"}));
    EXPECT_EQ(CallsEndingWith(".OnStart").size(), 3u);
    Calls().clear();
    app_->Step(0.016f);
    // OnStart belongs to the first frame of a service and is not repeated.
    EXPECT_TRUE(CallsEndingWith(".OnStart").empty());
}

TEST_F(ServicesManagerTest, ASecondContainerDestroysItselfAndCreatesNothing) {
    // Asking for the instance first makes the persistent manager exist, so the one configured
    // below is the second.
    auto* persistent = ServicesManager::Instance();
    ASSERT_NE(persistent, nullptr);
    auto* second = MakeConfiguredManager({rt::Resources::Load<First>("Services/First")});
    rt::Ref<ServicesManager> secondRef(second);
    // Waking the second container must not create its configured First, not even for a moment.
    EXPECT_TRUE(Calls().empty());
    app_->Step(0.016f);
    // Tested after a Step because the container's destruction takes effect by the end of the next
    // frame.
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ServicesManager::Instance(), persistent);
}

TEST_F(ServicesManagerTest, UnregisteringAnUnknownInterfaceIsAnErrorThatChangesNothing) {
    rt::LogCapture log;
    EXPECT_FALSE(ServicesManager::Instance()->UnregisterService<ITestWidgetService>());
    // Exactly one error, and the call above returns false; the registration made next works as
    // usual.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    ServicesProvider::Create(WidgetService::StaticType().hash);
    EXPECT_TRUE(ServicesManager::Instance()->UnregisterService<ITestWidgetService>());
    // After a successful removal the lookup goes back to the null service, while the removed one
    // has been disposed, not just detached.
    EXPECT_EQ(ServicesManager::Get<ITestWidgetService>()->Kind(), "null");
    EXPECT_EQ(CallsEndingWith(".OnDispose"), (std::vector<std::string>{"WidgetService(Instance)"}));
}

TEST_F(ServicesManagerTest, AnExceptionInOneServiceDoesNotStopTheOthers) {
    auto* a = rt::Resources::Load<First>("Services/First");
    auto* c = rt::Resources::Load<Third>("Services/Third");
    MakeConfiguredManager({a, c});
    auto* thrower = rt::CreateInstance<Throwing>();
    thrower->m_executionOrder = 1;  // called between Third (-3) and First (5)
    ServicesManager::Instance()->RegisterService<IThrowing>(thrower);
    rt::LogCapture log;
    app_->Step(0.016f);
    // First is updated after the throwing service, so its presence shows that the exception was
    // caught around the single call and not around the whole pass.
    EXPECT_EQ(CallsEndingWith(".OnUpdate"), (std::vector<std::string>{"Third(Clone)", "First(Clone)"}));
    EXPECT_TRUE(log.HasFragment("boom"));
}

}  // namespace
}  // namespace CobbalEngine::Core
