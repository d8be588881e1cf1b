// ContextObjectSelected: moves the UI selection as its context is entered and left. Selections happen one
// frame after the message, and only when the selectable is then still active and enabled.
#pragma once

#include "IContextObject.h"
#include "MonoBehaviour.h"
#include "ui/Selectable.h"

class ContextObjectSelected : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextObjectSelected, rt::MonoBehaviour, "ContextObjectSelected")
public:
    rt::Ref<rt::Selectable> m_selectedOnEnter;
    rt::Ref<rt::Selectable> m_selectedOnLeave;
    bool m_selectOnEnter = false;

    void SetSelected(rt::Selectable* selectable) { m_selectedOnEnter = selectable; }

    void OnContextEnter() override;
    void OnEnteringTransitionEnd() override;
    void OnLeavingTransitionBegin() override;
    void OnContextLeave() override { SelectLater(m_selectedOnLeave); }
    void OnChildContextEnter() override { SelectLater(m_selectedOnLeave); }
    void OnBackFromChildContext() override;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_selectedOnEnter", m_selectedOnEnter);
        v("m_selectedOnLeave", m_selectedOnLeave);
        v("m_selectOnEnter", m_selectOnEnter);
    }

private:
    bool BelongsToTarget() const;
    void SelectLater(const rt::Ref<rt::Selectable>& selectable);
};
