/*
 * Selects the configured element when the context is entered or returned to, provided the
 * manager's target context equals this object's tag. m_selectOnEnter picks which of the two entry
 * messages acts, so one entry never selects twice. Leaving clears the selection at once.
 */
#include "ContextObjectSelected.h"

#include "engine/core/DelayedActionPool.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/EventSystem.h"

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::ServicesManager;

bool ContextObjectSelected::BelongsToTarget() const {
    auto* manager = ServicesManager::Get<IContextManager>();
    return manager && manager->TargetContext() == GetGameObject()->GetTag();
}

void ContextObjectSelected::SelectLater(const rt::Ref<rt::Selectable>& selectable) {
    rt::Ref<rt::Selectable> chosen = selectable;
    CobbalEngine::Core::DelayedActionPool::AddFrames(
        [chosen] {
            // This runs after SelectLater has returned, so the element may have been destroyed or
            // disabled meanwhile; then nothing is selected.
            if (auto* s = chosen.Get(); s && s->IsActiveAndEnabled()) s->Select();
        },
        1);
}

void ContextObjectSelected::OnContextEnter() {
    if (BelongsToTarget() && m_selectOnEnter) SelectLater(m_selectedOnEnter);
}

void ContextObjectSelected::OnEnteringTransitionEnd() {
    if (BelongsToTarget() && !m_selectOnEnter) SelectLater(m_selectedOnEnter);
}

void ContextObjectSelected::OnLeavingTransitionBegin() {
    if (auto* events = rt::EventSystem::GetCurrent()) events->SetSelectedGameObject(nullptr);
}

void ContextObjectSelected::OnBackFromChildContext() {
    if (BelongsToTarget()) SelectLater(m_selectedOnEnter);
}
