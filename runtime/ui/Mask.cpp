/*
 * Accepts a raycast only where the screen point falls in the mask's rectangle; an inactive mask
 * accepts every point.
 */
#include "Mask.h"

#include "RectTransformUtility.h"

namespace rt {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

}  // namespace rt
