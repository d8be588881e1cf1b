// DOTweenMenuWithDefaultContext: a tweened menu that, when its context is entered, asks the context manager
// to move on to a configured default context (its default tab or page). Subclasses override the six context
// callbacks.
#pragma once

#include <string>

#include "DOTweenMenu.h"
#include "ui/framework/contexts/IContextObject.h"

class DOTweenMenuWithDefaultContext : public DOTweenMenu, public IContextObject {
    RT_OBJECT(DOTweenMenuWithDefaultContext, DOTweenMenu, "DOTweenMenuWithDefaultContext")
public:
    std::string m_defaultContext;

    void SetDefaultContext(const std::string& defaultContext) { m_defaultContext = defaultContext; }
    void RequestChangeToDefaultContext();

    void OnContextEnter() override { RequestChangeToDefaultContext(); }
    void OnContextLeave() override {}
    void OnEnteringTransitionEnd() override {}
    void OnLeavingTransitionBegin() override {}
    void OnChildContextEnter() override {}
    void OnBackFromChildContext() override {}

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_defaultContext", m_defaultContext);
    }
};
