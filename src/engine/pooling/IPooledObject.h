// IPooledObject: the base of the pooled components (PooledObject<TSelf, TComponent>) that sit on a pool's
// copies. A copy belongs to one pool; its generation counts how often it went back to the pool, so a handle
// made before its last return no longer names it. IPooledObjectHandle: what every typed handle offers.
#pragma once

#include "GameObject.h"
#include "MonoBehaviour.h"

namespace CobbalEngine::Pooling {

class IObjectPool;

class IPooledObject : public rt::MonoBehaviour {
    RT_OBJECT(IPooledObject, rt::MonoBehaviour, "CobbalEngine.Pooling.IPooledObject")
public:
    // Made by the pool: remembers the owner.
    virtual void Initialize(IObjectPool* owner);
    // Back in the pool: the generation moves on, the object is deactivated and put at the origin.
    virtual void OnReturnToPool();
    // Taken from the pool: the object is activated.
    virtual void OnReInitialize();
    // Gives this copy back through its pool's manager (no generation test).
    virtual void ReturnToPool();

    int Generation() const { return _generation; }
    IObjectPool* Owner() const { return _owner.Get(); }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }

protected:
    rt::Ref<IObjectPool> _owner;
    int _generation = 0;
};

class IPooledObjectHandle {
public:
    virtual ~IPooledObjectHandle() = default;
    virtual void ReturnToPool() = 0;
    virtual rt::Transform* transform() const = 0;
    virtual rt::GameObject* gameObject() const = 0;
    virtual rt::Component* GetComponent() const = 0;
};

}  // namespace CobbalEngine::Pooling
