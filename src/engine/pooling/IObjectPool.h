// IObjectPool: the base of every object pool, a run-time data object owned by the ObjectPoolManager that
// registered it. ObjectPool<TPool, TObject, TComponent> implements it.
#pragma once

#include "IPooledObject.h"
#include "ScriptableObject.h"

namespace CobbalEngine::Pooling {

class ObjectPoolManager;
class PoolSetting;

class IObjectPool : public rt::ScriptableObject {
    RT_OBJECT(IObjectPool, rt::ScriptableObject, "CobbalEngine.Pooling.IObjectPool")
public:
    ObjectPoolManager* PoolManager() const;

    // Registers with the manager, then makes the container object and the initial copies.
    virtual void InitializePool(ObjectPoolManager* poolManager, PoolSetting* poolSettings,
                                bool isPersistent) {}
    // A copy taken from the pool and activated; null when the pool cannot make one.
    virtual IPooledObject* GetObjectFromPool() { return nullptr; }
    virtual void ReturnToPool(IPooledObject* pooledObject) {}
    // Destroys every copy that still exists.
    virtual void Dispose() {}

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
    }

protected:
    void SetPoolManager(ObjectPoolManager* poolManager);

private:
    rt::Ref<rt::Object> _poolManager;
};

}  // namespace CobbalEngine::Pooling
