// ColliderAreaUtils: whether a segment, a point or a body swept between two ground points meets the match's
// collider areas (the pathfinding graph's node positions and edges). T is the collider-area class; the
// lists hold pointers to areas that outlive the call.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "Vector2.h"
#include "gamedata/IColliderArea.h"
#include "engine/maths/Geometry.h"

class ColliderAreaUtils {
public:
    // The first area, in list order, whose layer is in the mask and whose box the segment touches; null
    // and false when none does.
    template <class T>
    static bool IntersectsColliderAreas(rt::Vector2 position1, rt::Vector2 position2,
                                        const std::vector<T*>& colliderAreas,
                                        Layers::LayerMask collisionLayerMask, T*& collidingColliderArea) {
        collidingColliderArea = nullptr;
        for (T* area : colliderAreas) {
            if (!InMask(*area, collisionLayerMask)) continue;
            if (Geometry::SegmentIntersectsAABB(Pv(position1), Pv(position2), Pv(area->GetBottomLeft()),
                                                Pv(area->GetTopRight()))) {
                collidingColliderArea = area;
                return true;
            }
        }
        return false;
    }

    // Whether the position lies in some area's box (borders included), whatever its layer.
    template <class T>
    static bool IsInsideColliderAreas(rt::Vector2 position, const std::vector<T*>& colliderAreas) {
        return std::any_of(colliderAreas.begin(), colliderAreas.end(), [&](const T* area) {
            return Geometry::PointInsideAABB(Pv(position), Pv(area->GetCenter()), Pv(area->GetHalfExtends()));
        });
    }

    // Whether a body of the given height, moving between two ground points, touches an area of the mask.
    // Points less than 0.5 apart horizontally are tested as one segment from the lower point (the second
    // on equal heights) to the other one raised by the height.
    template <class T>
    static bool ParallelogramIntersectsColliderAreas(rt::Vector2 bottomPosition1, rt::Vector2 bottomPosition2,
                                                     float height, const std::vector<T*>& colliderAreas,
                                                     Layers::LayerMask collisionLayerMask) {
        const rt::Vector2 up{0, height};
        if (std::fabs(bottomPosition1.x - bottomPosition2.x) < 0.5f) {
            const bool firstIsLower = bottomPosition1.y < bottomPosition2.y;
            const rt::Vector2 lower = firstIsLower ? bottomPosition1 : bottomPosition2;
            const rt::Vector2 other = firstIsLower ? bottomPosition2 : bottomPosition1;
            T* hit = nullptr;
            return IntersectsColliderAreas(lower, other + up, colliderAreas, collisionLayerMask, hit);
        }
        const bool firstIsRight = bottomPosition1.x > bottomPosition2.x;
        const Vec R = Pv(firstIsRight ? bottomPosition1 : bottomPosition2);
        const Vec L = Pv(firstIsRight ? bottomPosition2 : bottomPosition1);
        const Vec TR = R + Pv(up);
        const Vec TL = L + Pv(up);
        for (T* area : colliderAreas) {
            if (!InMask(*area, collisionLayerMask)) continue;
            const Vec bottomLeft = Pv(area->GetBottomLeft());
            const Vec topRight = Pv(area->GetTopRight());
            if (std::max(TL.y, TR.y) < bottomLeft.y || std::min(L.y, R.y) > topRight.y ||
                R.x < bottomLeft.x || L.x > topRight.x)
                continue;
            const Vec segments[][2] = {{TL, R}, {L, TR}, {L, R}, {R, TR}, {TR, TL}, {TL, L}};
            for (const auto& s : segments)
                if (Geometry::SegmentIntersectsAABB(s[0], s[1], bottomLeft, topRight)) return true;
        }
        return false;
    }

private:
    using Vec = ProjectVantor::Mathematics::Vector2;
    using Geometry = ProjectVantor::Mathematics::Geometry;

    static Vec Pv(rt::Vector2 v) { return {v.x, v.y}; }
    static bool InMask(const IColliderArea& area, Layers::LayerMask mask) {
        return Layers::Contains(mask, area.GetLayer());
    }
};
