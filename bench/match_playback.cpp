// The match controller's hot paths: one frame of playback over a prediction of 1,000 events on 100 live
// objects, the shortest paths of a 500-node platform graph, and building the sample campaign level.
// Allocations are counted by replacing the global operator new ("allocs/frame" once warm).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/ObjectConfigKinds.h"
#include "content/levels/TestLevels.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "match/controller/GameController.h"
#include "net/NetRegistration.h"

#include "CountingAllocator.h"
#include "Reflection.h"

namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

using namespace ProjectVantor::Match;
namespace Ev = ProjectVantor::Messages;
namespace Records = Kyr::Mobile::Messaging::ClientGameServer;

// The least a view can be: it remembers its position and draws nothing, so the playback timing
// holds no rendering.
class BenchView final : public IObjectView {
public:
    rt::Vector2 p;
    rt::Vector2 Position() const override { return p; }
    void SetPosition(rt::Vector2 v) override { p = v; }
    void ReturnToPool() override {}
};
class BenchPools final : public IMatchViewPools {
public:
    // Nothing is pooled: every call allocates a new view. BM_PlaybackFrame therefore lets the
    // objects appear before it starts counting allocations.
    std::shared_ptr<IObjectView> GetFromPool(Ev::ObjectType) override {
        return std::make_shared<BenchView>();
    }
};

// Stands in for the asset manager service. Every hash gets the same config and the chapter list is
// whatever the benchmark put there, so no asset files are needed for either.
class BenchAssets final : public ResourcesAssetManager {
    RT_OBJECT(BenchAssets, ResourcesAssetManager, "Bench.Assets")
public:
    ObjectConfig* config = nullptr;
    std::vector<ChapterInfo*> chapters;
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t) override { return config; }
    std::vector<ChapterInfo*> GetChaptersInfo() override { return chapters; }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BenchAssets)

struct Match {
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
    // Held by value because the controller keeps using its address. Members are destroyed after
    // the destructor body, so the pools outlive the application and the objects torn down there.
    BenchPools pools;
    BenchAssets* assets = nullptr;
    GameController* controller = nullptr;
    Match() {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        Kyr::Mobile::RegisterNetTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        assets = rt::CreateInstance<BenchAssets>();
        assets->config = rt::CreateInstance<DefaultConfig>();
        // The asset service is registered, with its config already set, before the controller is
        // created and initialized.
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            assets);
        controller = rt::GameObject::Create("Game controller")->AddComponent<GameController>();
        // Only the pools are named; the other views keep their defaults.
        controller->SetViews(MatchViews{.pools = &pools});
        controller->Initialize();
    }
    ~Match() {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
};

// Gives both kinds of event the same mapping from index to target, so a trajectory finds the
// object its lifetime event announced. Index 100 becomes target 4196.
Records::SimulationEventFields Fields(uint32_t index, float start, float end) {
    Records::SimulationEventFields f;
    f.target = index + (1u << 12);
    f.startTimestamp = start, f.endTimestamp = end;
    return f;
}

void BM_PlaybackFrame(benchmark::State& state) {
    Match match;
    EventList prediction;
    // One lifetime event for each of the indices 100 to 199; the trajectories below reuse these
    // indices.
    for (uint32_t i = 0; i < 100; ++i) {
        Records::ObjectLifetimeEventFields f;
        f.objectType = "ObjectGeneric";
        f.cardEventFields.simulationEventFields = Fields(100 + i, 0, -1);
        prediction.push_back(std::make_shared<const Ev::ObjectLifetimeEvent>(f));
    }
    // Nine trajectories per object, 900 in all. For example k = 250 goes to index 150 and starts
    // at x = 10.
    for (uint32_t k = 0; k < 900; ++k) {
        Records::LinearTrajectoryEventFields f;
        f.velocity = {1, 0.5f};
        f.trajectoryEventFields.startPosition = {float(k % 30), 1};
        f.trajectoryEventFields.cardEventFields.simulationEventFields = Fields(100 + k % 100, 0, -1);
        prediction.push_back(std::make_shared<const Ev::LinearTrajectoryEvent>(f));
    }
    match.controller->OnPredictionReceived(prediction);
    match.controller->SimulationUpdate();
    match.controller->Simulate(0.01f);  // creates the objects
    // Later than the warm-up time of 0.01 and only ever increased, so playback always moves
    // forward.
    float t = 0.02f;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // The counter is read right around Simulate, so allocations made by the setup or by the
        // benchmark library are not charged to a frame.
        const uint64_t before = gAllocations.load();
        match.controller->Simulate(t);
        allocations += gAllocations.load() - before;
        t += 0.0166f;
    }
    state.counters["events"] = static_cast<double>(match.controller->PlaybackCount());
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlaybackFrame)->Unit(benchmark::kMicrosecond);

void BM_ShortestPaths500Nodes(benchmark::State& state) {
    // 50 platforms of 4.5 units (10 nodes each) on a 10 x 5 grid, each within a jump of its neighbours.
    std::vector<std::unique_ptr<Platform1D>> owned;
    // These are borrowed pointers into owned, which has to stay alive as long as the graph uses
    // them. The walls, boxes and areas stay empty.
    std::vector<Platform1D*> platforms, walls;
    std::vector<Platform2D*> boxes;
    std::vector<ColliderArea*> areas;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 10; ++col) {
            // Columns are 5.5 apart and platforms 4.5 wide, which leaves a gap of 1: column 0
            // spans 0 to 4.5 and column 1 spans 5.5 to 10. Row tops lie at 2, 3.5, 5, 6.5 and 8.
            const float cx = static_cast<float>(col) * 5.5f + 2.25f, top = 2 + static_cast<float>(row) * 1.5f;
            // The centre sits 0.5 below top and both end points 0.5 above the centre, so the
            // walking surface is exactly at top.
            owned.push_back(std::make_unique<Platform1D>(rt::Vector2{cx, top - 0.5f},
                                                         rt::Vector2{-2.25f, 0.5f}, rt::Vector2{2.25f, 0.5f},
                                                         Layers::Layer::PLATFORM, 0, true));
            platforms.push_back(owned.back().get());
        }
    GraphManager graph;
    size_t nodes = 0;
    float x = 1;
    for (auto _ : state) {
        x = x == 1 ? 1.001f : 1;  // a new start every call: the graph is rebuilt
        // The start lies just above the surface of the first platform, at height 2.
        graph.GenerateShortestPaths({x, 2.001f}, 2, 100, 100, platforms, walls, boxes, areas,
                                    Layers::LayerMask::WALL_MASK, 1);
        nodes = graph.NodesInConstraints().size();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_ShortestPaths500Nodes)->Unit(benchmark::kMillisecond);

void BM_BuildSampleCampaignLevel(benchmark::State& state) {
    // The path is relative to the working directory. A file that cannot be opened leaves the text
    // empty, which is what the check below catches.
    std::ifstream in("assets/samples/content/chapter1/stage_01_layout.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string layout = text.str();
    if (layout.empty()) {
        state.SkipWithError("run from the repository root: the sample layout is not found");
        return;
    }
    for (auto _ : state) {
        // Each pass builds a new match, because a level can only be timed from the start on a
        // controller that has not built it yet. That setup is not timed.
        state.PauseTiming();
        auto match = std::make_unique<Match>();
        auto* info = rt::CreateInstance<TextLevelInfo>();
        info->Set(layout);
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        match->assets->chapters = {chapter};
        bool done = false;
        state.ResumeTiming();
        // The callback sets done by reference, and the loop below steps the application until it
        // does. The time is therefore the work of all the frames the build takes, without waiting
        // for real time between them.
        match->controller->StartCoroutine(
            match->controller->InitializeLevel({true, false}, 0, 1, [&] { done = true; }));
        while (!done) match->app->Step(0.016f);
        state.PauseTiming();
        // Destroys the application and all objects, including the level info and chapter created
        // for this pass.
        match.reset();
        // The timer has to be running again here, since the next pass opens with PauseTiming.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSampleCampaignLevel)->Unit(benchmark::kMillisecond);

}  // namespace
