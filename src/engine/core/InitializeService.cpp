/*
 * Creation and teardown walk separate lists, so a service created here is unregistered here only
 * if its interface stands in m_servicesToDestroy.
 */
#include "InitializeService.h"

#include "ServicesManager.h"
#include "ServicesProvider.h"

namespace CobbalEngine::Core {

void InitializeService::Awake() {
    for (const auto& entry : m_servicesToInitialize) ServicesProvider::Create(entry.Key());
}

void InitializeService::OnDestroy() {
    auto* manager = ServicesManager::Instance();
    if (!manager) return;
    for (const auto& entry : m_servicesToDestroy) manager->UnregisterService(entry.Key());
}

}  // namespace CobbalEngine::Core
