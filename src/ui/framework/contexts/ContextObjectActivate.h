// ContextObjectActivate: shows its objects while its context is entered and hides them when it is left
// (and, with m_doForChildContexts, while a child context is entered).
#pragma once

#include <vector>

#include "GameObject.h"
#include "IContextObject.h"
#include "MonoBehaviour.h"

// Nothing is switched on Awake or Start, so the listed objects keep their own active state until
// the first context message arrives.
class ContextObjectActivate : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextObjectActivate, rt::MonoBehaviour, "ContextObjectActivate")
public:
    std::vector<rt::Ref<rt::GameObject>> m_objectsToActivate;
    std::vector<rt::Ref<rt::GameObject>> m_objectsToDeactivate;
    bool m_doForChildContexts = false;

    void OnContextEnter() override { ShowObjects(); }
    void OnEnteringTransitionEnd() override {}
    void OnLeavingTransitionBegin() override {}
    void OnContextLeave() override { HideObjects(); }
    // With the flag off, entering a child leaves the objects as they are, and the return from the
    // child does so too.
    void OnChildContextEnter() override {
        if (m_doForChildContexts) HideObjects();
    }
    void OnBackFromChildContext() override {
        if (m_doForChildContexts) ShowObjects();
    }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_objectsToActivate", m_objectsToActivate);
        v("m_objectsToDeactivate", m_objectsToDeactivate);
        v("m_doForChildContexts", m_doForChildContexts);
    }

private:
    // References that are empty or whose object is gone are skipped, so a list may outlive some of
    // its objects.
    static void SetAll(std::vector<rt::Ref<rt::GameObject>>& list, bool active) {
        for (auto& o : list)
            if (auto* go = o.Get()) go->SetActive(active);
    }
    // Both this and HideObjects deactivate first and activate second. An object in both lists
    // therefore ends up active after either call.
    void ShowObjects() {
        SetAll(m_objectsToDeactivate, false);
        SetAll(m_objectsToActivate, true);
    }
    void HideObjects() {
        SetAll(m_objectsToActivate, false);
        SetAll(m_objectsToDeactivate, true);
    }
};
