// ContextObjectClearHistory: empties the context history on the context messages named by m_when.
#pragma once

#include "Context.h"
#include "IContextObject.h"
#include "MonoBehaviour.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"

// Maps each context message to one flag and asks the context manager service to clear its history
// when that flag is set in m_when. The overrides hold no logic of their own: they all pass through
// ClearOn, which tests the flag first and looks up the manager only on a match.
class ContextObjectClearHistory : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextObjectClearHistory, rt::MonoBehaviour, "ContextObjectClearHistory")
public:
    int32_t m_when = 0;  // ContextMessage flags

    void OnContextEnter() override { ClearOn(ContextMessage::OnEnter); }
    void OnEnteringTransitionEnd() override { ClearOn(ContextMessage::OnTransitionEnd); }
    void OnLeavingTransitionBegin() override { ClearOn(ContextMessage::OnTransitionBegin); }
    void OnContextLeave() override { ClearOn(ContextMessage::OnLeave); }
    void OnChildContextEnter() override { ClearOn(ContextMessage::OnChildEnter); }
    void OnBackFromChildContext() override { ClearOn(ContextMessage::OnBackFromChild); }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_when", m_when);
    }

private:
    void ClearOn(ContextMessage message) {
        // Flags combine: with OnEnter and OnLeave both set, one visit clears twice. The default 0
        // matches no message.
        if ((m_when & static_cast<int32_t>(message)) == 0) return;
        // With no manager registered the message is dropped.
        if (auto* manager = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>())
            manager->ClearContextHistory();
    }
};
