// The base of every service: a data asset with the container's callbacks and an execution order
// (lower runs earlier each frame).
#pragma once

#include "IUpdatable.h"
#include "ScriptableObject.h"

namespace CobbalEngine::Core {

class BaseScriptableService : public rt::ScriptableObject, public IUpdatable {
    RT_OBJECT(BaseScriptableService, rt::ScriptableObject, "CobbalEngine.Core.BaseScriptableService")
public:
    int m_executionOrder = 0;

    template <class V>
    void Reflect(V& v) {
        v("m_executionOrder", m_executionOrder);
    }
};

}  // namespace CobbalEngine::Core
