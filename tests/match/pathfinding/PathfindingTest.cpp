// Platform geometry and the path graph on small levels with known shortest paths.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "LogCapture.h"
#include "match/level/Platform.h"
#include "match/pathfinding/GraphManager.h"
#include "match/pathfinding/PathFindingUtils.h"

namespace {

using namespace ProjectVantor::Match;

// A level of walkable segments built from (left x, right x, top y), lifted by 2 so that none is a ground
// platform (a centre below 0 is clipped to the level zones, and these levels have none).
constexpr float kLift = 2;
rt::Vector2 At(float x, float y) {
    return {x, y + kLift};
}
struct SmallLevel {
    std::vector<std::unique_ptr<Platform1D>> owned;
    std::vector<Platform1D*> platforms, walls;
    std::vector<Platform2D*> boxes;
    std::vector<ColliderArea*> areas;
    Platform1D* Add(float left, float right, float top) {
        const float cx = (left + right) / 2;
        top += kLift;
        owned.push_back(
            std::make_unique<Platform1D>(rt::Vector2{cx, top - 0.5f}, rt::Vector2{left - cx, 0.5f},
                                         rt::Vector2{right - cx, 0.5f}, Layers::Layer::PLATFORM, 0, true));
        platforms.push_back(owned.back().get());
        return owned.back().get();
    }
    void Generate(GraphManager& graph, rt::Vector2 start, float jump, float box = 50) {
        graph.GenerateShortestPaths(At(start.x, start.y), jump, box, box, platforms, walls, boxes, areas,
                                    Layers::LayerMask::WALL_MASK, 1);
    }
};

TEST(PlatformTest, NodeSamplingAndCornersFollowTheTopEdge) {
    Platform1D six({3, 0}, {-3, 0.5f}, {3, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    ASSERT_EQ(six.Nodes().size(), 13u);
    const float gap = six.Nodes()[1]->Position().x - six.Nodes()[0]->Position().x;
    EXPECT_NEAR(gap, 0.49998f, 1e-5f);
    EXPECT_NEAR(six.Nodes()[0]->Position().x, 0.0001f, 1e-6f);
    EXPECT_NEAR(six.Nodes()[0]->Position().y, 0.501f, 1e-6f);
    Platform1D tiny({0, 0}, {-0.2f, 0.5f}, {0.2f, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    ASSERT_EQ(tiny.Nodes().size(), 2u);
    EXPECT_NEAR(tiny.Nodes()[1]->Position().x, 0.1999f, 1e-6f);
    Platform2D box({10, 5}, {4, 2}, 0, true);
    EXPECT_EQ(box.TopLeft(), (rt::Vector2{8, 6}));
    EXPECT_EQ(box.TopRight(), (rt::Vector2{12, 6}));
    EXPECT_EQ(box.BottomLeft(), (rt::Vector2{8, 4}));
    EXPECT_EQ(box.BottomRight(), (rt::Vector2{12, 4}));
    Platform1D point({1, 1}, {0, 0}, {0, 0}, Layers::Layer::PLATFORM, 0, false);
    EXPECT_TRUE(point.HasGeometry());
    rt::LogCapture log;
    Platform1D reversed({0, 0}, {1, 0}, {-1, 0}, Layers::Layer::PLATFORM, 0, true);
    EXPECT_FALSE(reversed.HasGeometry());
    EXPECT_TRUE(reversed.Nodes().empty());
    EXPECT_TRUE(log.Has("Platform constructor error: pointTopRight is at the left of pointTopLeft"));
}

TEST(PlatformTest, AGroundPlatformIsClippedToTheBottomRowZones) {
    const std::vector<LevelZone> zones{LevelZone({10, 5}, {10, 5}), LevelZone({25, 5}, {5, 5}),
                                       LevelZone({10, 20}, {10, 5})};
    Platform2D ground({18.5f, -0.5f}, {43, 1}, 0, false, zones);  // x -3 .. 40
    EXPECT_FLOAT_EQ(ground.TopLeft().x, 0);
    EXPECT_FLOAT_EQ(ground.TopRight().x, 30);
    Platform2D alone({50, -0.5f}, {4, 1}, 0, false, zones);  // touches no zone: zero length
    EXPECT_FLOAT_EQ(alone.PlatformSizeX(), 0);
}

TEST(PathfindingTest, ClosestNodeNeedsADistanceBelowThree) {
    Platform1D p({0, -0.501f}, {-0.1f, 0.5f}, {0.1f, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    std::vector<PlatformNode*> nodes{p.Nodes()[0].get()};
    const rt::Vector2 at = nodes[0]->Position();
    EXPECT_EQ(PathFindingUtils::GetClosestNode(at + rt::Vector2{0, 3}, nodes, true), nullptr);
    EXPECT_EQ(PathFindingUtils::GetClosestNode(at + rt::Vector2{0, 2.99f}, nodes, true), nodes[0]);
    EXPECT_EQ(PathFindingUtils::GetClosestNode(at, nodes, false), nullptr);  // not accessible
}

TEST(PathfindingTest, ShortestPathsReachPlatformsWithinTheJumpAndTheCacheHolds) {
    SmallLevel level;
    Platform1D* a = level.Add(0, 4, 0);
    Platform1D* b = level.Add(5, 8, 1);      // 1.41 from a's right end
    Platform1D* c = level.Add(9, 12, 2.5f);  // 1.80 from b's right end
    Platform1D* far = level.Add(20, 24, 0);  // 8 away: unreachable
    GraphManager graph;
    level.Generate(graph, {0.5f, 0.001f}, 2);
    EXPECT_TRUE(a->IsAccessible() && b->IsAccessible() && c->IsAccessible());
    EXPECT_FALSE(far->IsAccessible());
    const auto& path = graph.GetShortestPath(At(10.5f, 2.6f), true);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front()._platform, a);
    EXPECT_EQ(path.back()._platform, c);
    EXPECT_FLOAT_EQ(path.back()._position.y, 2.5f + kLift);
    // Same inputs: no rebuild; a start moved by 0.000005 keeps the cache, by 0.1 rebuilds.
    const int built = graph.GenerationCount();
    level.Generate(graph, {0.5f, 0.001f}, 2);
    level.Generate(graph, {0.500005f, 0.001f}, 2);
    EXPECT_EQ(graph.GenerationCount(), built);
    level.Generate(graph, {0.6f, 0.001f}, 2);
    EXPECT_EQ(graph.GenerationCount(), built + 1);
    // A created wall changes the inputs.
    Platform1D wall(At(4.5f, 1), {-0.25f, 1}, {0.25f, 1}, Layers::Layer::WALL, 0, false);
    level.walls.push_back(&wall);
    level.Generate(graph, {0.6f, 0.001f}, 2);
    EXPECT_EQ(graph.GenerationCount(), built + 2);
    // The wall (x 4.25 .. 4.75, y 0 .. 2) blocks the jump from a to b: b and c are cut off.
    EXPECT_TRUE(a->IsAccessible());
    EXPECT_FALSE(b->IsAccessible());
    EXPECT_FALSE(c->IsAccessible());
    rt::LogCapture log;
    EXPECT_TRUE(graph.GetShortestPath(At(10.5f, 2.6f), true).empty());
}

TEST(PathfindingTest, TheWalkFollowsLevelGroundBetweenJumps) {
    SmallLevel level;
    Platform1D* first = level.Add(0, 5, 0);
    Platform1D* second = level.Add(7, 12, 0.5f);
    GraphManager graph;
    level.Generate(graph, {2, 0.001f}, 2.5f);
    const auto& path = graph.GetShortestPath(At(9, 0.6f), false);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path[0]._position.x, 2, 1e-4f);
    EXPECT_NEAR(path[1]._position.x, first->TopRight().x, 1e-3f);  // the jump leaves from the last node
    EXPECT_NEAR(path[2]._position.x, second->TopLeft().x, 1e-3f);
    // Two points straight from one platform to the next: the walk goes along the first to its end, then
    // lands on the second's end before walking on.
    std::vector<PathPoint> points{{At(2, 0), first}, {At(9, 0.5f), second}};
    PathFindingUtils::MakePathOnTheGroundAsMuchAsPossible(points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1]._position, first->TopRight());
    EXPECT_EQ(points[2]._position, second->TopLeft());
    EXPECT_NEAR(path[3]._position.x, 9, 0.3f);
    EXPECT_EQ(path[3]._platform, second);
}

TEST(PathfindingTest, ABoxThatCutsAPlatformAddsDynamicNodesAndPlaysEndWithinTheReach) {
    SmallLevel level;
    level.Add(0, 10, 0);
    GraphManager graph;
    level.Generate(graph, {5, 0.001f}, 2, 3);  // box x 2 .. 8 cuts the platform: dynamic nodes at the cuts
    const auto& nodes = graph.NodesInConstraints();
    ASSERT_FALSE(nodes.empty());
    int dynamic = 0;
    for (PlatformNode* n : nodes) dynamic += n->Dynamic();
    EXPECT_EQ(dynamic, 0);                        // both cuts fall on nodes (within 0.05)
    level.Generate(graph, {5.2f, 0.001f}, 2, 3);  // box x 2.2 .. 8.2: cuts 0.2 from the nearest nodes
    dynamic = 0;
    for (PlatformNode* n : graph.NodesInConstraints()) dynamic += n->Dynamic();
    EXPECT_EQ(dynamic, 2);
    const auto& path = graph.GetShortestPath(At(6.0f, 0), true);
    ASSERT_EQ(path.size(), 2u);
    const float nodeX =
        PathFindingUtils::GetClosestNode(At(6.0f, 0), graph.NodesInConstraints(), false)->Position().x;
    EXPECT_NEAR(path.back()._position.x, 6.0f, 1e-4f);
    (void)nodeX;
    // 2 beyond the reachable end: a quarter past the destination node, then held at the reachable extent.
    const auto& beyond = graph.GetShortestPath(At(10.2f, 0), true);
    EXPECT_NEAR(beyond.back()._position.x, 8.2f, 1e-4f);
}

}  // namespace
