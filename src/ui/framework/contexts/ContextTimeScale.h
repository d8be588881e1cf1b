// ContextTimeScale: sets the engine's time scale while its context is entered and restores the scale it
// found when the context is left (and, with m_restoreForChild, while a child context runs).
#pragma once

#include "IContextObject.h"
#include "MonoBehaviour.h"
#include "Time.h"

class ContextTimeScale : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextTimeScale, rt::MonoBehaviour, "ContextTimeScale")
public:
    float m_timeScale = 1;
    bool m_restoreForChild = false;

    void OnContextEnter() override { Apply(); }
    void OnEnteringTransitionEnd() override {}
    void OnLeavingTransitionBegin() override {}
    void OnContextLeave() override { Restore(); }
    void OnChildContextEnter() override {
        if (m_restoreForChild) Restore();
    }
    void OnBackFromChildContext() override {
        if (m_restoreForChild) Apply();
    }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_timeScale", m_timeScale);
        v("m_restoreForChild", m_restoreForChild);
    }

private:
    void Apply() {
        _originalTimeScale = rt::Time::GetTimeScale();
        rt::Time::SetTimeScale(m_timeScale);
    }
    void Restore() { rt::Time::SetTimeScale(_originalTimeScale); }

    float _originalTimeScale = 1;
};
