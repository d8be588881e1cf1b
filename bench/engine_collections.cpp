// FastList and FastQueue against std::vector and std::deque for the same operations. Each pair runs the
// same work on the same sizes; after the usual table the program prints, for every pair, the time of the
// engine container over the time of the standard one (below 1: the engine container is faster).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/collections/FastList.h"
#include "engine/collections/FastQueue.h"

namespace {

using CobbalEngine::Collections::Generic::FastList;
using CobbalEngine::Collections::Generic::FastQueue;

// Appending into an empty container (growth included).
void FastList_AddFromEmpty(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FastList<int> list;
        for (int i = 0; i < n; ++i) list.Add(i);
        benchmark::DoNotOptimize(list.GetData().Data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Vector_PushBackFromEmpty(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<int> list;
        for (int i = 0; i < n; ++i) list.push_back(i);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Refilling a container that keeps its storage: the holders' usual ClearFast / clear cycle.
void FastList_ClearFastAndRefill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FastList<int> list(n);
    for (auto _ : state) {
        list.ClearFast();
        for (int i = 0; i < n; ++i) list.Add(i);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Vector_ClearAndRefill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> list;
    list.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        list.clear();
        for (int i = 0; i < n; ++i) list.push_back(i);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Reading every element by index (FastList checks each index).
void FastList_IndexedSum(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FastList<int> list(n);
    for (int i = 0; i < n; ++i) list.Add(i);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < list.Count(); ++i) sum += list[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Vector_IndexedSum(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> list;
    for (int i = 0; i < n; ++i) list.push_back(i);
    for (auto _ : state) {
        int64_t sum = 0;
        for (size_t i = 0; i < list.size(); ++i) sum += list[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Walking every element with a range loop.
void FastList_RangeFor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FastList<int> list(n);
    for (int i = 0; i < n; ++i) list.Add(i);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int v : list) sum += v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Vector_RangeFor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> list;
    for (int i = 0; i < n; ++i) list.push_back(i);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int v : list) sum += v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Emptying by swap removal of the front element.
void FastList_RemoveAtFastFront(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FastList<int> list(n);
    for (auto _ : state) {
        state.PauseTiming();
        list.ClearFast();
        for (int i = 0; i < n; ++i) list.Add(i);
        state.ResumeTiming();
        while (list.Count() > 0) list.RemoveAtFast(0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Vector_SwapPopFront(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> list;
    list.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        for (int i = 0; i < n; ++i) list.push_back(i);
        state.ResumeTiming();
        while (!list.empty()) {
            list.front() = list.back();
            list.back() = 0;  // the same slot reset FastList performs
            list.pop_back();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A queue filled with a burst of n elements and drained, over and over (the request-queue pattern).
void FastQueue_BurstFillDrain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FastQueue<int> queue(16);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) queue.Enqueue(i);
        int64_t sum = 0;
        while (queue.Count() > 0) sum += queue.Dequeue();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Deque_BurstFillDrain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::deque<int> queue;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) queue.push_back(i);
        int64_t sum = 0;
        while (!queue.empty()) {
            sum += queue.front();
            queue.pop_front();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A queue that never empties: one in, one out, with four elements waiting. The linear queue only resets
// when drained, so this is its worst case (it keeps growing towards the end of its array).
void FastQueue_SteadyOneInOneOut(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FastQueue<int> queue(16);
        for (int i = 0; i < 4; ++i) queue.Enqueue(i);
        int64_t sum = 0;
        for (int i = 0; i < n; ++i) {
            queue.Enqueue(i);
            sum += queue.Dequeue();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void Deque_SteadyOneInOneOut(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::deque<int> queue;
        for (int i = 0; i < 4; ++i) queue.push_back(i);
        int64_t sum = 0;
        for (int i = 0; i < n; ++i) {
            queue.push_back(i);
            sum += queue.front();
            queue.pop_front();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(FastList_AddFromEmpty)->Arg(16)->Arg(1024);
BENCHMARK(Vector_PushBackFromEmpty)->Arg(16)->Arg(1024);
BENCHMARK(FastList_ClearFastAndRefill)->Arg(1024);
BENCHMARK(Vector_ClearAndRefill)->Arg(1024);
BENCHMARK(FastList_IndexedSum)->Arg(1024);
BENCHMARK(Vector_IndexedSum)->Arg(1024);
BENCHMARK(FastList_RangeFor)->Arg(1024);
BENCHMARK(Vector_RangeFor)->Arg(1024);
BENCHMARK(FastList_RemoveAtFastFront)->Arg(1024);
BENCHMARK(Vector_SwapPopFront)->Arg(1024);
BENCHMARK(FastQueue_BurstFillDrain)->Arg(16)->Arg(1024);
BENCHMARK(Deque_BurstFillDrain)->Arg(16)->Arg(1024);
BENCHMARK(FastQueue_SteadyOneInOneOut)->Arg(1024);
BENCHMARK(Deque_SteadyOneInOneOut)->Arg(1024);

namespace {

// The pairs compared, by benchmark name (with its argument).
const std::pair<const char*, const char*> kPairs[] = {
    {"FastList_AddFromEmpty/16", "Vector_PushBackFromEmpty/16"},
    {"FastList_AddFromEmpty/1024", "Vector_PushBackFromEmpty/1024"},
    {"FastList_ClearFastAndRefill/1024", "Vector_ClearAndRefill/1024"},
    {"FastList_IndexedSum/1024", "Vector_IndexedSum/1024"},
    {"FastList_RangeFor/1024", "Vector_RangeFor/1024"},
    {"FastList_RemoveAtFastFront/1024", "Vector_SwapPopFront/1024"},
    {"FastQueue_BurstFillDrain/16", "Deque_BurstFillDrain/16"},
    {"FastQueue_BurstFillDrain/1024", "Deque_BurstFillDrain/1024"},
    {"FastQueue_SteadyOneInOneOut/1024", "Deque_SteadyOneInOneOut/1024"},
};

// The console table, then one ratio line per pair whose two halves both ran.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                cpuTimes_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        bool header = false;
        for (const auto& [fast, standard] : kPairs) {
            auto f = cpuTimes_.find(fast), s = cpuTimes_.find(standard);
            if (f == cpuTimes_.end() || s == cpuTimes_.end() || s->second <= 0) continue;
            if (!header) out << "\nengine / standard (CPU time per iteration)\n", header = true;
            out << "  " << fast << " / " << standard << " = " << f->second / s->second << "\n";
        }
    }

private:
    std::map<std::string, double> cpuTimes_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
