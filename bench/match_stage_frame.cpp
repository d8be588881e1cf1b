// A real stage drawn as a window draws it: the whole client offline with the shipped content, its matches
// played on the scripted game server's play mode, each frame stepped and then drawn offscreen (level art,
// HUD, hand and the guide's dialog) at the benchmark's resolution. Argument 0: the first-time tutorial's
// match, as a new player meets it after the agreement; 1: the campaign's first stage, started by a returning
// player from the main menu. The second argument is the height (720: 1,280 x 720; 1,080: 1,920 x 1,080);
// the third 1 moves the camera on every frame (a zoom in and out like the game over's, with a sway), so
// nothing drawn in the world is where it was.
//
// The time is a whole frame (step and drawing); "draw_ms" the drawing alone (goal at 1,920 x 1,080: 4 ms);
// "draw allocs/frame" the heap allocations of the drawing (goal 0) and "allocs/frame" of the whole frame;
// "drawn_graphics" / "drawn_renderers" / "quads" what a frame draws, "reused calls/frame" the leading drawing
// calls copied from the picture of the frames before (what does not change is not drawn again), "rastered
// rows/frame" the rows the drawing calls were carried out on, summed over the calls, "bake tiles"
// the background tiles the level's static art was photographed into. VANTOR_BENCH_SCREENSHOT=<file.png>
// writes the last frame of the last case run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Application.h"
#include "GameObject.h"
#include "Log.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "match/controller/GameController.h"
#include "Transform.h"
#include "rendering/Camera.h"
#include "rendering/PngCodec.h"
#include "rendering/Screen.h"
#include "session/SessionRegistration.h"
#include "view/level/BGRendering.h"
#include "window/DrawingBackend.h"
#include "window/SdlWindow.h"

#include "CountingAllocator.h"
#include "support/BusyMatch.h"

namespace {

using namespace CobbalEngine::Core;
namespace fs = std::filesystem;
using ProjectVantor::Match::GameController;

using ClientSupport::Busy::Client;
using ClientSupport::Busy::Quiet;

// A folder of its own per player, removed with the program's temporary folder by the system.
fs::path Folder(const std::string& who) {
    fs::path f = fs::temp_directory_path() / ("vantor-bench-stage-" + std::to_string(::getpid())) / who;
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
}

// The game server's play mode over the shipped content, on a port the system gives.
class PlayServer : public ClientSupport::Busy::GameServerPeer {
public:
    PlayServer()
        : GameServerPeer({"--play", "--content", (fs::current_path() / "assets/resources").string()}) {}
};

// Once per program: the record of a player past the agreement and the tutorials before the main menu.
const fs::path* ReturningPlayer() {
    static const fs::path folder = Folder("returning");
    static const bool made = ClientSupport::Busy::MakeReturningPlayerIn(folder);
    return made ? &folder : nullptr;
}

bool MatchRunning() {
    auto* c = GameController::Instance();
    return Client::In("Contexts/Game") && c && c->SimulationTime() > 1.0f;
}

void BM_StageFrame(benchmark::State& state) {
    Quiet quiet;
    const bool tutorial = state.range(0) == 0;
    const int height = static_cast<int>(state.range(1));
    const bool moving = state.range(2) != 0;
    const fs::path* returning = tutorial ? nullptr : ReturningPlayer();
    if (!tutorial && !returning) {
        state.SkipWithError("the returning player could not be made");
        return;
    }
    PlayServer server;
    if (server.Port() <= 0) {
        state.SkipWithError("the game server did not start");
        return;
    }
    {
        Client client(tutorial ? Folder("new") : *returning);
        // There from the start, as a window's is: the level loads with it (its background bake draws).
        // VANTOR_BENCH_LATE_BACKEND=1 makes it after the level has loaded: its art is drawn unbaked.
        const char* late = std::getenv("VANTOR_BENCH_LATE_BACKEND");
        std::optional<rt::OffscreenBackend> drawing;
        if (!late || std::string(late) != "1") drawing.emplace();
        // After the client's registration, as the executable's offline start does.
        ProjectVantor::Session::PlayOnTheLocalServer(server.Port());
        rt::Screen::SetResolution(height * 16 / 9, height);
        if (tutorial) {
            if (!client.AcceptTheAgreement()) {
                state.SkipWithError("the agreement was not offered");
                return;
            }
        } else {
            if (!client.StepUntil([] { return Client::In("Contexts/MainMenu"); })) {
                state.SkipWithError("the main menu was not reached");
                return;
            }
            GameOptionsManager* options = GameOptionsManager::Instance();
            options->PvE = {true, false};
            options->ChapterIndex = 0;
            options->LevelId = 1;
            ServicesManager::Get<IContextManager>()->RequestContextChange("Contexts/Game");
        }
        if (!client.StepUntil(MatchRunning)) {
            state.SkipWithError("the match did not start");
            return;
        }
        // Past the opening tweens: a steady frame of the match (the guide's words stay on the tutorial's).
        for (int i = 0; i < 120; ++i) client.Step();
        if (!drawing) drawing.emplace();
        rt::OffscreenBackend& backend = *drawing;
        backend.DrawFrame();  // the textures' first decoding is not a frame's work
        double drawMs = 0;
        uint64_t drawAllocations = 0, reused = 0;
        double redrawn = 0, rastered = 0;
        const uint64_t before = gAllocations.load();
        rt::Camera* camera = moving ? rt::Camera::GetMain() : nullptr;
        const float size = camera ? camera->GetOrthographicSize() : 0;
        int frame = 0;
        for (auto _ : state) {
            client.Step();
            if (camera) {
                // The game-over zoom's narrowing (to two thirds) and back, with a small sway: every
                // frame's view differs from the last.
                const float t = static_cast<float>(frame++);
                camera->SetOrthographicSize(size * (1 - (1 - std::cos(t * 0.05f)) / 6));
                camera->GetTransform()->SetLocalPosition({0.3f * std::sin(t * 0.21f), 0.2f * std::cos(t * 0.17f), 0});
            }
            const uint64_t a0 = gAllocations.load();
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(backend.DrawFrame().pixels.data());
            drawMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            drawAllocations += gAllocations.load() - a0;
            reused += backend.GetRenderer().GetReusedCount();
            redrawn += static_cast<double>(backend.GetRenderer().GetRedrawnPixelCount());
            rastered += static_cast<double>(backend.GetRenderer().GetRasteredRowCount());
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(gAllocations.load() - before) / frames;
        state.counters["draw allocs/frame"] = static_cast<double>(drawAllocations) / frames;
        state.counters["draw_ms"] = drawMs / frames;
        state.counters["drawn_graphics"] = backend.GetSceneRenderer().GetDrawnGraphicCount();
        state.counters["drawn_renderers"] = backend.GetSceneRenderer().GetDrawnRendererCount();
        state.counters["quads"] = backend.GetRenderer().GetQuadCount();
        state.counters["reused calls/frame"] = static_cast<double>(reused) / frames;
        const auto* bake = rt::FindObjectOfType<ProjectVantor::View::BGRendering>();
        state.counters["bake tiles"] = bake ? static_cast<double>(bake->Tiles().size()) : 0;
        state.counters["rastered rows/frame"] = rastered / frames;
        state.counters["redrawn share"] = redrawn / frames / (static_cast<double>(height) * (height * 16 / 9));
        if (const char* path = std::getenv("VANTOR_BENCH_SCREENSHOT"); path && *path)
            rt::PngCodec::WriteFile(backend.GetRenderer().GetSurface(), path);
    }
    ProjectVantor::Session::UseTheProductionSession();
}
// The same match in a real window (DISPLAY set, e.g. a virtual display), run as the client runs it: the
// window's own frame loop at 60 frames a second for 10 s of the match (the second argument 1 moves the
// camera on every frame, as the frame benchmark's third does). "cpu %" is the process's processor
// time (every thread: the window system's too) over the wall time, in hundredths of one core; the window
// opens before the client boots, as the executable's does.
void BM_StageInAWindow(benchmark::State& state) {
    Quiet quiet;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display");
        return;
    }
    const bool tutorial = state.range(0) == 0;
    const bool moving = state.range(1) != 0;
    const fs::path* returning = tutorial ? nullptr : ReturningPlayer();
    if (!tutorial && !returning) {
        state.SkipWithError("the returning player could not be made");
        return;
    }
    PlayServer server;
    if (server.Port() <= 0) {
        state.SkipWithError("the game server did not start");
        return;
    }
    {
        Client client(tutorial ? Folder("window-new") : *returning);
        std::string why;
        std::unique_ptr<rt::SdlWindow> window;
        // VANTOR_BENCH_LATE_BACKEND=1: the window opens once the level has loaded (its art unbaked).
        const char* late = std::getenv("VANTOR_BENCH_LATE_BACKEND");
        auto open = [&] {
            window = rt::SdlWindow::Open("vantor", &why);
            if (window) client.App().SetBackend(window.get());
            return window != nullptr;
        };
        if ((!late || std::string(late) != "1") && !open()) {
            state.SkipWithError(("no window: " + why).c_str());
            return;
        }
        ProjectVantor::Session::PlayOnTheLocalServer(server.Port());
        if (tutorial ? !client.AcceptTheAgreement()
                     : !client.StepUntil([] { return Client::In("Contexts/MainMenu"); })) {
            state.SkipWithError("the match could not be started");
            return;
        }
        if (!tutorial) {
            GameOptionsManager* options = GameOptionsManager::Instance();
            options->PvE = {true, false};
            options->ChapterIndex = 0;
            options->LevelId = 1;
            ServicesManager::Get<IContextManager>()->RequestContextChange("Contexts/Game");
        }
        if (!client.StepUntil(MatchRunning)) {
            state.SkipWithError("the match did not start");
            return;
        }
        if (!window && !open()) {
            state.SkipWithError(("no window: " + why).c_str());
            return;
        }
        // The window's frame loop, as the application's Run has it (which shuts the client down after).
        auto last = std::chrono::steady_clock::now();
        rt::Camera* camera = moving ? rt::Camera::GetMain() : nullptr;
        const float size = camera ? camera->GetOrthographicSize() : 0;
        int frame = 0;
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                window->BeforeFrame();
                const auto now = std::chrono::steady_clock::now();
                client.App().Step(std::chrono::duration<float>(now - last).count());
                last = now;
                if (camera) {  // as the frame benchmark moves it
                    const float t = static_cast<float>(frame++);
                    camera->SetOrthographicSize(size * (1 - (1 - std::cos(t * 0.05f)) / 6));
                    camera->GetTransform()->SetLocalPosition(
                        {0.3f * std::sin(t * 0.21f), 0.2f * std::cos(t * 0.17f), 0});
                }
                window->AfterFrame();  // draws, presents what changed and sleeps out the frame
            }
        };
        run(120);  // past the opening tweens, the window's first pictures presented
        auto cpu = [] {
            timespec t{};
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
        };
        double busy = 0, wall = 0;
        for (auto _ : state) {
            const double c0 = cpu();
            const auto t0 = std::chrono::steady_clock::now();
            run(600);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            busy += cpu() - c0;
        }
        state.counters["cpu %"] = wall > 0 ? 100 * busy / wall : 0;
        state.counters["frames/s"] = wall > 0 ? 600.0 * static_cast<double>(state.iterations()) / wall : 0;
        state.counters["width"] = rt::Screen::GetWidth();
        state.counters["height"] = rt::Screen::GetHeight();
        const auto* bake = rt::FindObjectOfType<ProjectVantor::View::BGRendering>();
        state.counters["bake tiles"] = bake ? static_cast<double>(bake->Tiles().size()) : 0;
        state.counters["in the match"] = MatchRunning();
        if (const char* path = std::getenv("VANTOR_BENCH_SCREENSHOT"); path && *path)
            rt::PngCodec::WriteFile(window->GetRenderer().GetSurface(), path);
        client.App().SetBackend(nullptr);
    }
    ProjectVantor::Session::UseTheProductionSession();
}
BENCHMARK(BM_StageInAWindow)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"stage", "camera"})->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_StageFrame)
    ->ArgsProduct({{0, 1}, {720, 1080}, {0, 1}})
    ->ArgNames({"stage", "height", "camera"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace
