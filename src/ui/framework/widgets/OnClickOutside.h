// OnClickOutside: fires one event when a tap is released on its target rectangle and another when it is
// released anywhere else (children of the target count as outside); used to close popups by tapping beside
// them. Without a raycaster it logs once at start and then treats every tap as outside.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/SerializedEvent.h"

class OnClickOutside : public rt::MonoBehaviour {
    RT_OBJECT(OnClickOutside, rt::MonoBehaviour, "OnClickOutside")
public:
    rt::SerializedEvent<> m_onClicOutsideTheTargetRectTransform;
    rt::SerializedEvent<> m_onClicInsideTheTargetRectTransform;
    rt::Ref<rt::RectTransform> m_targetRectTransform;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_onClicOutsideTheTargetRectTransform", m_onClicOutsideTheTargetRectTransform);
        v("m_onClicInsideTheTargetRectTransform", m_onClicInsideTheTargetRectTransform);
        v("m_targetRectTransform", m_targetRectTransform);
    }

protected:
    void Start() override;
    void Update() override;

private:
    rt::Ref<rt::EventSystem> _eventSystem;
    rt::Ref<rt::GraphicRaycaster> _raycaster;
};
