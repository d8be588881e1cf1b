// ICanvasRaycastFilter: a component on a graphic's object or above it that can refuse a raycast hit at a
// screen point (canvas groups that do not block raycasts, masks the point lies outside of).
#pragma once

#include "Vector2.h"

namespace rt {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

}  // namespace rt
