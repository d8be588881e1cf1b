// The shortest paths of the path graph against a plain scan-every-node search, on graphs full of equal
// lengths, where the order in which nodes settle decides every predecessor.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "LogCapture.h"
#include "match/level/Platform.h"
#include "match/pathfinding/GraphAdjacencyList.h"

namespace {

using namespace ProjectVantor::Match;

// Each trial puts the same random directed edges into an Arc list and into a GraphAdjacencyList,
// then searches both from one start node. ScanSearch supplies the expected predecessor and length
// of every node, and the graph's reachability, path length and last hop must agree with them. The
// second test covers adding a node twice and edges whose ends the graph does not hold.
struct Arc {
    int from, to;
    float weight;
};

// Settles the unsettled node of least length (the lowest place among equals) each round; strict relaxation.
void ScanSearch(size_t n, const std::vector<Arc>& arcs, int start, std::vector<int>& predecessor,
                std::vector<float>& length) {
    constexpr float kUnreached = std::numeric_limits<float>::max();
    std::vector<std::vector<Arc>> out(n);
    for (const Arc& a : arcs) out[a.from].push_back(a);
    predecessor.assign(n, -1);
    length.assign(n, kUnreached);
    std::vector<bool> settled(n, false);
    // The start is its own predecessor, so a value of 0 or more means reached for every node, the
    // start included, and -1 means unreached.
    predecessor[start] = start;
    length[start] = 0;
    for (size_t round = 0; round < n; ++round) {
        int best = -1;
        for (size_t i = 0; i < n; ++i)
            if (!settled[i] && (best < 0 || length[i] < length[best])) best = static_cast<int>(i);
        settled[best] = true;
        // The least length left is unreached, so every other unsettled node is unreached too. The
        // remaining rounds only settle them, without adding a weight to the largest float.
        if (length[best] == kUnreached) continue;
        for (const Arc& a : out[best])
            if (!settled[a.to] && length[a.to] > length[best] + a.weight)
                length[a.to] = length[best] + a.weight, predecessor[a.to] = best;
    }
}

TEST(GraphAdjacencyListTest, ShortestPathsMatchAScanOfEveryNodeOnTiedGraphs) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 40; ++trial) {
        const size_t n = 2 + random() % 60;
        std::vector<PlatformNode> nodes(n);
        for (size_t i = 0; i < n; ++i) nodes[i].Initialize(nullptr, {static_cast<float>(i), 0}, false);
        GraphAdjacencyList graph;
        for (PlatformNode& node : nodes) graph.AddNode(&node);
        // Small whole weights (zero included) make many equal lengths; some nodes stay unreached.
        std::vector<Arc> arcs;
        const size_t edges = random() % (3 * n);
        for (size_t k = 0; k < edges; ++k) {
            const int a = static_cast<int>(random() % n), b = static_cast<int>(random() % n);
            const float w = static_cast<float>(random() % 4);
            arcs.push_back({a, b, w});
            // Both overloads are mixed in one graph. The index form relies on nodes[i] having been
            // added as the graph's node i.
            if (k % 2)
                graph.AddEdge(a, b, w);
            else
                graph.AddEdge(&nodes[a], &nodes[b], w);
        }
        const int start = static_cast<int>(random() % n);
        graph.FindShortestPaths_Dijkstra(&nodes[start]);

        std::vector<int> predecessor;
        std::vector<float> length;
        ScanSearch(n, arcs, start, predecessor, length);
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << ", node " << i);
            ASSERT_EQ(graph.HasPath(&nodes[i]), predecessor[i] >= 0);
            if (predecessor[i] < 0) continue;
            // Exact equality holds because the weights are whole numbers from 0 to 3, whose sums
            // over at most 61 nodes a float stores without rounding.
            EXPECT_EQ(graph.PathLength(&nodes[i]), length[i]);
            const auto& path = graph.GetShortestPath(&nodes[i]);
            // The start's own path also has two entries, the start as both front and back.
            ASSERT_GE(path.size(), 2u);
            EXPECT_EQ(path.front(), &nodes[start]);
            EXPECT_EQ(path.back(), &nodes[i]);
            if (static_cast<int>(i) != start) {
                EXPECT_EQ(path[path.size() - 2], &nodes[predecessor[i]]);
            }
        }
    }
}

TEST(GraphAdjacencyListTest, EdgesNeedNodesOfTheGraph) {
    PlatformNode inside, outside;
    GraphAdjacencyList graph;
    EXPECT_EQ(graph.AddNode(&inside), 0);
    EXPECT_EQ(graph.AddNode(&inside), 0);
    rt::LogCapture log;
    graph.AddEdge(&inside, &outside, 1);
    // Adding the same node twice left one node in the graph, so index 1 is out of range here.
    graph.AddEdge(0, 1, 1);
    graph.AddEdge(-1, 0, 1);
    EXPECT_EQ(graph.EdgeCount(), 0u);
    graph.AddEdge(0, 0, 1);
    EXPECT_EQ(graph.EdgeCount(), 1u);
}

}  // namespace
