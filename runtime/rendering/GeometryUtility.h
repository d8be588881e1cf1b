// GeometryUtility: a camera's view volume as six planes facing inwards, and the box test against them.
#pragma once

#include <array>

#include "Bounds.h"
#include "Plane.h"

namespace rt {

class Camera;

class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; each plane's normal points into the volume.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // False when the box lies wholly outside one plane (touching counts as inside).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace rt
