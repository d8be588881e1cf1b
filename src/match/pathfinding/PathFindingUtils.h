// The node sampling of platforms, the nearest-node search and the reshaping of a jump path so that it walks
// along level ground where it can.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Vector2.h"
#include "match/level/Platform.h"

namespace ProjectVantor::Match {

// One point of a path and the platform it lies on.
struct PathPoint {
    rt::Vector2 _position;
    IPlatform* _platform = nullptr;
};

class PathFindingUtils {
public:
    static constexpr float MAX_NODE_DISTANCE_SQR = 9;  // a position matches a node only within distance 3
    static constexpr float MIN_DIST_BETWEEN_PATH_FINDING_NODES = 0.5f;
    static constexpr float MIN_DIST_BETWEEN_PATH_FINDING_LESS_NODES = 1.5f;

    // Samples the top edge (offsets relative to the centre) into nodes: spacing 0.5 (1.5 for the reduced
    // nodes of a 2D platform), inset 0.0001 at both ends, at least two nodes.
    static void CreateNodes(IPlatform* platform, std::vector<std::unique_ptr<PlatformNode>>& nodes,
                            rt::Vector2 platformCenter, rt::Vector2 pointTopLeftRelativeToCenter,
                            rt::Vector2 pointTopRightRelativeToCenter, bool lessNodes);
    // The node nearest to the position, strictly below squared distance 9; the first of equal ones wins.
    // Inaccessible nodes are skipped unless ignoreAccessibility.
    static PlatformNode* GetClosestNode(rt::Vector2 worldPosition,
                                        std::span<PlatformNode* const> platformNodes,
                                        bool ignoreAccessibility);
    // Inserts the platform corners that make a path walk along level ground between jumps.
    static void MakePathOnTheGroundAsMuchAsPossible(std::vector<PathPoint>& pathPoints);
    // Drops the middle points of runs on one platform.
    static void RemoveUnnecessaryPoints(std::vector<PathPoint>& pathPoints);
};

}  // namespace ProjectVantor::Match
