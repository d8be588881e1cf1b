/*
 * Switches a platform marker's parts together, skipping unset references, so a partly assigned
 * marker still works.
 */
#include "view/input/PlatformAccessibilityFeedback.h"

#include "GameObject.h"

namespace ProjectVantor::View {

void PlatformAccessibilityFeedback::SetActive(bool active) {
    for (rt::Transform* part : {m_centerBar.Get(), m_leftBound.Get(), m_rightBound.Get()})
        if (part) part->GetGameObject()->SetActive(active);
}

float PlatformAccessibilityFeedback::PositionY() const {
    // Zero is also a valid height, so it does not prove the bar is missing.
    return m_centerBar ? m_centerBar->GetPosition().y : 0;
}

}  // namespace ProjectVantor::View
