// ContextTimedEvent: like ContextEvent, but each message fires its event m_time seconds of real time later,
// on the pooled routine runner. A pending firing is not cancelled when the context changes again; it stops
// only with the component.
#pragma once

#include "ContextEvent.h"
#include "Coroutine.h"

class ContextTimedEvent : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextTimedEvent, rt::MonoBehaviour, "ContextTimedEvent")
public:
    float m_time = 0;
    rt::SerializedEvent<> m_onContextEnterEvent;
    rt::SerializedEvent<> m_onContextLeaveEvent;
    rt::SerializedEvent<> m_onEnteringTransitionEndEvent;
    rt::SerializedEvent<> m_onLeavingTransitionBeginEvent;
    rt::SerializedEvent<> m_onContextChildEnterEvent;
    rt::SerializedEvent<> m_onContextBackFromChildEvent;

    void OnContextEnter() override { Later(m_onContextEnterEvent); }
    void OnEnteringTransitionEnd() override { Later(m_onEnteringTransitionEndEvent); }
    void OnLeavingTransitionBegin() override { Later(m_onLeavingTransitionBeginEvent); }
    void OnContextLeave() override { Later(m_onContextLeaveEvent); }
    void OnChildContextEnter() override { Later(m_onContextChildEnterEvent); }
    void OnBackFromChildContext() override { Later(m_onContextBackFromChildEvent); }

    rt::Routine RunAfterTime(rt::SerializedEvent<>* e);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_time", m_time);
        v("m_onContextEnterEvent", m_onContextEnterEvent);
        v("m_onContextLeaveEvent", m_onContextLeaveEvent);
        v("m_onEnteringTransitionEndEvent", m_onEnteringTransitionEndEvent);
        v("m_onLeavingTransitionBeginEvent", m_onLeavingTransitionBeginEvent);
        v("m_onContextChildEnterEvent", m_onContextChildEnterEvent);
        v("m_onContextBackFromChildEvent", m_onContextBackFromChildEvent);
    }

private:
    void Later(rt::SerializedEvent<>& e);
};
