// BootManager: the boot scene's component that turns the loaded engine into the running application. When it
// starts (after every component of the boot scene has woken), it creates its singletons, services and default
// services, then requests the starting context; with only the null context manager and a starting scene, it
// loads that scene and its additive scenes itself.
#pragma once

#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "TypeReference.h"

namespace CobbalEngine::Core {

class BootManager : public rt::MonoBehaviour {
    RT_OBJECT(BootManager, rt::MonoBehaviour, "CobbalEngine.Core.BootManager")
public:
    std::vector<TypeReference> m_singletonsToInitialize;       // singleton classes
    std::vector<TypeReference> m_servicesToInitialize;         // service classes
    std::vector<TypeReference> m_defaultServicesToInitialize;  // interfaces
    std::string m_startingContext;
    std::string m_editorStartingContext;  // no effect in the application
    std::string m_startingScene;          // scene name; empty when unset
    std::vector<std::string> m_additiveScenes;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_singletonsToInitialize", m_singletonsToInitialize);
        v("m_servicesToInitialize", m_servicesToInitialize);
        v("m_defaultServicesToInitialize", m_defaultServicesToInitialize);
        v("m_startingContext", m_startingContext);
        v("m_editorStartingContext", m_editorStartingContext);
        v("m_startingScene", m_startingScene);
        v("m_additiveScenes", m_additiveScenes);
    }

protected:
    void Start() override;
};

}  // namespace CobbalEngine::Core
