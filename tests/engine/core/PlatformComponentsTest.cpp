/*
 * Exercises components that act on their game object only when a mask of platforms includes the
 * one the application runs on, plus the lookup of version data from an asset. The component tests
 * share one path: build an inactive object, set the mask and other fields, activate it, then look
 * at the effect. The running platform comes from the application, which the fixture creates anew
 * for each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Paths.h"
#include "RectTransform.h"
#include "Resources.h"
#include "engine/core/DestroyOnPlatform.h"
#include "engine/core/DisableOnPlatform.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/RepositionOnPlatform.h"
#include "engine/core/SetUINavigationOnPlatform.h"
#include "engine/core/VersionNumber.h"
#include "ui/Button.h"

namespace CobbalEngine::Core {
namespace {

namespace fs = std::filesystem;

class PlatformComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The component wakes when its object is activated, after its fields are set, as from a scene.
    template <class T>
    T* Make(int32_t mask, rt::GameObject*& object) {
        object = rt::GameObject::Create("target");
        object->SetActive(false);
        auto* component = object->AddComponent<T>();
        // The cast admits masks that combine several platforms, such as 48, which is 32 + 16.
        component->m_Platform = static_cast<Platforms>(mask);
        return component;
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(PlatformComponentsTest, ActsOnlyWhenTheMaskHoldsTheRunningPlatform) {
    EXPECT_EQ(DoOnPlatform::RunningPlatform(), Platforms::Android);
    struct Case {
        int32_t mask;
        bool acts;
    };
    // Android is bit 32 here. 48 contains it and acts, 16 is another platform, and an empty mask
    // matches nothing.
    for (const Case& c : {Case{48, true}, Case{16, false}, Case{32, true}, Case{0, false}}) {
        rt::GameObject* object = nullptr;
        Make<DisableOnPlatform>(c.mask, object);
        auto* child = rt::GameObject::Create("child");
        child->GetTransform()->SetParent(object->GetTransform());
        object->SetActive(true);
        EXPECT_EQ(object->IsActiveSelf(), !c.acts) << c.mask;
    }

    rt::GameObject* doomed = nullptr;
    Make<DestroyOnPlatform>(32, doomed);
    // The reference turns false once the object is destroyed; the plain pointer `doomed` would not
    // show that.
    rt::Ref<rt::GameObject> alive(doomed);
    doomed->SetActive(true);
    EXPECT_TRUE(alive);  // at the end of the frame
    app_->Step(0.02f);
    EXPECT_FALSE(alive);
}

TEST_F(PlatformComponentsTest, ThePlatformComesFromTheEngine) {
    // The fixture's application is taken down first, because the platform is given through the
    // options when an application is constructed.
    app_.reset();
    rt::ObjectTable::DestroyAll();
    rt::Application::Options options;
    options.platform = rt::RuntimePlatform::WindowsPlayer;
    app_ = std::make_unique<rt::Application>(std::move(options));
    EXPECT_EQ(DoOnPlatform::RunningPlatform(), Platforms::Windows);
    rt::GameObject* onAndroid = nullptr;
    rt::GameObject* onWindows = nullptr;
    // With Windows running, mask 32 leaves its object active, while mask 2, the Windows bit,
    // switches its object off.
    Make<DisableOnPlatform>(32, onAndroid);
    Make<DisableOnPlatform>(2, onWindows);
    onAndroid->SetActive(true);
    onWindows->SetActive(true);
    EXPECT_TRUE(onAndroid->IsActiveSelf());
    EXPECT_FALSE(onWindows->IsActiveSelf());
}

TEST_F(PlatformComponentsTest, RepositionMovesRectanglesByAnchorAndOthersLocally) {
    rt::GameObject* plain = nullptr;
    // The position is set while the object is still inactive, because the component reads it on
    // activation.
    Make<RepositionOnPlatform>(32, plain)->m_newPosition = {1, 2, 3};
    plain->SetActive(true);
    EXPECT_EQ(plain->GetTransform()->GetLocalPosition(), rt::Vector3(1, 2, 3));

    auto* panel = rt::GameObject::Create("panel");
    panel->SetActive(false);
    // Built by hand instead of through Make, so that the RectTransform is on the object before the
    // component. The same field then sets the anchored position, not the local one.
    auto* rect = panel->AddComponent<rt::RectTransform>();
    auto* move = panel->AddComponent<RepositionOnPlatform>();
    move->m_Platform = Platforms::Android;
    move->m_newPosition = {10, -20, 5};
    panel->SetActive(true);
    EXPECT_EQ(rect->GetAnchoredPosition3D(), rt::Vector3(10, -20, 5));
}

TEST_F(PlatformComponentsTest, NavigationNeighboursAreReplacedAndTheModeKept) {
    auto* up = rt::GameObject::Create("up")->AddComponent<rt::Button>();
    auto* old = rt::GameObject::Create("old")->AddComponent<rt::Button>();
    auto* widget = rt::GameObject::Create("widget");
    widget->SetActive(false);
    auto* button = widget->AddComponent<rt::Button>();
    rt::Navigation navigation;
    navigation.mode = rt::Navigation::Mode::Explicit;
    // All four neighbours start out as `old`, so a null afterwards proves that a direction left
    // unset in the setter is cleared, not kept.
    navigation.selectOnUp = old;
    navigation.selectOnDown = old;
    navigation.selectOnLeft = old;
    navigation.selectOnRight = old;
    button->SetNavigation(navigation);
    auto* setter = widget->AddComponent<SetUINavigationOnPlatform>();
    setter->m_Platform = Platforms::Android;
    setter->m_selectOnUp = up;
    widget->SetActive(true);
    const rt::Navigation& now = button->GetNavigation();
    EXPECT_EQ(now.mode, rt::Navigation::Mode::Explicit);
    EXPECT_EQ(now.selectOnUp.Get(), up);
    EXPECT_EQ(now.selectOnDown.Get(), nullptr);
    EXPECT_EQ(now.selectOnLeft.Get(), nullptr);
    EXPECT_EQ(now.selectOnRight.Get(), nullptr);

    rt::GameObject* bare = nullptr;
    // An object without a button: the component reports this in the log, with the object's name,
    // which Make sets to `target`.
    Make<SetUINavigationOnPlatform>(32, bare);
    rt::LogCapture log;
    bare->SetActive(true);
    EXPECT_TRUE(log.Has("[SetUINavigationOnPlatform] target has no selectable."));
}

TEST_F(PlatformComponentsTest, VersionNumberReadsItsAssetOrAnswersNothing) {
    const std::string saved = rt::Paths::AssetsRoot();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const fs::path root = fs::temp_directory_path() / ("version-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources" / "Version");
    rt::Paths::SetAssetsRoot(root.string());
    // The asset does not exist yet: the lookups give default values instead of failing.
    EXPECT_EQ(VersionNumber::Version(), "");
    EXPECT_EQ(VersionNumber::Build(), 0);
    EXPECT_EQ(VersionNumber::Date(), "");
    // The stream is a temporary, so the file is closed and fully written when this statement ends,
    // before the next read.
    std::ofstream(root / "resources" / "Version" / "VersionNumber.json")
        << R"({"$type": "CobbalEngine.Core.VersionNumber", "_versionNumber": "1.4.2", "_buildDate": "2024-03-01",
               "_buildNumber": 312})";
    // What the earlier lookups left loaded is dropped, so that the next one reads the new file.
    rt::Resources::UnloadAll();
    EXPECT_EQ(VersionNumber::Version(), "1.4.2");
    EXPECT_EQ(VersionNumber::Build(), 312);
    EXPECT_EQ(VersionNumber::Date(), "2024-03-01");
    VersionNumber::Version("9.9.9");  // the setters change nothing
    EXPECT_EQ(VersionNumber::Version(), "1.4.2");
    // The assets root is shared by the whole process. The loaded asset is dropped and the old root
    // put back, so that later tests do not see version 1.4.2. The checks above are EXPECTs, which
    // do not leave the test, so a failed one does not skip this.
    rt::Resources::UnloadAll();
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

}  // namespace
}  // namespace CobbalEngine::Core
