/*
 * Assigns the main camera only while the canvas has none, so one already set is kept.
 */
#include "view/camera/ReconnectCamera.h"

#include "rendering/Camera.h"

namespace ProjectVantor::View {

void ReconnectCamera::Update() {
    rt::Canvas* canvas = m_canvas.Get();
    if (!canvas || canvas->GetWorldCamera()) return;
    canvas->SetWorldCamera(rt::Camera::GetMain());
}

}  // namespace ProjectVantor::View
