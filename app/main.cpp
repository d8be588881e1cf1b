// The client executable: parses its command line and runs the application's frame loop.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "Application.h"
#include "ClientRegistration.h"
#include "Log.h"
#include "SceneManager.h"

namespace {

constexpr const char* kUsage =
    "usage: vantor [--headless] [--frames N]\n"
    "  --headless   run without a window (the only mode for now)\n"
    "  --frames N   quit after N frames\n";

struct Options {
    bool headless = true;
    long frames = -1;
};

bool Parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            std::string_view v = argv[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.frames);
            if (ec != std::errc() || p != v.data() + v.size() || out.frames < 0) return false;
        } else {
            return false;
        }
    }
    return true;
}

extern "C" void OnStopSignal(int) { rt::Application::Quit(); }

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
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
