/*
 * Builds six inward-facing planes from a camera and tests boxes against them. An orthographic
 * volume comes straight from the camera's axes and sizes, a perspective one from its eight
 * corners; both give the planes in the same order.
 */
#include "GeometryUtility.h"

#include "Camera.h"
#include "Transform.h"

namespace rt {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    float n = camera.GetNearClipPlane(), f = camera.GetFarClipPlane();
    if (camera.GetOrthographic()) {
        // Parallel sides: each plane through the camera's position offset by the half extent.
        Transform* t = camera.GetTransform();
        Vector3 position = t ? t->GetPosition() : Vector3();
        Quaternion rotation = t ? t->GetRotation() : Quaternion::Identity();
        Vector3 right = rotation * Vector3::Right(), up = rotation * Vector3::Up(),
                forward = rotation * Vector3::Forward();
        float halfHeight = camera.GetOrthographicSize(), halfWidth = halfHeight * camera.GetAspect();
        auto facing = [&](Vector3 normal, float offset) {
            // The constant is chosen so that the plane's distance is zero on the side in question.
            // With the camera at x = 10 and a half width of 5, the left plane gets 5 - 10 = -5,
            // which puts it at x = 5.
            return Plane(normal, offset - Vector3::Dot(normal, position));
        };
        return {facing(right, halfWidth), facing(-right, halfWidth), facing(up, halfHeight),
                facing(-up, halfHeight),  facing(forward, -n),       facing(-forward, f)};
    }
    auto at = [&](float x, float y, float z) { return camera.ViewportToWorldPoint({x, y, z}); };
    Vector3 nbl = at(0, 0, n), ntl = at(0, 1, n), ntr = at(1, 1, n), nbr = at(1, 0, n);
    Vector3 fbl = at(0, 0, f), ftl = at(0, 1, f), ftr = at(1, 1, f), fbr = at(1, 0, f);
    Vector3 inside = (nbl + ntr + fbl + ftr) * 0.25f;
    auto facing = [&](Vector3 a, Vector3 b, Vector3 c) {
        Plane p = Plane::FromPoints(a, b, c);
        // The winding of the three corners does not matter: the centre of the volume must be on
        // the positive side, else the plane is flipped.
        if (p.GetDistanceToPoint(inside) < 0) p = Plane(-p.normal, -p.distance);
        return p;
    };
    return {facing(nbl, ntl, fbl), facing(nbr, ntr, fbr), facing(nbl, nbr, fbl),
            facing(ntl, ntr, ftl), facing(nbl, ntl, nbr), facing(fbl, ftl, fbr)};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    Vector3 lo = bounds.GetMin(), hi = bounds.GetMax();
    for (const Plane& p : planes) {
        // The corner furthest along the normal.
        Vector3 far{p.normal.x >= 0 ? hi.x : lo.x, p.normal.y >= 0 ? hi.y : lo.y,
                    p.normal.z >= 0 ? hi.z : lo.z};
        if (p.GetDistanceToPoint(far) < -1e-4f) return false;
    }
    // A box beyond a corner of the volume can still pass when no single plane has it wholly
    // behind, so true means possibly in view.
    return true;
}

}  // namespace rt
