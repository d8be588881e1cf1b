/*
 * Brings the application up in a fixed order: singletons, services, default services, and only
 * then the starting context. The last part acts on whatever context manager the service lookup
 * returns, so the lists must be worked through before it. A null context manager together with a
 * starting scene leads to direct scene loading; otherwise the manager that was found gets the
 * request.
 */
#include "BootManager.h"

#include <exception>

#include "IContextManager.h"
#include "NullContextManager.h"
#include "SceneManager.h"
#include "ServicesManager.h"
#include "ServicesProvider.h"
#include "SingletonsProvider.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/debugging/Debug.h"
#include "input/Input.h"

namespace CobbalEngine::Core {
namespace {

// One entry that fails (a missing resource, a service whose set-up throws) must not keep the rest of the
// lists, nor the starting context, from coming.
template <class F>
void Guarded(F&& create) {
    try {
        create();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace

void BootManager::Start() {
    rt::Input::SetMultiTouchEnabled(false);
    ProjectVantor::Services::LoadingTimesTools::StartTimer(
        ProjectVantor::Services::LoadingTimesTools::LoadingID::LAUNCH);

    for (const auto& entry : m_singletonsToInitialize)
        Guarded([&] { SingletonsProvider::ForceResolveInstance(entry.Key()); });
    for (const auto& entry : m_servicesToInitialize) Guarded([&] { ServicesProvider::Create(entry.Key()); });
    for (const auto& entry : m_defaultServicesToInitialize)
        Guarded([&] { ServicesProvider::CreateDefault(entry.Key()); });

    IContextManager* contextManager = ServicesManager::Get<IContextManager>();
    // The cast gives null for a null manager as well, so the type check below needs no separate
    // test.
    auto* asObject = dynamic_cast<rt::Object*>(contextManager);
    // Compares the exact type: a class derived from NullContextManager would not count as null
    // here.
    bool isNull = asObject && &asObject->GetType() == &NullContextManager::StaticType();
    if (isNull && !m_startingScene.empty()) {
        rt::SceneManager::LoadSceneAsync(m_startingScene, rt::LoadSceneMode::Single);
        for (const auto& scene : m_additiveScenes)
            rt::SceneManager::LoadSceneAsync(scene, rt::LoadSceneMode::Additive);
        return;
    }
    // Also reached with the null context manager when no starting scene is set; the request then
    // goes to it.
    if (!contextManager) return;
    if (!m_additiveScenes.empty())
        contextManager->RequestContextChangeWithAdditiveScenes(m_startingContext, m_additiveScenes);
    else
        contextManager->RequestContextChange(m_startingContext);
}

}  // namespace CobbalEngine::Core
