// Per-frame cost of the engine's update fan-out, and heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "GameObject.h"
#include "MonoBehaviour.h"

#include "CountingAllocator.h"
#include "Reflection.h"

namespace {

// Steps an application holding 10,000 components that each do one addition per frame, optionally
// beside idle components or coroutines, and reports time and allocations. RunFrames builds the
// scene, steps a few frames to settle it, then reads the allocation counter on either side of the
// timed loop. The three benchmarks differ only in the counts they pass to it.
class Spinner : public rt::MonoBehaviour {
    RT_OBJECT(Spinner, rt::MonoBehaviour, "Bench.Spinner")
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};
RT_OBJECT_JSON(Spinner)

class Idle : public rt::MonoBehaviour {
    RT_OBJECT(Idle, rt::MonoBehaviour, "Bench.Idle")
};
RT_OBJECT_JSON(Idle)

rt::Routine Ticker(long& ticks) {
    // Each resume adds one and suspends again, so the routine never finishes. It holds a reference
    // to the caller's counter, which must outlive the last resume.
    for (;;) {
        ++ticks;
        co_yield nullptr;
    }
}

constexpr int kComponents = 10000;

// `idle` extra components without per-frame callbacks sit beside the updated ones.
void RunFrames(benchmark::State& state, int idle, int routines) {
    rt::Application app;
    for (int i = 0; i < kComponents; ++i) rt::GameObject::Create("S")->AddComponent<Spinner>();
    for (int i = 0; i < idle; ++i) rt::GameObject::Create("I")->AddComponent<Idle>();
    long ticks = 0;
    // An Idle host carries the coroutines without adding an Update of its own.
    auto* host = rt::GameObject::Create("Host")->AddComponent<Idle>();
    for (int i = 0; i < routines; ++i) host->StartCoroutine(Ticker(ticks));
    for (int i = 0; i < 3; ++i) app.Step(1.0f / 60.0f);  // starts, list merges, first growth

    const uint64_t before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        ++frames;
    }
    const uint64_t allocations = gAllocations.load() - before;
    // An inverted rate is time divided by count, in seconds: a 20 microsecond frame gives 2e-9.
    // Only the spinners are counted, so the cost of idle components or routines raises this
    // figure.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(kComponents) * static_cast<double>(frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    benchmark::DoNotOptimize(ticks);
}

void BM_UpdateFanOut(benchmark::State& state) {
    RunFrames(state, 0, 0);
}
void BM_UpdateFanOutWithIdleComponents(benchmark::State& state) {
    RunFrames(state, 10000, 0);
}
void BM_UpdateFanOutWithRoutines(benchmark::State& state) {
    RunFrames(state, 0, 1000);
}

}  // namespace

BENCHMARK(BM_UpdateFanOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFanOutWithIdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFanOutWithRoutines)->Unit(benchmark::kMicrosecond);
