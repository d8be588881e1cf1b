/*
 * Keeps the extra edge nodes that each graph manager attaches to a platform, and derives from them
 * and the platform's own nodes how far the platform can be walked. The records live in a
 * dictionary on the platform, keyed by the manager's address, so several managers can use one
 * platform without mixing their nodes. The segment tests convert to the maths library's vector
 * type and leave the geometry to it.
 */
#include "match/pathfinding/PlatformUtils.h"

#include "engine/maths/Geometry.h"

namespace ProjectVantor::Match {

namespace {
using Geometry = Mathematics::Geometry;
Mathematics::Vector2 Pv(rt::Vector2 v) {
    return {v.x, v.y};
}
}  // namespace

bool PlatformUtils::SegmentTouchesBox(rt::Vector2 p1, rt::Vector2 p2, rt::Vector2 bottomLeft,
                                      rt::Vector2 topRight) {
    return Geometry::SegmentIntersectsAABB(Pv(p1), Pv(p2), Pv(bottomLeft), Pv(topRight));
}

// Looks up without creating an entry, unlike SetDynamicNodes; null means this manager has no
// record on the platform.
DynamicNodes* PlatformUtils::GetDynamicNodes(const IGraphManager& graphManager, IPlatform& platform) {
    auto& dict = platform.DynamicNodesPerGraphDict();
    auto it = dict.find(&graphManager);
    return it == dict.end() ? nullptr : &it->second;
}

void PlatformUtils::SetDynamicNodes(const IGraphManager& graphManager, IPlatform& platform,
                                    std::unique_ptr<PlatformNode> minX, std::unique_ptr<PlatformNode> maxX) {
    DynamicNodes& record = platform.DynamicNodesPerGraphDict()[&graphManager];
    if (minX) record.m_minX = std::move(minX);
    if (maxX) record.m_maxX = std::move(maxX);
}

void PlatformUtils::ClearDynamicNodes(const IGraphManager& graphManager, IPlatform& platform) {
    // Empties the record but leaves its entry in the dictionary.
    if (DynamicNodes* record = GetDynamicNodes(graphManager, platform)) record->Clear();
}

void PlatformUtils::RefreshAccessibility(IPlatform& platform, const IGraphManager& graphManager,
                                         rt::Vector2& mostLeft, rt::Vector2& mostRight) {
    DynamicNodes* dynamic = GetDynamicNodes(graphManager, platform);
    const auto nodes = platform.Nodes();
    // The two output positions stay untouched on this path, and also when no dynamic or accessible
    // node exists, so the caller must initialise them.
    if (!platform.IsAccessible()) {
        if (dynamic) dynamic->SetAccessibility(false);
        for (const auto& node : nodes) node->IsAccessible = false;
        return;
    }
    if (dynamic && dynamic->m_minX) {
        mostLeft = dynamic->m_minX->Position();
    } else {
        // The first accessible node is the leftmost one because CreateNodes fills the list from
        // left to right; the maximum uses the same order backwards.
        for (const auto& node : nodes)
            if (node->IsAccessible) {
                mostLeft = node->Position();
                break;
            }
    }
    if (dynamic && dynamic->m_maxX) {
        mostRight = dynamic->m_maxX->Position();
    } else {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if ((*it)->IsAccessible) {
                mostRight = (*it)->Position();
                break;
            }
    }
}

rt::Vector2 PlatformUtils::FindWallIntersection(rt::Vector2 start, rt::Vector2 end, const IPlatform& platform,
                                                bool clamp) {
    const Mathematics::Vector2 s = Pv(start), e = Pv(end);
    const std::optional<Mathematics::Vector2> crossings[] = {
        Geometry::FindHorizontalIntersection(s, e, Pv(platform.TopLeft()), Pv(platform.TopRight()), clamp),
        Geometry::FindVerticalIntersection(s, e, Pv(platform.TopRight()), Pv(platform.BottomRight()), clamp),
        Geometry::FindVerticalIntersection(s, e, Pv(platform.TopLeft()), Pv(platform.BottomLeft()), clamp),
        Geometry::FindHorizontalIntersection(s, e, Pv(platform.BottomLeft()), Pv(platform.BottomRight()),
                                             clamp),
    };
    rt::Vector2 best{0, 0};
    float bestSqr = 0;
    bool found = false;
    for (const auto& c : crossings) {
        if (!c) continue;
        const rt::Vector2 p{c->x, c->y};
        const float sqr = (p - start).SqrMagnitude();
        // The found flag is needed because bestSqr starts at 0, which no distance could beat.
        // Crossings at squared distances 4 on the top and 1 on the right give the right one.
        if (!found || sqr < bestSqr) best = p, bestSqr = sqr, found = true;
    }
    return best;
}

}  // namespace ProjectVantor::Match
