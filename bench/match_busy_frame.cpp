// One frame of a busy match in the whole client offline: the shipped game scene on the sample first stage,
// played through the developer session against the scripted game server, which keeps two heroes, 40 creatures
// and turrets and 12 shots moving (a prediction every 50 ms of real time). Reports the heap allocations per
// frame ("allocs/frame", goal 0), the objects the scene-wide searches visited per frame ("scene visits/frame",
// goal 0) and the objects the match holds. With the argument 1 each frame is also
// drawn offscreen at 1920 x 1080 (level art, HUD and hand) by the drawing backend: "draw_ms" is the drawing
// alone, per frame (goal: at most 4). VANTOR_BENCH_SCREENSHOT=<file.png> writes the last frame drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "GameObject.h"
#include "rendering/PngCodec.h"
#include "rendering/Screen.h"
#include "window/DrawingBackend.h"

#include "CountingAllocator.h"
#include "support/BusyMatch.h"

namespace {

using namespace ClientSupport::Busy;

void BM_BusyMatchFrame(benchmark::State& state) {
    Quiet quiet;
    if (!MakeReturningPlayer()) {
        state.SkipWithError("the returning player could not be made");
        return;
    }
    Client client;
    const bool drawn = state.range(0) != 0;
    if (drawn) rt::Screen::SetResolution(1920, 1080);
    BusyMatch match(client);
    if (!match.Failure().empty()) {
        state.SkipWithError(match.Failure().c_str());
        return;
    }
    std::unique_ptr<rt::OffscreenBackend> backend;
    if (drawn) {
        backend = std::make_unique<rt::OffscreenBackend>();
        backend->DrawFrame();  // the textures' first decoding is not a frame's work
    }
    double drawMs = 0;
    const uint64_t before = gAllocations.load();
    const uint64_t visitsBefore = rt::SceneSearchVisits();
    for (auto _ : state) {
        client.Step();
        if (backend) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(backend->DrawFrame().pixels.data());
            drawMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["scene visits/frame"] = static_cast<double>(rt::SceneSearchVisits() - visitsBefore) /
                                           static_cast<double>(state.iterations());
    if (backend) {
        state.counters["draw_ms"] = drawMs / static_cast<double>(state.iterations());
        state.counters["drawn_graphics"] = backend->GetSceneRenderer().GetDrawnGraphicCount();
        state.counters["drawn_renderers"] = backend->GetSceneRenderer().GetDrawnRendererCount();
        if (const char* path = std::getenv("VANTOR_BENCH_SCREENSHOT"); path && *path)
            rt::PngCodec::WriteFile(backend->GetRenderer().GetSurface(), path);
    }
    state.counters["match objects"] = BusyMatch::MatchObjects();
}
BENCHMARK(BM_BusyMatchFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
