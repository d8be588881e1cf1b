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
#include "SceneManager.h"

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
    rt::Application app(std::move(appOptions));
    // After the application exists: registration brings up the main-thread queue and its persistent manager.
    ProjectVantor::RegisterClientTypes();
    rt::Log::Info("vantor: booting headless");
    // The first scene of the build list is the boot scene.
    if (!rt::SceneManager::LoadScene(0)) {
        rt::Log::Error("vantor: the boot scene could not be loaded");
        return 1;
    }
    return app.Run(options.frames);
}
