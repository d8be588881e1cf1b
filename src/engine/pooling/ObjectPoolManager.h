// ObjectPoolManager: the service behind IObjectPoolManager that owns the object pools. The persistent pools
// of its data asset are made when it registers and live for the whole application; the pools listed by the
// ScenePools components of the loaded scenes are made when such a scene loads and disposed once no loaded
// scene lists them. One pool per pooled class: a second setting for a class already served is ignored.
// A setting whose template is missing or whose class has no registered pool is skipped with an error line.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Event.h"
#include "IObjectPool.h"
#include "IObjectPoolManager.h"
#include "PoolSetting.h"
#include "engine/core/ScriptableService.h"

namespace CobbalEngine::Pooling {

// One registered pool, for inspection: the short name of its pooled class and the pool.
struct PoolContainer {
    std::string _type;
    rt::Ref<IObjectPool> _pool;
};

class ObjectPoolManager : public Core::ScriptableService<ObjectPoolManager, Core::IObjectPoolManager> {
    RT_OBJECT(ObjectPoolManager, BaseScriptableService, "CobbalEngine.Pooling.ObjectPoolManager")
public:
    std::vector<rt::Ref<PoolSetting>> m_persistentPools;
    std::vector<PoolContainer> m_currentPools;

    // Nothing when the type already has a pool.
    void RegisterObjectPool(const rt::TypeInfo& type, IObjectPool* pool);
    // The pool of the pooled class with this key, or null.
    IObjectPool* GetPool(int32_t typeKey) const;
    IPooledObject* TakeFromPool(int32_t typeKey) override;
    // Hands the copy to the pool of the pooled class with this key; nothing when there is none.
    void ReturnObjectToPool(int32_t typeKey, IPooledObject* pooledObject);
    template <class T>
    void ReturnObjectToPool(T* pooledObject) {
        ReturnObjectToPool(T::StaticType().hash, pooledObject);
    }

    // Brings the scene pools in line with the loaded scenes (run on every scene load and unload).
    void OnLoadedScenesChanged();
    // Forgets the inspection entries of pools that no longer exist.
    void DeletedPoolsCleanup();

    void OnInitialize() override;
    void OnDispose() override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_persistentPools", m_persistentPools);
    }

private:
    void CreatePool(PoolSetting* setting, bool isPersistent);

    std::map<int32_t, rt::Ref<IObjectPool>> _objectPools;
    rt::Subscription _sceneLoaded;
    rt::Subscription _sceneUnloaded;
};

}  // namespace CobbalEngine::Pooling
