// TutorialTapMotion: the tap a guide's pointer mimes. While its animator plays, the pointed picture (a child
// of the placed pointer, so the overlays keep placing and scaling the pointer itself) sinks by
// `m_pressDepth` canvas units and shrinks to `m_pressedScale` halfway through each loop of the animator's
// state, and rises back by its end; with the animator stopped, disabled or missing it rests. Main thread
// only.
#pragma once

#include "MonoBehaviour.h"
#include "Transform.h"
#include "animation/Animator.h"

class TutorialTapMotion : public rt::MonoBehaviour {
    RT_OBJECT(TutorialTapMotion, rt::MonoBehaviour, "ProjectVantor.Tutorial.TutorialTapMotion")
public:
    rt::Ref<rt::Animator> m_animator;
    rt::Ref<rt::Transform> m_target;
    float m_pressDepth = 16;
    float m_pressedScale = 0.8f;

    // 0 at rest, 1 fully pressed, at `loopFraction` (0 to 1) of one loop.
    static float PressAt(float loopFraction);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_animator", m_animator);
        v("m_target", m_target);
        v("m_pressDepth", m_pressDepth);
        v("m_pressedScale", m_pressedScale);
    }

protected:
    void LateUpdate() override;
};
