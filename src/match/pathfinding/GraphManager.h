// The platform pathfinding of one match: path nodes of the platforms inside a search box around the hero,
// edges for jumps no longer than the card's jump distance that no solid box, created wall or blocking
// collider area crosses, Dijkstra shortest paths from the hero, and the accessibility of every platform.
// The graph is rebuilt only when an input changes (lists compared by count and coordinate-sum fingerprint).
#pragma once

#include <utility>
#include <vector>

#include "Vector2.h"
#include "gamedata/Layers.h"
#include "match/level/Platform.h"
#include "match/pathfinding/GraphAdjacencyList.h"
#include "match/pathfinding/PathFindingUtils.h"

namespace ProjectVantor::Match {

class GraphManager final : public IGraphManager {
public:
    GraphManager() = default;
    GraphManager(const GraphManager&) = delete;
    GraphManager& operator=(const GraphManager&) = delete;
    // Forgets the last generation (nodes, graph, borrowed lists); the next generation rebuilds. Called
    // before a platform or area that the last generation used is destroyed.
    void Reset();

    // Brings the graph and the shortest paths from startPosition up to date and sets every platform's
    // accessibility. The lists are borrowed for the call; entireStage is not used by the client (false).
    void GenerateShortestPaths(rt::Vector2 startPosition, float maxJumpDistance, float maxDistanceX,
                               float maxDistanceY, const std::vector<Platform1D*>& platforms1D,
                               const std::vector<Platform1D*>& createdWalls,
                               const std::vector<Platform2D*>& platforms2D,
                               const std::vector<ColliderArea*>& colliderAreas,
                               Layers::LayerMask collisionLayerMask, float objectHeight,
                               bool entireStage = false);
    // The path from the start to the allowed point nearest the play position; fewer than two points means
    // no path. The same list object every time, valid until the next call or generation.
    const std::vector<PathPoint>& GetShortestPath(rt::Vector2 playPosition, bool jumpsOnly);

    const std::vector<PlatformNode*>& NodesInConstraints() const { return _nodesInConstraints; }
    rt::Vector2 PathAccessibilitySize() const { return _graph.PathAccessibilitySize(); }
    rt::Vector2 PathAccessibilityCenter() const { return _graph.PathAccessibilityCenter(); }
    const GraphAdjacencyList& Graph() const { return _graph; }
    // How many times the graph was built (the cache is bypassed).
    int GenerationCount() const { return _generationCount; }

private:
    void FindNodesInConstraints(float maxDistanceX, float maxDistanceY);
    void AddNodesInConstraints(IPlatform& platform, rt::Vector2 bottomLeft, rt::Vector2 topRight);
    void AddNodeInConstraint(IPlatform& platform, PlatformNode* node);
    bool IsPositionValid(rt::Vector2 position, rt::Vector2& collisionBottomLeft,
                         rt::Vector2& collisionTopRight,
                         const std::vector<const IPlatform*>* excludedPlatforms2D,
                         const std::vector<const IPlatform*>* excludedCreatedWall) const;
    void AddNodesIfNeeded();
    void CreateDynamicNodes(IPlatform& platform, float bottomY, float topY, bool leftCut, bool rightCut,
                            float minX, float maxX);
    void GenerateGraph(float maxJumpDistance);
    std::vector<PlatformNode*>* ListOf(IPlatform* platform);

    GraphAdjacencyList _graph;
    std::vector<PlatformNode*> _nodesInConstraints;
    std::vector<std::pair<IPlatform*, std::vector<PlatformNode*>>> _platformsInConstraintsDictionary;
    rt::Vector2 _startPositionOnPlatform;
    float _objectHeight = 0, _maxJumpDistance = 0, _maxDistanceX = 0, _maxDistanceY = 0;
    bool _entireStage = false;
    bool _generated = false;
    IPlatform* _startPlatform = nullptr;
    std::vector<Platform1D*> _platforms1D, _createdWalls;
    std::vector<Platform2D*> _platforms2D;
    std::vector<ColliderArea*> _colliderAreas;
    size_t _platforms1DCount = 0, _createdWallsCount = 0, _platforms2DCount = 0, _colliderAreasCount = 0;
    float _platforms1DIdKindOf = 0, _createdWallsIdKindOf = 0, _platforms2DIdKindOf = 0,
          _colliderAreasIdKindOf = 0;
    Layers::LayerMask _collisionLayerMask{};
    std::vector<PathPoint> _pathPoints;
    std::vector<const IPlatform*> _excludedPlatforms2D, _excludedCreatedWall;
    int _generationCount = 0;
    // GenerateGraph's scratch, one entry per constrained node: its place in the graph, position and platform.
    std::vector<int> _places;
    std::vector<rt::Vector2> _positions;
    std::vector<const IPlatform*> _owners;
};

}  // namespace ProjectVantor::Match
