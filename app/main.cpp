// The client executable: parses its command line and runs the application's frame loop.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "ClientCommandLine.h"
#include "ClientRegistration.h"
#include "Log.h"
#include "Paths.h"
#include "SceneManager.h"
#include "SystemLanguage.h"
#include "engine/core/ServicesProvider.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "services/PurchasingKit.h"
#include "session/SessionRegistration.h"
#include "session/devtools/DeveloperBuild.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "window/DrawingBackend.h"
#include "window/SdlAudio.h"
#include "window/SdlWindow.h"

namespace {

extern "C" void OnStopSignal(int) {
    rt::Application::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    ProjectVantor::ClientCommandLine options;
    std::string error;
    if (!ProjectVantor::ClientCommandLine::Parse(arguments, options, error)) {
        std::fprintf(stderr, "vantor: %s\n%s", error.c_str(), ProjectVantor::ClientCommandLine::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(ProjectVantor::ClientCommandLine::kUsage, stdout);
        return 0;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    rt::Application::Options appOptions;
    appOptions.clock = std::make_unique<rt::SystemClock>();
    // A desktop player: the phone's plug-ins (native dialogs, toasts) are not there, and the screens that
    // use them fall back to the game's own.
    appOptions.platform = rt::RuntimePlatform::LinuxPlayer;
    rt::Application app(std::move(appOptions));
    // The language the desktop speaks is the device's: the texts follow it from the boot screen on.
    rt::ReadDeviceLanguageFromEnvironment();
    // After the application exists: registration brings up the main-thread queue and its persistent manager.
    ProjectVantor::RegisterClientTypes();

    // A window when a display is there and --headless is not given; otherwise offscreen.
    std::unique_ptr<rt::DrawingBackend> backend;
    if (!options.headless && rt::SdlWindow::DisplayAvailable()) {
        std::string why;
        backend = rt::SdlWindow::Open("vantor", &why);
        if (!backend) rt::Log::Warning("vantor: no window, running headless: " + why);
    }
    const bool windowed = backend != nullptr;
    if (!backend) backend = std::make_unique<rt::OffscreenBackend>();
    if (!options.screenshot.empty()) backend->RequestScreenshot(options.screenshot, options.frames);
    app.SetBackend(backend.get());
    rt::SdlAudio audio(!windowed);
    rt::Log::Info(windowed ? "vantor: booting in a window" : "vantor: booting headless");
    if (options.developer) ProjectVantor::Session::DeveloperBuild::Set(true);
    if (!options.scene.empty()) {
        if (!rt::SceneManager::LoadScene(options.scene)) {
            rt::Log::Error("vantor: the developer scene " + options.scene + " could not be loaded");
            return 1;
        }
        return app.Run(options.frames);
    }
    // The first scene of the build list is the boot scene.
    options.content.BeforeBoot();
    if (!rt::SceneManager::LoadScene(0)) {
        rt::Log::Error("vantor: the boot scene could not be loaded");
        return 1;
    }
    if (options.developer &&
        !rt::SceneManager::LoadScene(ProjectVantor::ClientCommandLine::kDeveloperToolsScene,
                                     rt::LoadSceneMode::Additive))
        rt::Log::Error("vantor: the developer tools could not be loaded");
    options.content.ApplyToBoot();
    // The online start: the lobby's record replaces the offline one before the boot screen's first frame, so
    // the boot waits for the lobby that title storage names and signs in there.
    if (options.online) {
        rt::Log::Info("vantor: online: signing in on the lobby that title storage names");
        CobbalEngine::Core::ServicesProvider::Create(LobbyPlayerResourcesManager::StaticType().fullName);
    } else {
        // No lobby to find matches: every match is played on the game server of this machine.
        constexpr int32_t port = ProjectVantor::Session::LocalHostNetworkingManager::kPort;
        rt::Log::Info("vantor: offline: matches on the local game server 127.0.0.1:" + std::to_string(port));
        ProjectVantor::Session::PlayOnTheLocalServer(port);
    }
    // The device's store: the products it sells beside the platform's first-party catalog.
    const std::string deviceStore = rt::Paths::AssetsRoot() + "/devicestore/Products.json";
    if (!rt::services::PurchasingKit::LoadStoreProducts(deviceStore))
        rt::Log::Warning("vantor: the device store sells nothing (" + deviceStore + ")");
    int code = app.Run(options.frames);
    app.SetBackend(nullptr);
    if (!options.screenshot.empty() && !backend->ScreenshotWritten()) {
        std::fprintf(stderr, "vantor: the screenshot %s was not written\n", options.screenshot.c_str());
        return 1;
    }
    return code;
}
