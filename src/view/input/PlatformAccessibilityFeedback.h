// PlatformAccessibilityFeedback: the reachability marker of one platform (a centre bar and its two bounds),
// shown while a path-following card is dragged.
#pragma once

#include "MonoBehaviour.h"
#include "Transform.h"

namespace ProjectVantor::View {

class PlatformAccessibilityFeedback final : public rt::MonoBehaviour {
    RT_OBJECT(PlatformAccessibilityFeedback, rt::MonoBehaviour,
              "ProjectVantor.View.PlatformAccessibilityFeedback")
public:
    rt::Ref<rt::Transform> m_centerBar, m_leftBound, m_rightBound;

    // Shows or hides the three parts' objects.
    void SetActive(bool active);
    // World y of the centre bar (0 without one).
    float PositionY() const;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_centerBar", m_centerBar);
        v("m_leftBound", m_leftBound);
        v("m_rightBound", m_rightBound);
    }
};

}  // namespace ProjectVantor::View
