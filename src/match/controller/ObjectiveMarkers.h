// The placement rules of the objective edge markers, apart from the controller so that a test drives them
// with plain markers: the camera box (the visible play area less the HUD bars and a 0.5 margin), the spot
// where a marker sits on its border, and the merge of crowded markers of one kind into one counted marker.
// Markers lie exactly on the box border; a marker on a corner takes part in no merge.
#pragma once

#include <vector>

#include "Vector2.h"
#include "match/controller/MatchViews.h"

namespace ProjectVantor::Match {

struct CameraBox {
    rt::Vector2 topRight, bottomLeft, center, halfExtents;

    // cameraHalfExtents = (orthographic size x aspect, orthographic size); bar heights in world units.
    static CameraBox FromCamera(rt::Vector2 cameraPosition, rt::Vector2 cameraHalfExtents, float topBarHeight,
                                float bottomBarHeight);
};

// Degrees, counter-clockwise positive, from straight up to `direction` (0 for a zero direction).
float SignedAngleFromUp(rt::Vector2 direction);

// Shows the marker where the line from the box centre to `target` leaves the box, turned to point there.
void PlaceMarkerOnBorder(ILocationMarker& marker, const CameraBox& box, rt::Vector2 target);

// Reused between frames so that a frame's grouping allocates nothing once warm.
struct MarkerGroupingScratch {
    std::vector<ILocationMarker*> vertical, horizontal, group;
};

// One merged group: hides all, shows the first in the middle of the span along the border (y when
// `vertical`), turned away from the centre, with the group's size as its count. Empty groups do nothing.
void ProcessMarkerGroup(std::vector<ILocationMarker*>& group, rt::Vector2 boxCenter, bool vertical);

// The four border passes (left, right, bottom, top) over the markers of one kind. Thresholds are fractions
// of the box height (vertical) and width (horizontal).
void GroupMarkersOfKind(const std::vector<ILocationMarker*>& markers, const CameraBox& box,
                        float verticalThresholdPercent, float horizontalThresholdPercent,
                        MarkerGroupingScratch& scratch);

}  // namespace ProjectVantor::Match
