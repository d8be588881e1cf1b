// ScenePools: the scene component that lists the pools a scene needs. The pool manager creates them when a
// scene listing them loads and disposes them when no loaded scene lists them any more.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "PoolSetting.h"

namespace CobbalEngine::Pooling {

class ScenePools : public rt::MonoBehaviour {
    RT_OBJECT(ScenePools, rt::MonoBehaviour, "CobbalEngine.Pooling.ScenePools")
public:
    std::vector<rt::Ref<PoolSetting>> m_poolSettings;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_poolSettings", m_poolSettings);
    }
};

}  // namespace CobbalEngine::Pooling
