// The base of data-asset singletons: the same callbacks as services, an execution order, and a hook that
// nothing calls (kept for assets that override it).
#pragma once

#include "ISingleton.h"
#include "IUpdatable.h"
#include "ScriptableObject.h"

namespace CobbalEngine::Core {

class BaseScriptableSingleton : public rt::ScriptableObject, public IUpdatable, public ISingleton {
    RT_OBJECT(BaseScriptableSingleton, rt::ScriptableObject, "CobbalEngine.Core.BaseScriptableSingleton")
public:
    int m_executionOrder = 0;

    virtual void OnTimescaleIndependantUpdate(float deltaTime) {}

    template <class V>
    void Reflect(V& v) {
        v("m_executionOrder", m_executionOrder);
    }
};

}  // namespace CobbalEngine::Core
