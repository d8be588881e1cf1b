#include "BootManager.h"

#include "IContextManager.h"
#include "NullContextManager.h"
#include "SceneManager.h"
#include "ServicesManager.h"
#include "ServicesProvider.h"
#include "SingletonsProvider.h"
#include "services/analytics/LoadingTimesTools.h"

namespace CobbalEngine::Core {

void BootManager::Start() {
    ProjectVantor::Services::LoadingTimesTools::StartTimer(ProjectVantor::Services::LoadingTimesTools::LoadingID::LAUNCH);

    for (const auto& entry : m_singletonsToInitialize) SingletonsProvider::ForceResolveInstance(entry.Key());
    for (const auto& entry : m_servicesToInitialize) ServicesProvider::Create(entry.Key());
    for (const auto& entry : m_defaultServicesToInitialize) ServicesProvider::CreateDefault(entry.Key());

    IContextManager* contextManager = ServicesManager::Get<IContextManager>();
    auto* asObject = dynamic_cast<rt::Object*>(contextManager);
    bool isNull = asObject && &asObject->GetType() == &NullContextManager::StaticType();
    if (isNull && !m_startingScene.empty()) {
        rt::SceneManager::LoadSceneAsync(m_startingScene, rt::LoadSceneMode::Single);
        for (const auto& scene : m_additiveScenes) rt::SceneManager::LoadSceneAsync(scene, rt::LoadSceneMode::Additive);
        return;
    }
    if (!contextManager) return;
    if (!m_additiveScenes.empty())
        contextManager->RequestContextChangeWithAdditiveScenes(m_startingContext, m_additiveScenes);
    else
        contextManager->RequestContextChange(m_startingContext);
}

}  // namespace CobbalEngine::Core
