// InitializeService: a scene component that creates the services a scene needs when it wakes and
// unregisters the listed interfaces when it is destroyed (with its scene).
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "TypeReference.h"

namespace CobbalEngine::Core {

class InitializeService : public rt::MonoBehaviour {
    RT_OBJECT(InitializeService, rt::MonoBehaviour, "InitializeService")
public:
    std::vector<TypeReference> m_servicesToInitialize;          // concrete service classes
    std::vector<TypeReference> m_servicesToInitializeInEditor;  // no effect in the application
    std::vector<TypeReference> m_servicesToDestroy;             // interfaces
    std::vector<TypeReference> m_servicesToToDestroyInEditor;   // no effect in the application

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_servicesToInitialize", m_servicesToInitialize);
        v("m_servicesToInitializeInEditor", m_servicesToInitializeInEditor);
        v("m_servicesToDestroy", m_servicesToDestroy);
        v("m_servicesToToDestroyInEditor", m_servicesToToDestroyInEditor);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace CobbalEngine::Core
