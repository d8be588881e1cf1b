// Visibility of a renderer from a camera: whether its world box lies inside or across the camera's view
// volume. It does not look at layers, enabled states or what else hides it.
#pragma once

#include "rendering/Camera.h"
#include "rendering/Renderer.h"

class CustomRendererExtensions {
public:
    // False for a missing renderer or camera.
    static bool IsVisibleFrom(const rt::Renderer* renderer, const rt::Camera* camera);
};
