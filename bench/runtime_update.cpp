// Per-frame cost of the engine's update fan-out, and heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Application.h"
#include "GameObject.h"
#include "MonoBehaviour.h"

// The replaced operators pair malloc with free; GCC cannot see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Spinner : public rt::MonoBehaviour {
    RT_OBJECT(Spinner, rt::MonoBehaviour, "Bench.Spinner")
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

class Idle : public rt::MonoBehaviour {
    RT_OBJECT(Idle, rt::MonoBehaviour, "Bench.Idle")
};

rt::Routine Ticker(long& ticks) {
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
    auto* host = rt::GameObject::Create("Host")->AddComponent<Idle>();
    for (int i = 0; i < routines; ++i) host->StartCoroutine(Ticker(ticks));
    for (int i = 0; i < 3; ++i) app.Step(1.0f / 60.0f);  // starts, list merges, first growth

    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        ++frames;
    }
    long allocations = g_allocations.load() - before;
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(kComponents) * static_cast<double>(frames),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    benchmark::DoNotOptimize(ticks);
}

void BM_UpdateFanOut(benchmark::State& state) { RunFrames(state, 0, 0); }
void BM_UpdateFanOutWithIdleComponents(benchmark::State& state) { RunFrames(state, 10000, 0); }
void BM_UpdateFanOutWithRoutines(benchmark::State& state) { RunFrames(state, 0, 1000); }

}  // namespace

BENCHMARK(BM_UpdateFanOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFanOutWithIdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFanOutWithRoutines)->Unit(benchmark::kMicrosecond);
