// The path graph of one generation: nodes in insertion order, weighted undirected edges, and the Dijkstra
// shortest paths from one start node. Insertion order decides ties (the first of equal weights wins).
#pragma once

#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "match/level/Platform.h"

namespace ProjectVantor::Match {

struct Edge {
    PlatformNode* m_node = nullptr;
    float m_weight = 0;
    int m_index = -1;  // the node's place in the graph
};

class GraphAdjacencyList {
public:
    static constexpr float kUnreached = std::numeric_limits<float>::max();

    void Clear();
    // The node's place in the graph (its earlier place when it was already added).
    int AddNode(PlatformNode* node);
    // Both ends must be nodes of the graph; otherwise a log line and nothing.
    void AddEdge(PlatformNode* startNode, PlatformNode* endNode, float weight);
    // The same by the places AddNode returned, for callers that add many edges.
    void AddEdge(int startIndex, int endIndex, float weight);
    void FindShortestPaths_Dijkstra(PlatformNode* startNode);
    // The reached nodes with their predecessor and path length.
    bool HasPath(PlatformNode* node) const;
    float PathLength(PlatformNode* node) const;
    // From the start (first) to the destination (last); the start node's own path holds it twice. Empty,
    // with a warning, when no path leads to the destination.
    const std::vector<PlatformNode*>& GetShortestPath(PlatformNode* destinationNode);
    // Marks every node of the given platforms reachable or not, then each platform accessible when at least
    // two of its nodes are; refreshes the accessible box.
    void UpdateNodesAccessibility(
        const std::vector<std::pair<IPlatform*, std::vector<PlatformNode*>>>& platforms,
        const IGraphManager& graphManager);
    rt::Vector2 PathAccessibilitySize() const { return _pathAccessibilitySize; }
    rt::Vector2 PathAccessibilityCenter() const { return _pathAccessibilityCenter; }
    size_t NodeCount() const { return _nodes.size(); }
    size_t EdgeCount() const;
    PlatformNode* StartNode() const { return _startNode; }

private:
    int IndexOf(PlatformNode* node) const;

    PlatformNode* _startNode = nullptr;
    std::vector<PlatformNode*> _nodes;
    std::unordered_map<PlatformNode*, int> _index;
    std::vector<std::vector<Edge>> _edges;
    std::vector<int> _predecessor;  // -1: none
    std::vector<float> _weight;     // kUnreached: not reached
    std::vector<char> _visited;
    std::vector<std::pair<float, int>> _frontier;  // min-heap of (path length, place); stale entries skipped
    std::vector<PlatformNode*> _shortestPath;
    rt::Vector2 _pathAccessibilitySize, _pathAccessibilityCenter;
};

}  // namespace ProjectVantor::Match
