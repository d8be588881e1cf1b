/*
 * Requests m_defaultContext as it stands at the call; with no context manager registered, nothing
 * happens.
 */
#include "DOTweenMenuWithDefaultContext.h"

#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"

void DOTweenMenuWithDefaultContext::RequestChangeToDefaultContext() {
    if (auto* manager = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>())
        manager->RequestContextChange(m_defaultContext);
}
