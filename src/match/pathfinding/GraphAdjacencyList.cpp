/*
 * Stores nodes by place and finds the shortest paths from one start node. Nodes must be added
 * before their edges, and FindShortestPaths_Dijkstra must run before the path queries, which read
 * the weights and predecessors it leaves behind. UpdateNodesAccessibility turns those same results
 * into flags on nodes and platforms and into the box around the accessible platforms.
 */
#include "match/pathfinding/GraphAdjacencyList.h"

#include <algorithm>
#include <string>

#include "engine/debugging/Debug.h"
#include "match/pathfinding/PlatformUtils.h"

namespace ProjectVantor::Match {

void GraphAdjacencyList::Clear() {
    _startNode = nullptr;
    _nodes.clear();
    _index.clear();
    // The inner lists are emptied but the outer vector keeps its size, so the next graph reuses
    // their storage. _edges can therefore be longer than _nodes.
    for (auto& list : _edges) list.clear();
    _predecessor.clear();
    _weight.clear();
}

int GraphAdjacencyList::IndexOf(PlatformNode* node) const {
    auto it = _index.find(node);
    return it == _index.end() ? -1 : it->second;
}

int GraphAdjacencyList::AddNode(PlatformNode* node) {
    // The place is the node count before the push, so the third distinct node gets 2. When the
    // node is already known, emplace changes nothing and yields its earlier entry.
    const auto [it, added] = _index.emplace(node, static_cast<int>(_nodes.size()));
    if (!added) return it->second;
    _nodes.push_back(node);
    if (_edges.size() < _nodes.size()) _edges.resize(_nodes.size());
    return it->second;
}

// Adds one direction only; an undirected edge takes a second call with the ends swapped.
void GraphAdjacencyList::AddEdge(PlatformNode* startNode, PlatformNode* endNode, float weight) {
    const int a = IndexOf(startNode);
    if (a < 0) {
        CobbalEngine::Debug::Log("Cannot create edge from a non-existent start vertex.");
        return;
    }
    const int b = IndexOf(endNode);
    if (b < 0) {
        CobbalEngine::Debug::Log("Cannot create edge from a non-existent end vertex.");
        return;
    }
    _edges[a].push_back({endNode, weight, b});
}

void GraphAdjacencyList::AddEdge(int a, int b, float weight) {
    const int n = static_cast<int>(_nodes.size());
    if (a < 0 || a >= n) {
        CobbalEngine::Debug::Log("Cannot create edge from a non-existent start vertex.");
        return;
    }
    if (b < 0 || b >= n) {
        CobbalEngine::Debug::Log("Cannot create edge from a non-existent end vertex.");
        return;
    }
    _edges[a].push_back({_nodes[b], weight, b});
}

size_t GraphAdjacencyList::EdgeCount() const {
    size_t n = 0;
    // Counts up to the node count, since lists past it are left from a larger graph. An edge
    // stored in both directions counts twice.
    for (size_t i = 0; i < _nodes.size(); ++i) n += _edges[i].size();
    return n;
}

void GraphAdjacencyList::FindShortestPaths_Dijkstra(PlatformNode* startNode) {
    _startNode = startNode;
    const size_t n = _nodes.size();
    _predecessor.assign(n, -1);
    _weight.assign(n, kUnreached);
    const int start = IndexOf(startNode);
    // With a start outside the graph, every weight stays kUnreached and HasPath is false for all
    // nodes.
    if (start < 0) return;
    // The start is its own predecessor, which is where GetShortestPath stops its walk back.
    _predecessor[start] = start;
    _weight[start] = 0;
    // Nodes settle in order of path length, the lower place first among equals; a node's first relaxation
    // to a length wins over later equal ones. Only reached nodes enter the heap: the rest never settle.
    _visited.assign(n, 0);
    _frontier.clear();
    const auto later = [](const std::pair<float, int>& x, const std::pair<float, int>& y) { return x > y; };
    _frontier.push_back({0.0f, start});
    while (!_frontier.empty()) {
        std::pop_heap(_frontier.begin(), _frontier.end(), later);
        const auto [length, best] = _frontier.back();
        _frontier.pop_back();
        // A node is pushed again each time its length improves. If it was pushed at 9 and then at
        // 7, the entry of 9 no longer matches its weight and is skipped.
        if (_visited[best] || length != _weight[best]) continue;
        _visited[best] = 1;
        // Settling a node for good relies on weights not being negative. With S-A 2, A-B 3 and S-B
        // 6, B first gets 6 from S; when A settles at 2, the sum 5 replaces it and A becomes B's
        // predecessor.
        for (const Edge& e : _edges[best]) {
            const int to = e.m_index;
            if (to < 0 || _visited[to]) continue;
            const float sum = e.m_weight + _weight[best];
            if (!(_weight[to] > sum)) continue;
            _weight[to] = sum, _predecessor[to] = best;
            _frontier.push_back({sum, to});
            std::push_heap(_frontier.begin(), _frontier.end(), later);
        }
    }
}

bool GraphAdjacencyList::HasPath(PlatformNode* node) const {
    const int i = IndexOf(node);
    // A node added since the last search has a place past the end of _weight and counts as
    // unreached.
    return i >= 0 && static_cast<size_t>(i) < _weight.size() && _weight[i] != kUnreached;
}

float GraphAdjacencyList::PathLength(PlatformNode* node) const {
    return HasPath(node) ? _weight[IndexOf(node)] : kUnreached;
}

// The result refers to a member that the next call overwrites, so a caller that needs it longer
// must copy it.
const std::vector<PlatformNode*>& GraphAdjacencyList::GetShortestPath(PlatformNode* destination) {
    _shortestPath.clear();
    if (!HasPath(destination)) {
        const rt::Vector2 p = destination ? destination->Position() : rt::Vector2{};
        CobbalEngine::Debug::LogWarning("GetShortestPath failed: no path leads to node at position (" +
                                        std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        return _shortestPath;
    }
    const int start = IndexOf(_startNode);
    int i = IndexOf(destination);
    // The path is collected from the destination back to the start, then reversed.
    _shortestPath.push_back(_nodes[i]);
    // The predecessors form a tree rooted at the start; the bound guards a corrupted chain.
    for (size_t guard = 0; guard <= _nodes.size(); ++guard) {
        i = _predecessor[i];
        _shortestPath.push_back(_nodes[i]);
        if (i == start) break;
    }
    std::reverse(_shortestPath.begin(), _shortestPath.end());
    return _shortestPath;
}

// Needs the search results of the current graph. It goes through the nodes of each platform
// itself, not the listed ones, so a node that was left out of the graph is marked inaccessible.
void GraphAdjacencyList::UpdateNodesAccessibility(
    const std::vector<std::pair<IPlatform*, std::vector<PlatformNode*>>>& platforms,
    const IGraphManager& gm) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // The extremes are inverted so that the first accessible platform replaces them all.
    rt::Vector2 min{kMax, kMax}, max{-kMax, -kMax};
    bool any = false;
    for (const auto& [platform, list] : platforms) {
        int reached = 0;
        for (const auto& node : platform->Nodes()) {
            node->IsAccessible = HasPath(node.get());
            reached += node->IsAccessible;
        }
        // Dynamic nodes are held apart from the platform's own nodes but count towards the same
        // two.
        if (DynamicNodes* dynamic = PlatformUtils::GetDynamicNodes(gm, *platform)) {
            for (PlatformNode* node : {dynamic->m_minX.get(), dynamic->m_maxX.get()}) {
                if (!node) continue;
                node->IsAccessible = HasPath(node);
                reached += node->IsAccessible;
            }
        }
        platform->SetAccessibility(gm, reached >= 2);
        if (!platform->IsAccessible()) continue;
        any = true;
        const rt::Vector2 l = platform->MostLeftAccessiblePosition(),
                          r = platform->MostRightAccessiblePosition();
        min = {std::min({min.x, l.x, r.x}), std::min({min.y, l.y, r.y})};
        max = {std::max({max.x, l.x, r.x}), std::max({max.y, l.y, r.y})};
    }
    // Without this exit the inverted extremes would end up in the size and center.
    if (!any) {
        _pathAccessibilitySize = {0, 0};
        _pathAccessibilityCenter = {0, 0};
        return;
    }
    // Accessible ends at (1, 2) and (5, 3) give size (4, 1) and center (3, 2.5).
    _pathAccessibilitySize = max - min;
    _pathAccessibilityCenter = min + _pathAccessibilitySize / 2;
}

}  // namespace ProjectVantor::Match
