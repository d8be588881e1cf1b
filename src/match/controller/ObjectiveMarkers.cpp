/*
 * Works out where objective markers sit on the border of the camera box and thins them out where
 * they crowd together. The steps build on each other: the box comes first, PlaceMarkerOnBorder
 * then puts each marker on its edge, and GroupMarkersOfKind reads those positions back from the
 * markers to merge neighbours. The markers themselves carry the state between the steps, so
 * grouping has to run after placement.
 */
#include "match/controller/ObjectiveMarkers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/maths/Geometry.h"

namespace ProjectVantor::Match {

namespace {

using Mathematics::Geometry;

Mathematics::Vector2 M(rt::Vector2 v) {
    return {v.x, v.y};
}

// One pass along a border: `onBorder` picks the markers of that border, `axis` reads the coordinate along it.
template <class OnBorder, class Axis>
void Pass(const std::vector<ILocationMarker*>& sorted, float threshold, bool vertical, rt::Vector2 center,
          std::vector<ILocationMarker*>& group, OnBorder onBorder, Axis axis) {
    group.clear();
    bool havePrevious = false;
    float previous = 0;
    // Each marker is compared with its predecessor, not with the start of the group, so a chain
    // may span more than the threshold. With threshold 2, markers at 0, 1.5, 3 and 6 give one
    // group of three, shown at 1.5, and one group of one.
    for (ILocationMarker* marker : sorted) {
        if (!marker->IsActive()) continue;
        const rt::Vector2 p = marker->Position();
        if (!onBorder(p)) continue;
        const float at = axis(p);
        if (havePrevious && at - previous >= threshold) {
            ProcessMarkerGroup(group, center, vertical);
            group.clear();
        }
        group.push_back(marker);
        previous = at;
        havePrevious = true;
    }
    // The loop closes a group only when it meets the next gap, so the last one is still open here.
    ProcessMarkerGroup(group, center, vertical);
    group.clear();
}

}  // namespace

CameraBox CameraBox::FromCamera(rt::Vector2 cameraPosition, rt::Vector2 cameraHalfExtents, float topBarHeight,
                                float bottomBarHeight) {
    CameraBox box;
    // For a camera at (0, 0) with half extents (16, 9), a top bar of 1 and a bottom bar of 2, the
    // corners are (15.5, 8) and (-15.5, -7). The centre is then (0, 0.5): unequal bars move it off
    // the camera position.
    box.topRight = cameraPosition + cameraHalfExtents - rt::Vector2{0.5f, topBarHeight};
    box.bottomLeft = cameraPosition - cameraHalfExtents + rt::Vector2{0.5f, bottomBarHeight};
    box.center = (box.topRight + box.bottomLeft) * 0.5f;
    box.halfExtents = (box.topRight - box.bottomLeft) * 0.5f;
    return box;
}

float SignedAngleFromUp(rt::Vector2 direction) {
    if (direction.x == 0 && direction.y == 0) return 0;
    // Negating x makes left positive: (-1, 0) gives 90 and (1, 0) gives -90.
    return static_cast<float>(std::atan2(-direction.x, direction.y) * 180.0 / std::numbers::pi);
}

void PlaceMarkerOnBorder(ILocationMarker& marker, const CameraBox& box, rt::Vector2 target) {
    const Mathematics::Vector2 at =
        Geometry::GetAABBCenterToPositionIntersection(M(box.center), M(box.halfExtents), M(target));
    const rt::Vector2 position{at.x, at.y};
    marker.SetActive(true);
    marker.SetPosition(position);
    marker.SetRotation(SignedAngleFromUp(position - box.center));
}

void ProcessMarkerGroup(std::vector<ILocationMarker*>& group, rt::Vector2 boxCenter, bool vertical) {
    if (group.empty()) return;
    for (ILocationMarker* marker : group) marker->SetActive(false);
    ILocationMarker& first = *group.front();
    // The group must be sorted along the border, because only its two ends set the midpoint: 0, 1
    // and 6 give 3, not the average. A group of one keeps its place and gets a count of 1.
    rt::Vector2 p = first.Position();
    const rt::Vector2 last = group.back()->Position();
    if (vertical)
        p.y += (last.y - p.y) / 2;
    else
        p.x += (last.x - p.x) / 2;
    first.SetActive(true);
    first.SetPosition(p);
    first.SetRotation(SignedAngleFromUp(p - boxCenter));
    first.SetMarkerCount(static_cast<int32_t>(group.size()));
}

void GroupMarkersOfKind(const std::vector<ILocationMarker*>& markers, const CameraBox& box,
                        float verticalThresholdPercent, float horizontalThresholdPercent,
                        MarkerGroupingScratch& scratch) {
    scratch.vertical.assign(markers.begin(), markers.end());
    scratch.horizontal.assign(markers.begin(), markers.end());
    // Stable and in place: std::stable_sort takes a buffer from the heap on every frame, for a few markers.
    const auto sortBy = [](std::vector<ILocationMarker*>& list, auto key) {
        for (size_t i = 1; i < list.size(); ++i)
            for (size_t j = i; j > 0 && key(list[j]) < key(list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    };
    sortBy(scratch.vertical, [](ILocationMarker* m) { return m->Position().y; });
    sortBy(scratch.horizontal, [](ILocationMarker* m) { return m->Position().x; });
    const float verticalThreshold = std::fabs(box.topRight.y - box.bottomLeft.y) * verticalThresholdPercent;
    const float horizontalThreshold =
        std::fabs(box.topRight.x - box.bottomLeft.x) * horizontalThresholdPercent;
    const rt::Vector2 c = box.center;
    // These are exact float comparisons, so they rely on markers holding the very edge values of
    // this box.
    const auto onSide = [&](rt::Vector2 p) { return p.y != box.bottomLeft.y && p.y != box.topRight.y; };
    const auto onTopOrBottom = [&](rt::Vector2 p) {
        return p.x != box.bottomLeft.x && p.x != box.topRight.x;
    };
    const auto y = [](rt::Vector2 p) { return p.y; };
    const auto x = [](rt::Vector2 p) { return p.x; };
    Pass(
        scratch.vertical, verticalThreshold, true, c, scratch.group,
        [&](rt::Vector2 p) { return onSide(p) && p.x <= c.x; }, y);
    Pass(
        scratch.vertical, verticalThreshold, true, c, scratch.group,
        [&](rt::Vector2 p) { return onSide(p) && p.x >= c.x; }, y);
    // The vertical passes change only y and leave x on the side edge, so the markers they moved
    // are skipped here and the horizontal order sorted earlier still holds.
    Pass(
        scratch.horizontal, horizontalThreshold, false, c, scratch.group,
        [&](rt::Vector2 p) { return onTopOrBottom(p) && p.y <= c.y; }, x);
    Pass(
        scratch.horizontal, horizontalThreshold, false, c, scratch.group,
        [&](rt::Vector2 p) { return onTopOrBottom(p) && p.y >= c.y; }, x);
}

}  // namespace ProjectVantor::Match
