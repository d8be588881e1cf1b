/*
 * Tests raycasts in the rectangle's local space, where the padding is applied.
 */
#include "RectMask2D.h"

#include "RectTransformUtility.h"

namespace rt {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive()) return true;
    Vector2 local;
    RectTransform* rect = GetRectTransform();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local))
        return false;
    Rect r = rect->GetRect();
    // With x -50, width 100, left 10 and right 20, the inner area runs from -40 to 30.
    Rect inner(r.x + padding_.x, r.y + padding_.y, r.width - padding_.x - padding_.z,
               r.height - padding_.y - padding_.w);
    return inner.Contains(local);
}

}  // namespace rt
