// RectTransformUtility: between screen points and rectangles. With no camera (an overlay canvas) world
// points are screen pixels; with a camera, the screen point's ray through the camera meets the rectangle's
// plane.
#pragma once

#include "RectTransform.h"
#include "Vector2.h"
#include "Vector3.h"

namespace rt {

class Camera;

class RectTransformUtility {
public:
    // False when the ray runs parallel to the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The point in the rectangle's own space (where GetRect() is expressed).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Minimum edges included, maximum edges excluded.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace rt
