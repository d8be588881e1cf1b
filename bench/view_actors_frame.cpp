// A frame of the match's actor views: 100 live object views and 20 projectiles, each moved through its
// animation driver every frame with its health bar ticking passive loss, as the match controller does while
// it plays a prediction. Heap allocations per steady-state frame are counted by replacing the global
// allocator in this program; the goal is 0 ("allocs/frame").
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "gamedata/ObjectConfigKinds.h"
#include "view/actors/ActorView.h"
#include "view/actors/Health.h"
#include "view/actors/MatchActorViews.h"

#include "CountingAllocator.h"

namespace {

namespace View = ProjectVantor::View;
using Kind = ProjectVantor::Messages::ObjectType;

void BM_FrameOfActorViews(benchmark::State& state) {
    const bool moved = state.range(0) != 0;
    rt::Application app;
    auto* holder = rt::GameObject::Create("Match views");
    holder->SetActive(false);
    auto* views = holder->AddComponent<View::MatchActorViews>();
    views->m_initialObjectViews = 100;
    views->m_initialProjectileViews = 20;
    holder->SetActive(true);
    auto* crate = rt::CreateInstance<DefaultConfig>();
    auto* shot = rt::CreateInstance<ProjectileConfig>();
    std::vector<std::shared_ptr<ProjectVantor::Match::IObjectView>> live;
    for (int i = 0; i < 120; ++i) {
        const bool projectile = i >= 100;
        auto view = views->GetFromPool(projectile ? Kind::Projectile : Kind::ObjectGeneric);
        const ObjectConfig& config = projectile ? static_cast<const ObjectConfig&>(*shot) : *crate;
        view->Init(config, rt::Color::White(), static_cast<uint32_t>(i + 4), 2, {static_cast<float>(i), 0},
                   nullptr, 1);
        live.push_back(std::move(view));
    }
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (size_t i = 0; moved && i < live.size(); ++i) {
            auto& view = *live[i];
            const rt::Vector2 p{static_cast<float>(i) + 0.01f * static_cast<float>(frame),
                                std::sin(0.05f * static_cast<float>(frame + static_cast<int>(i)))};
            if (view.IsProjectile()) view.ProjectileWasMoved(p - view.Position(), p);
            view.Animation()->SetObjectPosition(p, false);
            auto* health = view.Health();
            health->SetHealthRatio(std::max(0.05f, health->HealthRatio() - 0.0001f), false, nullptr);
        }
        app.Step(1.0f / 60);
    };
    for (int i = 0; i < 3000; ++i) step();  // warm up
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = gAllocations.load(std::memory_order_relaxed);
        step();
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

}  // namespace

// Arg 1: views moved and their bars ticked every frame; 0: the same views idle.
BENCHMARK(BM_FrameOfActorViews)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
