// The per-frame cost of the play-position previews while a card is dragged: a play-at-position card whose
// pointer sits in a no-card area (the snap walk runs every frame) over a level of 40 zones and 60 areas, and
// a throw arc with its 20-unit overshoot swept against 130 platforms and walls. "allocs/frame" counts heap
// allocations once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cardmodel/CardInfoNode.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "gamedata/NoActionAreaUtils.h"
#include "match/cardplay/PlayPositionRules.h"
#include "view/input/PreviewCurves.h"
#include "view/input/PreviewLanding.h"
#include "view/input/VisualFeedbacksManager.h"

#include "CountingAllocator.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::View;
using namespace ProjectVantor::CardModel;

// One object answers for the match in three roles: targeting context for the nodes, match data for
// PlayPositionRules and feedback context for VisualFeedbacksManager, all drawing on the same hero,
// zones and areas. The snap benchmark registers it as the current targeting context, lets the
// rules turn a pointer into an allowed position and passes the resulting preview to the feedback
// manager. The arc benchmark uses none of this: it computes a parabola and searches it for a
// landing point among platforms, blocks and walls it builds itself.
class BenchMatch final : public TargetingContext, public Match::IPlayPositionMatch, public IFeedbackContext {
public:
    Match::PlayHero hero{.center = {0, 1}, .centerOffset = {0, 1}, .position = {0, 0}};
    std::vector<LevelZone> zones;
    std::vector<DataCommon::NoActionArea> areas;
    std::vector<Match::PathPoint> path;
    IHeroPreviews previews;

    BenchMatch() {
        for (int i = 0; i < 40; ++i) zones.emplace_back(rt::Vector2{i * 10.0f, 10}, rt::Vector2{5.5f, 10});
        // Areas are centred 7 apart, starting at {5, 1}. Both pointer positions of the timed loop,
        // {5.2, 1.3} and {5.2, 0.7}, lie close to that first centre and so inside the area. The
        // last argument runs from 1 to 60 and is never 0.
        for (int i = 0; i < 60; ++i)
            areas.emplace_back(rt::Vector2{5.0f + i * 7, 1}, rt::Vector2{1, 5},
                               DataCommon::NoActionArea::Type::NoCardArea, static_cast<uint16_t>(i + 1));
    }
    std::optional<LocalHeroState> LocalHero() const override {
        return LocalHeroState{.center = hero.center, .position = hero.position, .isGrounded = true};
    }
    bool IsOutsideLevelZones(Vector2 p, const Area& area) const override {
        return NoActionAreaUtils::IsOutsideLevelZones(zones, p, area, nullptr);
    }
    bool IsTargetInNoActionArea(const CardInfoNode& info, Vector2 p, const Area& area) const override {
        return NoActionAreaUtils::IsTargetInNoActionArea(areas, info, p, area, nullptr);
    }
    // Hands the point straight back, so snapping to a path node never shifts a position here.
    std::optional<Vector2> GetClosestPathNode(Vector2 p) const override { return p; }
    void GenerateShortestPaths(const ShortestPathsRequest&) override {}
    std::optional<Match::PlayHero> Hero() const override { return hero; }
    std::span<const LevelZone> LevelZones() const override { return zones; }
    std::span<const DataCommon::NoActionArea> NoActionAreas() const override { return areas; }
    // The interface returns a reference, so the path has to be a member. It stays empty.
    const std::vector<Match::PathPoint>& GetShortestPath(rt::Vector2, bool) override { return path; }
    rt::Vector2 PathAccessibilitySize() const override { return {50, 50}; }
    IHeroPreviews& Previews() override { return previews; }
    void ShowAimIcon(bool) override {}
    void SetAimIconCanPlay(bool) override {}
    float FollowPathAirSpeedMultiplier() const override { return 1; }
};

void BM_PlayAtPositionSnapFrame(benchmark::State& state) {
    RegisterCardModelTypes();
    auto owned = std::make_unique<BenchMatch>();
    // Taken before owned is moved from. Moving a unique_ptr leaves the object in place, so the
    // reference stays good while the context is registered.
    BenchMatch& match = *owned;
    auto previous = TargetingContext::Register(std::move(owned));
    NodeCanvas canvas;
    // Node::Create is given an ID and its result is cast, so the ID and the class in the cast must
    // always name the same node type.
    auto* info = static_cast<CardInfoNode*>(Node::Create(canvas, CardInfoNode::ID, {0, 0}));
    auto* node = static_cast<PlayAtPositionInteractionNode*>(
        Node::Create(canvas, PlayAtPositionInteractionNode::ID, {0, 0}));
    node->m_playArea->SetValue(Area(AreaShape::CIRCLE, 0.5f, {0, 0}, {0, 0}));
    Match::PlayPositionRules rules(match);
    VisualFeedbacksManager manager(match);
    // The rules and the feedback manager must be set up with the same node, since the preview of
    // one is shown by the other.
    rules.Select(*node);
    manager.Initialize(*node);
    bool canPlay = false;
    // Gives the rules a valid spot at {2, 1}, to the left of the first area, before timing starts,
    // so that the first timed frame already has somewhere to walk from.
    rules.GetAllowedPlayPosition({2, 1}, canPlay, *info, *node);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = gAllocations.load();
        // Alternate the pointer so every frame walks from the last valid spot into the area again.
        const rt::Vector2 pointer = frames % 2 == 0 ? rt::Vector2{5.2f, 1.3f} : rt::Vector2{5.2f, 0.7f};
        // Also writes canPlay, which ShowInteractionFeedbacks reads below, so this call has to
        // come first in the frame.
        const rt::Vector2 allowed = rules.GetAllowedPlayPosition(pointer, canPlay, *info, *node);
        benchmark::DoNotOptimize(allowed);
        rules.FollowHero(false);
        manager.ShowInteractionFeedbacks(rules.Preview(allowed), false, canPlay);
        // Frames 0 to 10 are left out as warm-up.
        if (frames > 10) allocations += gAllocations.load() - before;
        ++frames;
    }
    // Eleven frames went uncounted, hence the divisor: of 1,000 frames, 11 to 999 are counted,
    // which is 989. With eleven frames or fewer there is nothing to average and the counter reads
    // 0.
    state.counters["allocs/frame"] =
        frames > 11 ? static_cast<double>(allocations) / static_cast<double>(frames - 11) : 0;
    // Puts back the context found at the start, so later benchmarks do not run against this one's
    // match.
    TargetingContext::Register(std::move(previous));
}
BENCHMARK(BM_PlayAtPositionSnapFrame);

void BM_ThrowArcLanding(benchmark::State& state) {
    // The level is described by raw pointers while these vectors own the objects. Each object has
    // its own heap allocation, so the pointers survive the vectors growing. Platforms and walls
    // share owned1D.
    std::vector<std::unique_ptr<Match::Platform1D>> owned1D;
    std::vector<std::unique_ptr<Match::Platform2D>> owned2D;
    std::vector<Match::Platform1D*> platforms, walls;
    std::vector<Match::Platform2D*> blocks;
    // Platforms are 2 wide and 3 apart, the first spanning x 39 to 41. Everything in the level
    // lies well beyond the throw's target at x 6, so the arc meets nothing on its way there.
    for (int i = 0; i < 100; ++i) {
        owned1D.push_back(std::make_unique<Match::Platform1D>(rt::Vector2{i * 3.0f + 40, 2},
                                                              rt::Vector2{-1, 0.2f}, rt::Vector2{1, 0.2f},
                                                              Layers::Layer::PLATFORM, 0, true));
        platforms.push_back(owned1D.back().get());
    }
    for (int i = 0; i < 10; ++i) {
        owned1D.push_back(std::make_unique<Match::Platform1D>(rt::Vector2{i * 4.0f + 60, 1},
                                                              rt::Vector2{-0.25f, 1}, rt::Vector2{0.25f, 1},
                                                              Layers::Layer::WALL, 3, false));
        walls.push_back(owned1D.back().get());
    }
    for (int i = 0; i < 20; ++i) {
        owned2D.push_back(
            std::make_unique<Match::Platform2D>(rt::Vector2{i * 5.0f + 80, 3}, rt::Vector2{2, 2}, 0, false));
        blocks.push_back(owned2D.back().get());
    }
    // The order is platforms, blocks, walls. Platforms and walls have the same type, so swapping
    // them would still compile.
    const LevelPlatforms level{platforms, blocks, walls};
    std::vector<rt::Vector2> samples;
    std::vector<rt::Vector3> curve;
    // Reserved once and only cleared in the loop, which keeps the capacity: up to 1,024 points,
    // filling them allocates nothing.
    samples.reserve(1024);
    curve.reserve(1024);
    for (auto _ : state) {
        samples.clear();
        curve.clear();
        // The speed is worked out for this start and target, so Parabola must be given the same
        // two points.
        const float speed = PreviewCurves::ThrowSpeed({0, 1}, {6, 5}, 1.2f);
        PreviewCurves::Parabola({0, 1}, {6, 5}, speed, -4.905f, 20, samples);
        // The landing search takes 3D points, so each sample is lifted to z 0.
        for (rt::Vector2 s : samples) curve.push_back({s.x, s.y, 0});
        int index = 0;
        benchmark::DoNotOptimize(
            PreviewLanding::FindAABBIntersectionPointWithPlatform(curve, {0.3f, 0.3f}, level, index));
    }
}
BENCHMARK(BM_ThrowArcLanding);

}  // namespace
