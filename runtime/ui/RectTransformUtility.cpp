/*
 * Turns a screen point into a ray, meets it with the rectangle's plane, and converts the hit to
 * local space. Each test builds on the one before, so a failure to hit the plane passes up as
 * false and leaves the output argument unset.
 */
#include "RectTransformUtility.h"

#include <cmath>

#include "rendering/Camera.h"

namespace rt {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    Vector3 origin, direction;
    if (!camera) {
        // Screen x and y are already world x and y here, so the ray runs straight along z.
        origin = {screenPoint.x, screenPoint.y, -1000};
        direction = {0, 0, 1};
    } else {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->GetNearClipPlane()});
        // Orthographic rays all share the camera's direction; perspective ones spread, so the
        // direction comes from the near and far points.
        if (camera->GetOrthographic())
            direction = camera->GetTransform()->GetForward();
        else
            direction =
                (camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->GetFarClipPlane()}) -
                 origin)
                    .Normalized();
    }
    Vector3 normal = rect->GetRotation() * Vector3::Forward();
    float denominator = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::fabs(denominator) < 1e-6f) return false;
    // From z -1000 towards an unrotated rectangle at z 5, t is 1005 and the hit keeps the screen's
    // x and y.
    float t = Vector3::Dot(rect->GetPosition() - origin, normal) / denominator;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = static_cast<Vector2>(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    return static_cast<Vector2>(camera->WorldToScreenPoint(worldPoint));
}

}  // namespace rt
