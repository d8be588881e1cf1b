/*
 * Samples a platform's top edge into evenly spaced path nodes, finds the node that stands for a
 * position, and reworks a finished path so that it leaves and lands at platform corners. New nodes
 * start inaccessible, so a search that respects accessibility skips them until other code marks
 * them. The reshaping edits the caller's list in place: corners go in first, then surplus points
 * come out.
 */
#include "match/pathfinding/PathFindingUtils.h"

#include <cmath>

namespace ProjectVantor::Match {

void PathFindingUtils::CreateNodes(IPlatform* platform, std::vector<std::unique_ptr<PlatformNode>>& nodes,
                                   rt::Vector2 center, rt::Vector2 topLeft, rt::Vector2 topRight,
                                   bool lessNodes) {
    const float spacing =
        lessNodes ? MIN_DIST_BETWEEN_PATH_FINDING_LESS_NODES : MIN_DIST_BETWEEN_PATH_FINDING_NODES;
    const float inset = 0.0001f;
    const rt::Vector2 start = topLeft + rt::Vector2{inset, 0};
    const rt::Vector2 end = topRight - rt::Vector2{inset, 0};
    const float length = (end - start).Magnitude();
    // Rounding up keeps the real gap no wider than the spacing: an edge 2 wide has length 1.9998,
    // so spacing 0.5 gives ceil(3.9996) + 1 = 5 nodes. The finite test keeps an infinite or NaN
    // length out of the integer cast, and the minimum of 2 keeps the division by count - 1 from
    // dividing by zero.
    const int count =
        (spacing > length || !std::isfinite(length)) ? 2 : static_cast<int>(std::ceil(length / spacing)) + 1;
    // Destroys the nodes of an earlier call, so raw pointers to them dangle from here on.
    nodes.clear();
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        auto node = std::make_unique<PlatformNode>();
        const rt::Vector2 p =
            center + start + (end - start) * t + rt::Vector2{0, PlatformNode::Y_OFFSET_ABOVE_COLLIDER};
        node->Initialize(platform, p, false);
        node->IsAccessible = false;
        nodes.push_back(std::move(node));
    }
}

PlatformNode* PathFindingUtils::GetClosestNode(rt::Vector2 position, std::span<PlatformNode* const> nodes,
                                               bool ignoreAccessibility) {
    PlatformNode* best = nullptr;
    float bestSqr = MAX_NODE_DISTANCE_SQR;
    for (PlatformNode* node : nodes) {
        if (!ignoreAccessibility && !node->IsAccessible) continue;
        const float sqr = (node->Position() - position).SqrMagnitude();
        if (sqr < bestSqr) best = node, bestSqr = sqr;
    }
    return best;
}

namespace {
bool IsLevel(const IPlatform& p) {
    return p.TopLeft().y == p.TopRight().y;
}
}  // namespace

void PathFindingUtils::MakePathOnTheGroundAsMuchAsPossible(std::vector<PathPoint>& points) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        IPlatform* P = points[i]._platform;
        IPlatform* Q = points[i + 1]._platform;
        if (!P || !Q || !IsLevel(*P) || Q == P || !IsLevel(*Q)) continue;
        if (std::fabs(P->TopLeft().y - Q->TopLeft().y) > 1.1f) continue;
        float f = points[i]._position.x;
        const float g = points[i + 1]._position.x;
        // With P from x 0 to 4 and Q from 6 to 10, a path from 1 to 8 becomes 1, 4, 6, 8, and only
        // the gap is jumped. A corner goes in only if it is more than 0.25 from the point on its
        // own platform and at least 1 from the point across.
        if (f < g) {
            const float pRight = P->TopRight().x;
            if (std::fabs(pRight - g) >= 1 && g >= pRight && std::fabs(pRight - f) > 0.25f) {
                points.insert(points.begin() + static_cast<long>(i) + 1, PathPoint{P->TopRight(), P});
                // Moves onto the new corner, so that Q's corner lands after it and is measured
                // from where the walk on P ends.
                ++i;
                f = pRight;
            }
            const float qLeft = Q->TopLeft().x;
            if (std::fabs(qLeft - f) >= 1 && qLeft >= f && std::fabs(qLeft - g) > 0.25f)
                points.insert(points.begin() + static_cast<long>(i) + 1, PathPoint{Q->TopLeft(), Q});
        } else if (f > g) {
            const float pLeft = P->TopLeft().x;
            if (std::fabs(pLeft - g) >= 1 && g <= pLeft && std::fabs(pLeft - f) > 0.25f) {
                points.insert(points.begin() + static_cast<long>(i) + 1, PathPoint{P->TopLeft(), P});
                ++i;
                f = pLeft;
            }
            const float qRight = Q->TopRight().x;
            if (std::fabs(qRight - f) >= 1 && qRight <= f && std::fabs(qRight - g) > 0.25f)
                points.insert(points.begin() + static_cast<long>(i) + 1, PathPoint{Q->TopRight(), Q});
        }
    }
    RemoveUnnecessaryPoints(points);
}

void PathFindingUtils::RemoveUnnecessaryPoints(std::vector<PathPoint>& points) {
    if (points.empty()) return;
    IPlatform* remembered = points[0]._platform;
    size_t i = 1;
    // Stops before the last point, so both ends of the path survive.
    while (i + 1 < points.size()) {
        if (points[i]._platform == remembered) {
            if (points[i + 1]._platform == remembered) {
                points.erase(points.begin() + static_cast<long>(i));
                continue;
            }
            i += 2;
            continue;
        }
        remembered = points[i]._platform;
        ++i;
    }
}

}  // namespace ProjectVantor::Match
