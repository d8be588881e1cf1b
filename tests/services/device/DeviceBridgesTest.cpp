// The device bridges: the web view's margins and addresses (remote, and a packaged page copied with its
// image and script), its visibility, and the Android utilities' calls (none outside Android).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Application.h"
#include "GameObject.h"
#include "Paths.h"
#include "rendering/Screen.h"
#include "services/DevicePlugins.h"
#include "services/device/AndroidUtilitiesBindings.h"
#include "services/device/WebView.h"

namespace Kyr::Mobile::Services {
namespace {

namespace fs = std::filesystem;

TEST(WebViewRules, MarginsAndEscapedAddresses) {
    // Each row holds a width and a height, then the expected left, top, right and bottom margins.
    // They follow the screen size: left is about 14% of the width in both rows, 274 of 1920 and
    // 100 of 700.
    for (auto [w, h, l, t, r, b] : std::initializer_list<std::array<int, 6>>{{1920, 1080, 274, 196, 295, 154},
                                                                             {700, 550, 100, 100, 108, 79}}) {
        auto m = WebView::MarginsFor(w, h);
        EXPECT_EQ((std::array<int, 4>{m.left, m.top, m.right, m.bottom}), (std::array<int, 4>{l, t, r, b}))
            << w;
    }
    // Each blank becomes %20, and the rest of the address, slashes and colon included, stays as it
    // was.
    EXPECT_EQ(WebView::EscapeBlanks("http://a.b/my page two"), "http://a.b/my%20page%20two");
}

// Gives each test its own data folder and a fixed screen size, and puts the global data path back
// afterwards.
class WebViewComponent : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder. Leftovers under the same name are removed first.
        root = fs::temp_directory_path() / ("webview-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        // The path is global and outlives the test, so it is saved before it is replaced and
        // restored in TearDown before the folder is deleted.
        savedData = rt::Paths::PersistentDataPath();
        rt::Paths::SetPersistentDataPath((root / "data").string());
        // The margins expected below, 274, 196, 295 and 154, hold for this resolution only.
        rt::Screen::SetResolution(1920, 1080);
    }
    void TearDown() override {
        rt::Paths::SetPersistentDataPath(savedData);
        fs::remove_all(root);
    }
    // Built with the fixture, so it exists before SetUp and until after TearDown.
    rt::Application app;
    fs::path root;
    std::string savedData;
};

TEST_F(WebViewComponent, ARemotePageLoadsEscapedAndAPackagedPageIsCopiedFirst) {
    auto* remote = rt::GameObject::Create("Remote")->AddComponent<WebView>();
    // Set before the first step, because the view loads its address during that step.
    remote->Url = "https://help.example/faq page";
    app.Step(0.02f);
    EXPECT_EQ(remote->webViewObject->loaded, "https://help.example/faq%20page");
    EXPECT_EQ(remote->webViewObject->margins, (std::vector<int>{274, 196, 295, 154}));
    EXPECT_TRUE(remote->webViewObject->visible);
    ASSERT_EQ(remote->webViewObject->scripts.size(), 1u);  // asks the page for its user agent
    remote->HideWebview();
    EXPECT_FALSE(remote->webViewObject->visible);

    auto* local = rt::GameObject::Create("Local")->AddComponent<WebView>();
    // A bare file name without a scheme marks a packaged page. It is copied to the data folder and
    // loaded from there through a file address.
    local->Url = "help.html";
    app.Step(0.02f);
    const fs::path copied = root / "data" / "help.html";
    EXPECT_EQ(local->webViewObject->loaded, "file://" + copied.string());
    EXPECT_TRUE(fs::exists(copied));
    EXPECT_TRUE(fs::exists(root / "data" / "help.jpg"));
    EXPECT_TRUE(fs::exists(root / "data" / "help.js"));
}

TEST(AndroidUtilities, CallsReachThePluginOnAndroidOnly) {
    // The call list is static and may hold calls from earlier tests.
    rt::services::AndroidUtilitiesPlugin::Calls().clear();
    {
        // The inner block ends this application before the desktop one is built below.
        rt::Application android;  // the stand-in runs as Android by default
        AndroidUtilitiesBindings::DisplayDialogPopup("Rate", "Like it?", "Yes", "No", "RateApp",
                                                     "GoToAndroidStore", "ExitAsDeclined", "ExitAsDeclined");
    }
    ASSERT_EQ(rt::services::AndroidUtilitiesPlugin::Calls().size(), 1u);
    const auto& call = rt::services::AndroidUtilitiesPlugin::Calls()[0];
    EXPECT_EQ(call.method, "displayDialogPopup");
    EXPECT_EQ(call.activity, rt::services::AndroidJavaClass::DefaultActivity);
    EXPECT_EQ(call.arguments,
              (std::vector<std::string>{"Rate", "Like it?", "Yes", "No", "RateApp", "GoToAndroidStore",
                                        "ExitAsDeclined", "ExitAsDeclined"}));
    rt::Application::Options options;
    options.platform = rt::RuntimePlatform::LinuxPlayer;
    rt::Application desktop(std::move(options));
    AndroidUtilitiesBindings::DisplayNotification("hello");
    // Still the one call made on Android: the desktop request never reached the plugin.
    EXPECT_EQ(rt::services::AndroidUtilitiesPlugin::Calls().size(), 1u);
}

TEST(AndroidUtilities, ThreeButtonDialogsReachThePluginAfterTheCurrentActivity) {
    using rt::services::AndroidJavaClass;
    // A reference to the live list, so later calls show up in it without fetching it again.
    auto& calls = rt::services::AndroidUtilitiesPlugin::Calls();
    calls.clear();
    rt::Application android;
    AndroidUtilitiesBindings::DisplayDialogPopup("Save", "Keep it?", "Yes", "Later", "No");
    // The longer overload adds the name of a receiver and its callback names after the button
    // texts. They are passed on in the order given.
    AndroidUtilitiesBindings::DisplayDialogPopup("Save", "Keep it?", "Yes", "Later", "No", "Editor", "OnYes",
                                                 "OnLater", "OnNo", "OnNo");
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.method, "displayDialogPopup");
        EXPECT_EQ(call.activity, AndroidJavaClass::DefaultActivity);
    }
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"Save", "Keep it?", "Yes", "Later", "No"}));
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"Save", "Keep it?", "Yes", "Later", "No",
                                                            "Editor", "OnYes", "OnLater", "OnNo", "OnNo"}));
    // Each dialog reads the current activity through a class handle, and each handle has to be
    // released again.
    EXPECT_EQ(AndroidJavaClass::OpenHandles(), 0);
    // With no activity to read the failure goes on to the caller, and the class handle is still released.
    AndroidJavaClass::SetStatic(AndroidJavaClass::PlayerClassName, "currentActivity", std::nullopt);
    EXPECT_THROW(AndroidUtilitiesBindings::GetCurrentActivity(), std::runtime_error);
    EXPECT_EQ(AndroidJavaClass::OpenHandles(), 0);
    // The activity is static state, so it is put back for whatever runs next in this process.
    AndroidJavaClass::SetStatic(AndroidJavaClass::PlayerClassName, "currentActivity",
                                AndroidJavaClass::DefaultActivity);
    EXPECT_EQ(AndroidUtilitiesBindings::GetCurrentActivity(), AndroidJavaClass::DefaultActivity);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace Kyr::Mobile::Services
