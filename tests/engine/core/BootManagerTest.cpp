/*
 * Boots a small engine instance against a temporary asset directory and checks what the boot
 * component does on its first frames. Each test creates the component, fills in its fields and
 * then steps the application; the fields have to be set before that first step. With a real
 * context manager registered, the boot hands over the starting context and any additive scenes.
 * Without one, it loads the starting scenes itself. Service failures are logged and must not stop
 * the rest of the boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "SceneManager.h"
#include "engine/core/BootManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/IContextManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/ScriptableService.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "input/Input.h"

namespace CobbalEngine::Core {

// A context manager that records the requests it gets.
class RecordingContextManager : public NullContextManager {
    RT_OBJECT(RecordingContextManager, BaseScriptableService, "Tests.RecordingContextManager")
public:
    std::vector<std::string> requests;
    // Neither override calls the base class. A request is only written down, so any scene that
    // appears in a test was not loaded from here.
    void RequestContextChange(std::string_view c) override { requests.push_back(std::string(c)); }
    void RequestContextChangeWithAdditiveScenes(std::string_view c,
                                                const std::vector<std::string>& scenes) override {
        // Joins the request into one string, for example "Contexts/Game+HudA+HudB", so a single
        // comparison covers the context, the scenes and their order.
        std::string r(c);
        for (auto& s : scenes) r += "+" + s;
        requests.push_back(r);
    }
};
RT_OBJECT_JSON(RecordingContextManager)

// Boot-listed services: one whose set-up throws, one whose resource is missing, one that works.
class IBootProbe : public virtual IService {
    VANTOR_SERVICE_INTERFACE("Tests.IBootProbe")
};
class FailingBootService : public ScriptableService<FailingBootService, IBootProbe> {
    RT_OBJECT(FailingBootService, BaseScriptableService, "Tests.FailingBootService")
public:
    // The exception leaves from inside service set-up. Its text is what the test later looks for
    // in the log.
    void OnInitialize() override { throw std::runtime_error("cannot start"); }
};
RT_OBJECT_JSON(FailingBootService)
class AbsentBootService : public ScriptableService<AbsentBootService, IBootProbe> {
    RT_OBJECT(AbsentBootService, BaseScriptableService, "Tests.AbsentBootService")
};
RT_OBJECT_JSON(AbsentBootService)
class IWorkingProbe : public virtual IService {
    // A separate interface from the two failing services, so a successful lookup by this type
    // cannot be answered by one of them.
    VANTOR_SERVICE_INTERFACE("Tests.IWorkingProbe")
};
class WorkingBootService : public ScriptableService<WorkingBootService, IWorkingProbe> {
    RT_OBJECT(WorkingBootService, BaseScriptableService, "Tests.WorkingBootService")
};
RT_OBJECT_JSON(WorkingBootService)

namespace {

namespace fs = std::filesystem;

class BootManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        // The previous root is read before it is replaced, since TearDown has to put it back for
        // later tests in the same process. The resource folder below is handled the same way.
        saved_ = rt::Paths::AssetsRoot();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        root_ = fs::temp_directory_path() / ("boot-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "resources" / "Scenes");
        // Each scene file holds one root object named after the scene: Menu.json contains an
        // object called MenuRoot.
        for (const char* name : {"Menu", "HudA", "HudB"})
            std::ofstream(root_ / "resources" / "Scenes" / (std::string(name) + ".json"))
                << R"({"roots": [{"name": ")" << name << R"(Root"}]})";
        rt::Paths::SetAssetsRoot(root_.string());
        savedFolder_ = rt::ResourceFolder::GetRoot();
        rt::ResourceFolder::SetRoot(root_ / "resources");
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, then the resources and objects it worked with. Both global
        // paths are restored before the directory is deleted, so they never point at a removed
        // folder.
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetAssetsRoot(saved_);
        rt::ResourceFolder::SetRoot(savedFolder_);
        fs::remove_all(root_);
    }
    BootManager* MakeBoot() {
        // Only attaches the component and returns it, leaving the caller free to set its fields
        // before the first Step.
        auto* go = rt::GameObject::Create("Boot");
        return go->AddComponent<BootManager>();
    }
    std::string saved_;
    fs::path savedFolder_;
    fs::path root_;
    std::unique_ptr<rt::Application> app_;
};

TEST_F(BootManagerTest, RequestsTheStartingContextFromARealContextManager) {
    auto* contexts = rt::CreateInstance<RecordingContextManager>();
    // Has to be registered before the first step, because the boot looks up its context manager
    // during that step.
    ServicesManager::Instance()->RegisterService<IContextManager>(contexts);
    auto* boot = MakeBoot();
    boot->m_startingContext = "Contexts/MainMenu";
    boot->m_startingScene = "Menu";  // ignored: a real context manager decides the scenes
    app_->Step(0.02f);
    EXPECT_EQ(contexts->requests, (std::vector<std::string>{"Contexts/MainMenu"}));
    EXPECT_FALSE(rt::SceneManager::GetSceneByName("Menu").IsValid());
    EXPECT_TRUE(ProjectVantor::Services::LoadingTimesTools::StartTime(
        ProjectVantor::Services::LoadingTimesTools::LoadingID::LAUNCH));

    // Dropping the first request leaves only the second boot's entry to compare. With additive
    // scenes set, the request arrives through the other override, with the scenes in list order.
    contexts->requests.clear();
    auto* second = MakeBoot();
    second->m_startingContext = "Contexts/Game";
    second->m_additiveScenes = {"HudA", "HudB"};
    app_->Step(0.02f);
    EXPECT_EQ(contexts->requests, (std::vector<std::string>{"Contexts/Game+HudA+HudB"}));
}

TEST_F(BootManagerTest, AFailingOrMissingServiceDoesNotStopTheRestOfTheBoot) {
    // A function-local static runs its initializer once per process, so repeating the test does
    // not register the types again.
    static bool once = [] {
        for (const rt::TypeInfo* t : {&FailingBootService::StaticType(), &AbsentBootService::StaticType(),
                                      &WorkingBootService::StaticType()})
            rt::TypeRegistry::Register(*t);
        // Two services are registered to be created directly, while the middle one is to be loaded
        // from a resource. That difference is what lets it fail for lack of a file and not in its
        // set-up.
        FailingBootService::RegisterCreate();
        AbsentBootService::RegisterLoad();  // "Services/AbsentBootService" does not exist
        WorkingBootService::RegisterCreate();
        return true;
    }();
    (void)once;
    auto* contexts = rt::CreateInstance<RecordingContextManager>();
    ServicesManager::Instance()->RegisterService<IContextManager>(contexts);
    // Multi-touch has to be on beforehand, otherwise the final check that it is off would say
    // nothing about the boot.
    ASSERT_TRUE(rt::Input::GetMultiTouchEnabled());
    auto* boot = MakeBoot();
    boot->m_startingContext = "Contexts/MainMenu";
    // The order matters: the working service comes last, so it is reached only if the throwing
    // one, the one without a resource and the unknown name have all been passed over.
    boot->m_servicesToInitialize = {{"Tests.FailingBootService"},
                                    {"Tests.AbsentBootService"},
                                    {"No.Such.Service"},
                                    {"Tests.WorkingBootService"}};
    rt::LogCapture log;
    app_->Step(0.02f);
    EXPECT_TRUE(log.HasFragment("cannot start"));
    EXPECT_TRUE(log.HasFragment("Services/AbsentBootService"));
    EXPECT_NE(dynamic_cast<WorkingBootService*>(ServicesManager::Get<IWorkingProbe>()), nullptr);
    EXPECT_EQ(contexts->requests, (std::vector<std::string>{"Contexts/MainMenu"}));
    EXPECT_FALSE(rt::Input::GetMultiTouchEnabled());
}

TEST_F(BootManagerTest, WithoutAContextManagerItLoadsTheStartingSceneAndItsAdditiveScenes) {
    auto* boot = MakeBoot();
    boot->m_startingScene = "Menu";
    boot->m_additiveScenes = {"HudA", "HudB"};
    // Eight steps are an upper bound, not an exact count. Checking after a single step would be
    // too early for the later scenes.
    for (int i = 0; i < 8; ++i) app_->Step(0.02f);  // the three loads run one after the other
    for (const char* name : {"Menu", "HudA", "HudB"})
        EXPECT_TRUE(rt::SceneManager::GetSceneByName(name).IsLoaded()) << name;
}

TEST_F(BootManagerTest, WithoutAContextManagerOrSceneNothingLoads) {
    // A context name alone is not enough here. The lookup at the end yields the null context
    // manager although the test registered none, and no scene is loaded for the request.
    MakeBoot()->m_startingContext = "Contexts/MainMenu";
    // Compared with the earlier count instead of 0, so the test makes no assumption about scenes
    // that exist at the start.
    int before = rt::SceneManager::GetSceneCount();
    for (int i = 0; i < 3; ++i) app_->Step(0.02f);
    EXPECT_EQ(rt::SceneManager::GetSceneCount(), before);
    EXPECT_NE(dynamic_cast<NullContextManager*>(ServicesManager::Get<IContextManager>()), nullptr);
}

}  // namespace
}  // namespace CobbalEngine::Core
