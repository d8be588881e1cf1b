// ContextEvent: fires an event configured in data for each context message its object receives. An event
// with no listener configured in data is not fired, even when code added listeners at run time.
#pragma once

#include "IContextObject.h"
#include "MonoBehaviour.h"
#include "ui/SerializedEvent.h"

// GetPersistentEventCount is the gate that each handler of ContextEvent passes through. An event
// with no listener from data and two added by code gives 0 > 0, which is false, so Invoke is not
// reached.
inline void FireConfigured(rt::SerializedEvent<>& e) {
    if (e.GetPersistentEventCount() > 0) e.Invoke();
}

// The component keeps no state and does not check the order of messages; events fire in the order
// the messages arrive. ContextManager's Send walks components from last to first, so of two
// ContextEvents on one object the one listed later fires first.
class ContextEvent : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextEvent, rt::MonoBehaviour, "ContextEvent")
public:
    rt::SerializedEvent<> m_onContextEnterEvent;
    rt::SerializedEvent<> m_onContextLeaveEvent;
    rt::SerializedEvent<> m_onEnteringTransitionEndEvent;
    rt::SerializedEvent<> m_onLeavingTransitionBeginEvent;
    rt::SerializedEvent<> m_onContextChildEnterEvent;
    rt::SerializedEvent<> m_onContextBackFromChildEvent;

    void OnContextEnter() override { FireConfigured(m_onContextEnterEvent); }
    void OnEnteringTransitionEnd() override { FireConfigured(m_onEnteringTransitionEndEvent); }
    void OnLeavingTransitionBegin() override { FireConfigured(m_onLeavingTransitionBeginEvent); }
    void OnContextLeave() override { FireConfigured(m_onContextLeaveEvent); }
    void OnChildContextEnter() override { FireConfigured(m_onContextChildEnterEvent); }
    void OnBackFromChildContext() override { FireConfigured(m_onContextBackFromChildEvent); }

    // Base fields are visited first, then the six events. An event left out here would still
    // compile, but the visitor would never see it.
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_onContextEnterEvent", m_onContextEnterEvent);
        v("m_onContextLeaveEvent", m_onContextLeaveEvent);
        v("m_onEnteringTransitionEndEvent", m_onEnteringTransitionEndEvent);
        v("m_onLeavingTransitionBeginEvent", m_onLeavingTransitionBeginEvent);
        v("m_onContextChildEnterEvent", m_onContextChildEnterEvent);
        v("m_onContextBackFromChildEvent", m_onContextBackFromChildEvent);
    }
};
