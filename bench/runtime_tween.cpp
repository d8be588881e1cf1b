// Stepping many active tweens per frame: the cost the frame loop pays for the tween engine.
#include <benchmark/benchmark.h>

#include <vector>

#include "tween/TweenManager.h"

namespace {

// Drives a TweenManager directly, without an application or scene, on endless tweens that read and
// write elements of a local vector. Each benchmark creates its tweens before the timed loop, so
// the loop measures only Update.
void BM_StepTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    rt::TweenManager tweens;
    std::vector<rt::Vector3> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        rt::Vector3* v = &values[static_cast<size_t>(i)];
        // The captured pointers stay valid because the vector gets its full size first and never
        // grows. Durations run from 1 to 7 seconds (i = 9 gives 3), which spreads the turns over
        // many frames.
        tweens.To<rt::Vector3>([v] { return *v; }, [v](rt::Vector3 n) { *v = n; }, {1, 2, 3}, 1.0f + i % 7)
            .SetLoops(-1, rt::LoopType::Yoyo)
            .SetEase(rt::Ease::InOutCubic);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepTweens)->Arg(1000);

// The same number of tweens, grouped ten to a looping sequence (appends, joins and an interval).
void BM_StepSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    rt::TweenManager tweens;
    std::vector<float> values(static_cast<size_t>(count));
    // Needs a multiple of ten: 1,000 makes 100 sequences.
    for (int s = 0; s < count / 10; ++s) {
        auto seq = tweens.Sequence();
        for (int i = 0; i < 10; ++i) {
            float* v = &values[static_cast<size_t>(s * 10 + i)];
            auto t = tweens.To<float>([v] { return *v; }, [v](float n) { *v = n; }, 1, 0.5f);
            // Even tweens append and odd ones join them: five pairs of 0.5 seconds plus the
            // interval make a 2.75 second loop.
            if (i % 2)
                seq.Join(t);
            else
                seq.Append(t);
        }
        seq.AppendInterval(0.25f).SetLoops(-1, rt::LoopType::Restart);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepSequences)->Arg(1000);

}  // namespace
