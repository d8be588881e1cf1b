/*
 * Builds the graph of standing points around a start position and turns shortest paths in it into
 * points to move along. GenerateShortestPaths comes first: it gathers the usable nodes in a box
 * around the start, joins the pairs that can be jumped or walked between, and runs the search.
 * GetShortestPath then reads that state, so it answers for the start and obstacles of the last
 * generation. A call with unchanged input keeps the graph and refreshes only the accessibility.
 * The node lists hold raw pointers, so the platforms must outlive their use here.
 */
#include "match/pathfinding/GraphManager.h"

#include <algorithm>
#include <cmath>

#include "gamedata/ColliderAreaUtils.h"
#include "match/pathfinding/PlatformUtils.h"

namespace ProjectVantor::Match {

namespace {
// Slack for comparing coordinates, so that rounding does not drop a node lying on the border of
// the box.
constexpr float kEpsilon = 0.00001f;

// Sums the corner coordinates of all items, so moved or resized items can be noticed without
// storing copies. A box from (0, 0) to (2, 1) adds 3.
template <class T>
float Fingerprint(const std::vector<T*>& items) {
    float sum = 0;
    for (const T* item : items) {
        if constexpr (std::is_base_of_v<IColliderArea, T>)
            sum += item->GetBottomLeft().x + item->GetBottomLeft().y + item->GetTopRight().x +
                   item->GetTopRight().y;
        else
            sum += item->BottomLeft().x + item->BottomLeft().y + item->TopRight().x + item->TopRight().y;
    }
    return sum;
}
}  // namespace

void GraphManager::Reset() {
    _graph.Clear();
    _nodesInConstraints.clear();
    _platformsInConstraintsDictionary.clear();
    _pathPoints.clear();
    _platforms1D.clear(), _createdWalls.clear(), _platforms2D.clear(), _colliderAreas.clear();
    _startPlatform = nullptr;
    // Makes the next GenerateShortestPaths rebuild even when its arguments equal the remembered
    // ones.
    _generated = false;
}

void GraphManager::GenerateShortestPaths(rt::Vector2 start, float maxJumpDistance, float maxDistanceX,
                                         float maxDistanceY, const std::vector<Platform1D*>& platforms1D,
                                         const std::vector<Platform1D*>& createdWalls,
                                         const std::vector<Platform2D*>& platforms2D,
                                         const std::vector<ColliderArea*>& colliderAreas,
                                         Layers::LayerMask mask, float objectHeight, bool entireStage) {
    const float f1 = Fingerprint(platforms1D), fw = Fingerprint(createdWalls), f2 = Fingerprint(platforms2D),
                fc = Fingerprint(colliderAreas);
    // The comparisons are exact: the smallest change of the start or of a distance causes a
    // rebuild.
    const bool cached = _generated && start == _startPositionOnPlatform &&
                        maxJumpDistance == _maxJumpDistance && maxDistanceX == _maxDistanceX &&
                        maxDistanceY == _maxDistanceY && platforms1D.size() == _platforms1DCount &&
                        f1 == _platforms1DIdKindOf && createdWalls.size() == _createdWallsCount &&
                        fw == _createdWallsIdKindOf && platforms2D.size() == _platforms2DCount &&
                        f2 == _platforms2DIdKindOf && colliderAreas.size() == _colliderAreasCount &&
                        fc == _colliderAreasIdKindOf && mask == _collisionLayerMask &&
                        objectHeight == _objectHeight && entireStage == _entireStage;
    // The lists are stored even when the graph is kept, because GetShortestPath tests positions
    // against them and must see the pointers of this call.
    _platforms1D = platforms1D, _createdWalls = createdWalls, _platforms2D = platforms2D,
    _colliderAreas = colliderAreas;
    if (cached) {
        if (!entireStage) _graph.UpdateNodesAccessibility(_platformsInConstraintsDictionary, *this);
        return;
    }
    ++_generationCount;
    _generated = true;
    // The members have to be set before the steps below, which read the start, the mask and the
    // height from them and not from the arguments.
    _startPositionOnPlatform = start;
    _maxJumpDistance = maxJumpDistance, _maxDistanceX = maxDistanceX, _maxDistanceY = maxDistanceY;
    _platforms1DCount = platforms1D.size(), _createdWallsCount = createdWalls.size();
    _platforms2DCount = platforms2D.size(), _colliderAreasCount = colliderAreas.size();
    _platforms1DIdKindOf = f1, _createdWallsIdKindOf = fw, _platforms2DIdKindOf = f2,
    _colliderAreasIdKindOf = fc;
    _collisionLayerMask = mask, _objectHeight = objectHeight, _entireStage = entireStage;

    // The order matters: the graph is made from the gathered nodes, the search needs the graph,
    // and the accessibility needs the search.
    FindNodesInConstraints(maxDistanceX, maxDistanceY);
    GenerateGraph(maxJumpDistance);
    // Stays null when no start node is found, which makes GetShortestPath return an empty path.
    _startPlatform = nullptr;
    if (PlatformNode* startNode = PathFindingUtils::GetClosestNode(start, _nodesInConstraints, true)) {
        _graph.FindShortestPaths_Dijkstra(startNode);
        _startPlatform = startNode->Platform();
    }
    // Skipped for the entire stage, so in that mode GetShortestPath does not consult the
    // accessible ends of a platform.
    if (!entireStage) _graph.UpdateNodesAccessibility(_platformsInConstraintsDictionary, *this);
}

// A linear scan, which lets the entries keep the order in which platforms got their first node.
// The pointer is valid only until an entry is added.
std::vector<PlatformNode*>* GraphManager::ListOf(IPlatform* platform) {
    for (auto& [p, list] : _platformsInConstraintsDictionary)
        if (p == platform) return &list;
    return nullptr;
}

void GraphManager::AddNodeInConstraint(IPlatform& platform, PlatformNode* node) {
    _nodesInConstraints.push_back(node);
    if (std::vector<PlatformNode*>* list = ListOf(&platform)) {
        list->push_back(node);
        return;
    }
    _platformsInConstraintsDictionary.push_back({&platform, {node}});
}

// The box reaches maxDistanceX and maxDistanceY to either side of the start: a start of (5, 2)
// with distances 10 and 4 gives (-5, -2) to (15, 6). A platform takes part when its top edge
// touches that box.
void GraphManager::FindNodesInConstraints(float maxDistanceX, float maxDistanceY) {
    _nodesInConstraints.clear();
    _platformsInConstraintsDictionary.clear();
    const rt::Vector2 bottomLeft = _startPositionOnPlatform - rt::Vector2{maxDistanceX, maxDistanceY};
    const rt::Vector2 topRight = _startPositionOnPlatform + rt::Vector2{maxDistanceX, maxDistanceY};
    auto visit = [&](IPlatform& platform) {
        if (PlatformUtils::SegmentTouchesBox(platform.TopLeft(), platform.TopRight(), bottomLeft, topRight)) {
            // The dynamic nodes belong to the previous box and must go before
            // AddNodesInConstraints makes those of the new one.
            PlatformUtils::ClearDynamicNodes(*this, platform);
            AddNodesInConstraints(platform, bottomLeft, topRight);
        } else if (platform.IsAccessible()) {
            platform.SetAccessibility(*this, false);
        }
    };
    for (Platform1D* p : _platforms1D) visit(*p);
    for (Platform1D* p : _createdWalls) visit(*p);
    for (Platform2D* p : _platforms2D) visit(*p);
    // Runs after all platforms are visited, since it looks for platforms that ended up with a
    // single node.
    AddNodesIfNeeded();
}

// Tests an upright segment of the object's height standing on the position. Collider areas are
// tried first, then 2D platforms, then created walls, and the first hit gives its box to the
// caller. The box is zero when the position is free.
bool GraphManager::IsPositionValid(rt::Vector2 position, rt::Vector2& hitBottomLeft, rt::Vector2& hitTopRight,
                                   const std::vector<const IPlatform*>* excluded2D,
                                   const std::vector<const IPlatform*>* excludedWalls) const {
    hitBottomLeft = hitTopRight = {0, 0};
    const rt::Vector2 top = position + rt::Vector2{0, _objectHeight};
    ColliderArea* area = nullptr;
    if (ColliderAreaUtils::IntersectsColliderAreas(position, top, _colliderAreas, _collisionLayerMask,
                                                   area)) {
        hitBottomLeft = area->GetCenter() - area->GetHalfExtends();
        hitTopRight = area->GetCenter() + area->GetHalfExtends();
        return false;
    }
    Platform2D* box = nullptr;
    if (PlatformUtils::IntersectsPlatforms(position, top, _platforms2D, box, excluded2D)) {
        hitBottomLeft = box->BottomLeft(), hitTopRight = box->TopRight();
        return false;
    }
    Platform1D* wall = nullptr;
    if (PlatformUtils::IntersectsPlatforms(position, top, _createdWalls, wall, excludedWalls)) {
        hitBottomLeft = wall->BottomLeft(), hitTopRight = wall->TopRight();
        return false;
    }
    return true;
}

// Takes the platform's nodes that lie in the box and are free of obstacles. Where a side of the
// box cuts through the platform, it asks for a dynamic node at the cut, so the part inside still
// has an end to stand on.
void GraphManager::AddNodesInConstraints(IPlatform& platform, rt::Vector2 bottomLeft, rt::Vector2 topRight) {
    const auto nodes = platform.Nodes();
    bool leftCut = false, rightCut = false;
    if (nodes.size() >= 2) {
        const float first = nodes.front()->Position().x, last = nodes.back()->Position().x;
        // Nodes at x 0 to 10 and a box from 4 to 20 give a left cut at 4 and no right cut, as 20
        // lies past the last node. This relies on the nodes being ordered by x.
        leftCut = bottomLeft.x > first + kEpsilon && bottomLeft.x < last - kEpsilon;
        rightCut = topRight.x > first + kEpsilon && topRight.x < last - kEpsilon;
    }
    rt::Vector2 bl, tr;
    for (const auto& node : nodes) {
        const rt::Vector2 p = node->Position();
        if (p.x < bottomLeft.x - kEpsilon || p.x > topRight.x + kEpsilon) continue;
        // The upper limit is compared with the height of the surface, without the node's offset,
        // so a platform level with the top of the box still counts.
        if (p.y - PlatformNode::Y_OFFSET_ABOVE_COLLIDER > topRight.y + kEpsilon ||
            p.y < bottomLeft.y - kEpsilon)
            continue;
        if (!IsPositionValid(p, bl, tr, nullptr, nullptr)) continue;
        AddNodeInConstraint(platform, node.get());
        // An accepted node this close to the cut serves in its place. A rejected node never gets
        // here, so it does not cancel the cut.
        if (std::fabs(p.x - bottomLeft.x) <= PlatformNode::MIN_DYNAMIC_NODE_DISTANCE_TO_PLATFORM_NODE)
            leftCut = false;
        if (std::fabs(p.x - topRight.x) <= PlatformNode::MIN_DYNAMIC_NODE_DISTANCE_TO_PLATFORM_NODE)
            rightCut = false;
    }
    if (leftCut || rightCut)
        CreateDynamicNodes(platform, bottomLeft.y, topRight.y, leftCut, rightCut, bottomLeft.x, topRight.x);
}

// Makes at most one node for each cut side. A side gets none when its point is outside the height
// range or blocked.
void GraphManager::CreateDynamicNodes(IPlatform& platform, float bottomY, float topY, bool leftCut,
                                      bool rightCut, float minX, float maxX) {
    const rt::Vector2 a = platform.TopLeft(), b = platform.TopRight();
    const float length = (b - a).Magnitude();
    auto make = [&](float x) -> std::unique_ptr<PlatformNode> {
        // The cut becomes a fraction of the top edge: for a level edge from x 2 to 10, a cut at 4
        // gives 0.25 and the point is again at x 4. A zero length gives 0 instead of a division by
        // zero.
        const float t = length > 0 ? std::fabs(x - a.x) / length : 0;
        const rt::Vector2 p = a + (b - a) * t + rt::Vector2{0, PlatformNode::Y_OFFSET_ABOVE_COLLIDER};
        if (p.y - PlatformNode::Y_OFFSET_ABOVE_COLLIDER > topY + kEpsilon || p.y < bottomY - kEpsilon)
            return {};
        rt::Vector2 bl, tr;
        if (!IsPositionValid(p, bl, tr, nullptr, nullptr)) return {};
        auto node = std::make_unique<PlatformNode>();
        node->Initialize(&platform, p, true);
        return node;
    };
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? leftCut : rightCut)) continue;
        std::unique_ptr<PlatformNode> node = make(side == 0 ? minX : maxX);
        if (!node) continue;
        // The pointer is read before the move, which hands over the ownership and leaves node
        // empty.
        PlatformNode* raw = node.get();
        if (side == 0)
            PlatformUtils::SetDynamicNodes(*this, platform, std::move(node), nullptr);
        else
            PlatformUtils::SetDynamicNodes(*this, platform, nullptr, std::move(node));
        AddNodeInConstraint(platform, raw);
    }
}

// UpdateNodesAccessibility needs two reached nodes for an accessible platform, so one with a
// single node gets a partner, which may lie outside the box. If there is no usable partner, the
// single node leaves the graph's nodes too. The platform keeps its entry either way, so its
// accessibility is still updated.
void GraphManager::AddNodesIfNeeded() {
    for (auto& [platform, list] : _platformsInConstraintsDictionary) {
        if (list.size() != 1) continue;
        PlatformNode* single = list.front();
        const auto nodes = platform->Nodes();
        PlatformNode* partner = nullptr;
        // A dynamic node is paired with the nearest of the platform's own nodes.
        if (single->Dynamic()) {
            float best = 0;
            for (const auto& n : nodes) {
                const float d = (n->Position() - single->Position()).SqrMagnitude();
                if (!partner || d < best) partner = n.get(), best = d;
            }
        } else {
            size_t k = 0;
            while (k < nodes.size() && nodes[k].get() != single) ++k;
            // An end node has one neighbour to pair with. A node in the middle takes the neighbour
            // nearer to the start, and the next one when both are equally near: with nodes at x 0,
            // 4 and 10 on one level, single at 4 and the start at x 6 on that level, 10 wins with
            // 16 against 36.
            if (k < nodes.size()) {
                if (k == 0) {
                    if (nodes.size() > 1) partner = nodes[1].get();
                } else if (k == nodes.size() - 1) {
                    partner = nodes[k - 1].get();
                } else {
                    PlatformNode* prev = nodes[k - 1].get();
                    PlatformNode* next = nodes[k + 1].get();
                    const float dp = (prev->Position() - _startPositionOnPlatform).SqrMagnitude();
                    const float dn = (next->Position() - _startPositionOnPlatform).SqrMagnitude();
                    partner = dp < dn ? prev : next;
                }
            }
        }
        rt::Vector2 bl, tr;
        if (partner && IsPositionValid(partner->Position(), bl, tr, nullptr, nullptr))
            _nodesInConstraints.push_back(partner);
        else
            std::erase(_nodesInConstraints, single);
    }
}

// Joins two nodes when they share a platform or are within jump distance, and nothing blocks the
// way between them. The edge weight is the straight distance.
void GraphManager::GenerateGraph(float maxJumpDistance) {
    _graph.Clear();
    // The pair loop reads positions and places from flat arrays: every pair is looked at, few make an edge.
    const size_t n = _nodesInConstraints.size();
    _places.resize(n);
    _positions.resize(n);
    _owners.resize(n);
    for (size_t i = 0; i < n; ++i) {
        _places[i] = _graph.AddNode(_nodesInConstraints[i]);
        _positions[i] = _nodesInConstraints[i]->Position();
        _owners[i] = _nodesInConstraints[i]->Platform();
    }
    const bool wallsBlock = Layers::Contains(_collisionLayerMask, Layers::Layer::WALL);
    // The small margin keeps rounding in the squares from refusing a pair that the exact test
    // below would accept. A distance of 3 gives 9.0009.
    const float reach = maxJumpDistance * maxJumpDistance * 1.0001f;
    for (size_t i = 0; i < n; ++i) {
        const rt::Vector2 a = _positions[i];
        const IPlatform* platform = _owners[i];
        // Starting at i + 1 looks at each pair once and never joins a node to itself.
        for (size_t j = i + 1; j < n; ++j) {
            const rt::Vector2 b = _positions[j];
            const float sqr = (a - b).SqrMagnitude();
            const bool samePlatform = _owners[j] == platform;
            // Most pairs are far apart: refuse them before the square root.
            if (!samePlatform && maxJumpDistance >= 0 && sqr > reach) continue;
            const float weight = std::sqrt(sqr);
            if (!(weight <= maxJumpDistance || samePlatform)) continue;
            // Platforms and created walls block an edge only when the mask includes walls; the
            // collider areas below are tested with the mask in any case.
            if (wallsBlock) {
                Platform2D* box = nullptr;
                Platform1D* wall = nullptr;
                if (PlatformUtils::ParallelogramIntersectsPlatforms(a, b, _objectHeight, _platforms2D, box) ||
                    PlatformUtils::ParallelogramIntersectsPlatforms(a, b, _objectHeight, _createdWalls, wall))
                    continue;
            }
            if (ColliderAreaUtils::ParallelogramIntersectsColliderAreas(a, b, _objectHeight, _colliderAreas,
                                                                        _collisionLayerMask))
                continue;
            // Each AddEdge stores one direction, so both are needed to travel the edge either way.
            _graph.AddEdge(_places[i], _places[j], weight);
            _graph.AddEdge(_places[j], _places[i], weight);
        }
    }
}

// Builds the points in travel order: the start position, the platforms passed on the way, then a
// landing point on the destination platform as near to play as the limits allow. The result is a
// member that the next call overwrites.
const std::vector<PathPoint>& GraphManager::GetShortestPath(rt::Vector2 play, bool jumpsOnly) {
    _pathPoints.clear();
    PlatformNode* destination = PathFindingUtils::GetClosestNode(play, _nodesInConstraints, _entireStage);
    if (!destination || !_startPlatform) return _pathPoints;
    std::vector<PlatformNode*> path = _graph.GetShortestPath(destination);
    if (path.empty()) return _pathPoints;
    _pathPoints.push_back({_startPositionOnPlatform, _startPlatform});
    // path[0] is the start node; the destination stays last.
    for (size_t k = 1; k + 1 < path.size(); ++k)
        _pathPoints.push_back(
            {{path[k]->Position().x, path[k]->Platform()->TopLeft().y}, path[k]->Platform()});
    IPlatform* D = destination->Platform();
    // Created walls are stored as 1D platforms but are treated as boxes here.
    const bool boxLike =
        D->IsPlatform2D() || std::find(_createdWalls.begin(), _createdWalls.end(), D) != _createdWalls.end();
    const rt::Vector2 edge = D->TopRight() - D->TopLeft();
    rt::Vector2 projected = D->TopLeft();
    // Projects play onto the line of the top edge: with an edge from (0, 2) to (10, 2) and play at
    // (4, 7), t is 0.4 and the point is (4, 2). An edge without length keeps its top left corner.
    if (edge.SqrMagnitude() > 0) {
        const float t =
            ((play.x - D->TopLeft().x) * edge.x + (play.y - D->TopLeft().y) * edge.y) / edge.SqrMagnitude();
        projected = D->TopLeft() + edge * t;
    }
    float x = projected.x, y = projected.y;
    if (!_entireStage) {
        const float dx = destination->Position().x;
        // Keeps the landing point within 0.25 of the reached node: with the node at x 3, a
        // projection at 5 becomes 3.25.
        if (std::fabs(x - dx) > 0.25f) x = x > dx ? dx + 0.25f : dx - 0.25f;
        // These ends come from the accessibility refreshed by GenerateShortestPaths. Taking min
        // and max of each pair keeps the bounds ordered, which std::clamp requires.
        const rt::Vector2 l = D->MostLeftAccessiblePosition(), r = D->MostRightAccessiblePosition();
        x = std::clamp(x, std::min(l.x, r.x), std::max(l.x, r.x));
        y = std::clamp(y, std::min(l.y, r.y), std::max(l.y, r.y));
        _excludedPlatforms2D.clear();
        _excludedCreatedWall.clear();
        // The destination goes into the exclusion list of its own kind, and the other list stays
        // empty.
        if (boxLike) (D->IsPlatform2D() ? _excludedPlatforms2D : _excludedCreatedWall).push_back(D);
        rt::Vector2 bl, tr;
        if (!IsPositionValid({x, y + PlatformNode::Y_OFFSET_ABOVE_COLLIDER}, bl, tr, &_excludedPlatforms2D,
                             &_excludedCreatedWall))
            x = dx < bl.x ? bl.x : tr.x;
    }
    const rt::Vector2 end{x, D->TopLeft().y};
    if (boxLike) {
        const rt::Vector2 up{0, PlatformNode::Y_OFFSET_ABOVE_COLLIDER};
        // If the straight line from the last point to the landing point touches the destination's
        // box, the path goes by way of the reached node first. Both ends are raised by the node
        // offset for this test.
        if (PlatformUtils::SegmentTouchesBox(_pathPoints.back()._position + up, rt::Vector2{x, y} + up,
                                             D->BottomLeft(), D->TopRight())) {
            const rt::Vector2 nodePoint{destination->Position().x, D->TopLeft().y};
            // Avoids two equal points in a row when the landing point is at the node itself.
            if (nodePoint != end) _pathPoints.push_back({nodePoint, D});
        }
    }
    _pathPoints.push_back({end, D});
    // Comes last because it works on the complete list of points.
    if (!jumpsOnly) PathFindingUtils::MakePathOnTheGroundAsMuchAsPossible(_pathPoints);
    return _pathPoints;
}

}  // namespace ProjectVantor::Match
