// The per-frame cost of the pooled routine runner and the delayed-action pool with 100 active entries: one
// benchmark iteration is one frame's pass of the runner or the pool (called directly, without the rest of the
// frame), and items are the entries stepped or fired.
#include <benchmark/benchmark.h>

#include <memory>

#include "Application.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/WaitWhile.h"

namespace {

using namespace CobbalEngine::Core;

constexpr int kEntries = 100;

// One application for the whole program: the singletons live on its scene objects.
rt::Application& App() {
    static auto* app = [] {
        RegisterEngineCoreTypes();
        return new rt::Application();
    }();
    return *app;
}

rt::Routine EveryFrame(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

rt::Routine NestedWait(const bool* hold, int* steps) {
    for (;;) {
        ++*steps;
        co_yield WaitWhile([hold] { return *hold; });
    }
}

// 100 routines that yield nothing: each pass steps every one of them.
void Routines_Step100(benchmark::State& state) {
    App();
    auto* runner = CoroutineManager::Instance();
    int steps = 0;
    CoroutineHandle handles[kEntries];
    for (auto& h : handles) h = CoroutineManager::StartCoroutine(EveryFrame(&steps));
    for (auto _ : state) runner->OnUpdate(0.016f, 0.016f);
    for (auto& h : handles) h.StopCoroutine();
    runner->OnUpdate(0, 0);
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(Routines_Step100);

// 100 routines each waiting in a nested WaitWhile: each pass steps the wait on top of every stack.
void Routines_Step100NestedWaits(benchmark::State& state) {
    App();
    auto* runner = CoroutineManager::Instance();
    bool hold = true;
    int steps = 0;
    CoroutineHandle handles[kEntries];
    for (auto& h : handles) h = CoroutineManager::StartCoroutine(NestedWait(&hold, &steps));
    runner->OnUpdate(0, 0);
    for (auto _ : state) runner->OnUpdate(0.016f, 0.016f);
    for (auto& h : handles) h.StopCoroutine();
    runner->OnUpdate(0, 0);
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(Routines_Step100NestedWaits);

// 100 actions scheduled one frame ahead and fired in one pass (scheduling included).
void DelayedActions_ScheduleAndFire100(benchmark::State& state) {
    App();
    auto* pool = DelayedActionPool::Instance();
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEntries; ++i) DelayedActionPool::AddFrames([&fired] { ++fired; }, 1);
        pool->OnUpdate(0.016f, 0.016f);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(DelayedActions_ScheduleAndFire100);

// 100 pending actions that are not due: the cost of counting them down each pass.
void DelayedActions_Count100Pending(benchmark::State& state) {
    App();
    auto* pool = DelayedActionPool::Instance();
    int fired = 0;
    DelayedActionHandle handles[kEntries];
    for (auto& h : handles) h = DelayedActionPool::Add([&fired] { ++fired; }, 1e9f);
    for (auto _ : state) pool->OnUpdate(0.016f, 0.016f);
    DelayedActionPool::CancelAllActions();
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(DelayedActions_Count100Pending);

}  // namespace
