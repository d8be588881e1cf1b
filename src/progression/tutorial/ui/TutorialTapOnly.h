// TutorialTapOnly: on a tap target of the guide (the dialog's full-screen close button), a press that turns
// into a drag is no tap. A player dragging for a card while a page waits would otherwise dismiss the page
// unread, since a button clicks on any release over itself. Main thread only.
#pragma once

#include "MonoBehaviour.h"
#include "ui/EventInterfaces.h"

class TutorialTapOnly : public rt::MonoBehaviour, public rt::IBeginDragHandler, public rt::IDragHandler {
    RT_OBJECT(TutorialTapOnly, rt::MonoBehaviour, "ProjectVantor.Tutorial.TutorialTapOnly")
public:
    void OnBeginDrag(rt::PointerEventData& eventData) override { eventData.eligibleForClick = false; }
    void OnDrag(rt::PointerEventData&) override {}

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }
};
