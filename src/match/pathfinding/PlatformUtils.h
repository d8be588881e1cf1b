// Tests of segments, boxes and swept shapes against lists of platforms, and the per-graph-manager dynamic
// node records of a platform.
#pragma once

#include <vector>

#include "Vector2.h"
#include "match/level/Platform.h"

namespace ProjectVantor::Match {

class PlatformUtils {
public:
    static DynamicNodes* GetDynamicNodes(const IGraphManager& graphManager, IPlatform& platform);
    // Stores the given side(s); a missing side keeps the node already recorded.
    static void SetDynamicNodes(const IGraphManager& graphManager, IPlatform& platform,
                                std::unique_ptr<PlatformNode> minX, std::unique_ptr<PlatformNode> maxX);
    static void ClearDynamicNodes(const IGraphManager& graphManager, IPlatform& platform);
    // Accessible: the extent from the dynamic minimum (else the first accessible node) to the dynamic
    // maximum (else the last accessible node). Inaccessible: every node of the platform becomes inaccessible.
    static void RefreshAccessibility(IPlatform& platform, const IGraphManager& graphManager,
                                     rt::Vector2& mostLeftAccessiblePosition,
                                     rt::Vector2& mostRightAccessiblePosition);
    // The crossing of the segment with the top, right, left and bottom edges nearest to the start (an
    // earlier edge wins a tie); the zero vector when there is none.
    static rt::Vector2 FindWallIntersection(rt::Vector2 startPoint, rt::Vector2 endPoint,
                                            const IPlatform& platform, bool clampOnPlatform);

    // The list scanned from the last platform to the first: the first box that overlaps or touches the
    // rectangle.
    template <class T>
    static bool AABBIntersectPlatforms(rt::Vector2 rectCenter, rt::Vector2 rectHalfExtends,
                                       const std::vector<T*>& platforms, T*& collidingPlatform);
    // The first non-excluded platform (list order) whose box the segment touches.
    template <class T>
    static bool IntersectsPlatforms(rt::Vector2 p1, rt::Vector2 p2, const std::vector<T*>& platforms,
                                    T*& collidingPlatform, const std::vector<const IPlatform*>* excluded);
    template <class T>
    static bool IsInsidePlatforms(rt::Vector2 position, const std::vector<T*>& platforms,
                                  const std::vector<const IPlatform*>* excluded);
    // The shape swept by a body of this height between two ground points.
    template <class T>
    static bool ParallelogramIntersectsPlatforms(rt::Vector2 bottomPosition1, rt::Vector2 bottomPosition2,
                                                 float height, const std::vector<T*>& platforms,
                                                 T*& collidingPlatform);

    static bool SegmentTouchesBox(rt::Vector2 p1, rt::Vector2 p2, rt::Vector2 bottomLeft,
                                  rt::Vector2 topRight);
};

namespace detail {
inline bool IsExcluded(const IPlatform* platform, const std::vector<const IPlatform*>* excluded) {
    if (!excluded) return false;
    for (const IPlatform* e : *excluded)
        if (e == platform) return true;
    return false;
}
}  // namespace detail

template <class T>
bool PlatformUtils::AABBIntersectPlatforms(rt::Vector2 center, rt::Vector2 half,
                                           const std::vector<T*>& platforms, T*& colliding) {
    colliding = nullptr;
    for (auto it = platforms.rbegin(); it != platforms.rend(); ++it) {
        T* p = *it;
        const rt::Vector2 ph{(p->TopRight().x - p->TopLeft().x) / 2,
                             (p->TopLeft().y - p->BottomLeft().y) / 2};
        const rt::Vector2 pc = p->BottomLeft() + ph;
        if (std::abs(pc.x - center.x) <= ph.x + half.x && std::abs(pc.y - center.y) <= ph.y + half.y) {
            colliding = p;
            return true;
        }
    }
    return false;
}

template <class T>
bool PlatformUtils::IntersectsPlatforms(rt::Vector2 p1, rt::Vector2 p2, const std::vector<T*>& platforms,
                                        T*& colliding, const std::vector<const IPlatform*>* excluded) {
    colliding = nullptr;
    for (T* p : platforms) {
        if (detail::IsExcluded(p, excluded)) continue;
        if (SegmentTouchesBox(p1, p2, p->BottomLeft(), p->TopRight())) {
            colliding = p;
            return true;
        }
    }
    return false;
}

template <class T>
bool PlatformUtils::IsInsidePlatforms(rt::Vector2 q, const std::vector<T*>& platforms,
                                      const std::vector<const IPlatform*>* excluded) {
    for (T* p : platforms) {
        if (detail::IsExcluded(p, excluded)) continue;
        const rt::Vector2 bl = p->BottomLeft(), tr = p->TopRight();
        if (q.x >= bl.x && q.x <= tr.x && q.y >= bl.y && q.y <= tr.y) return true;
    }
    return false;
}

template <class T>
bool PlatformUtils::ParallelogramIntersectsPlatforms(rt::Vector2 a, rt::Vector2 b, float height,
                                                     const std::vector<T*>& platforms, T*& colliding) {
    colliding = nullptr;
    const rt::Vector2 L = a.x <= b.x ? a : b;
    const rt::Vector2 R = a.x <= b.x ? b : a;
    const rt::Vector2 TL = L + rt::Vector2{0, height};
    const rt::Vector2 TR = R + rt::Vector2{0, height};
    for (T* p : platforms) {
        const rt::Vector2 bl = p->BottomLeft(), tr = p->TopRight();
        if (std::max(TL.y, TR.y) < bl.y || std::min(L.y, R.y) > tr.y || R.x < bl.x || L.x > tr.x) continue;
        const rt::Vector2 segments[][2] = {{TL, R}, {L, TR}, {L, R}, {R, TR}, {TR, TL}, {TL, L}};
        for (const auto& s : segments) {
            if (SegmentTouchesBox(s[0], s[1], bl, tr)) {
                colliding = p;
                return true;
            }
        }
    }
    return false;
}

}  // namespace ProjectVantor::Match
