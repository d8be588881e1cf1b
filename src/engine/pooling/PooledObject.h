// PooledObject<TSelf, TComponent>: the pooled component of one kind of pool copy (TSelf the concrete class,
// TComponent the component its users want, found on the same object), and PooledObjectHandle<TSelf,
// TComponent>, the value through which a user holds a copy taken from the pool. A handle is live while its
// copy exists and has not gone back to the pool since the handle was made; a handle that is not live answers
// null and its ReturnToPool does nothing, so a handle kept too long can never touch the copy's next user.
//
//     class PooledProjectile : public PooledObject<PooledProjectile, ProjectileView> {
//         RT_OBJECT(PooledProjectile, IPooledObject, "ProjectVantor.View.PooledProjectile")
//     };
//     auto handle = PooledProjectile::GetFromPool();
#pragma once

#include "IObjectPool.h"
#include "IObjectPoolManager.h"
#include "IPooledObject.h"
#include "ObjectPoolManager.h"
#include "engine/core/ServicesManager.h"

namespace CobbalEngine::Pooling {

template <class TSelf, class TComponent>
class PooledObjectHandle final : public IPooledObjectHandle {
public:
    PooledObjectHandle() = default;
    PooledObjectHandle(TSelf* pooledObject, int generation)
        : _pooledObject(pooledObject), _generation(generation) {}

    bool IsLive() const {
        TSelf* object = _pooledObject.Get();
        return object && object->Generation() == _generation;
    }
    explicit operator bool() const { return IsLive(); }

    void ReturnToPool() override {
        if (IsLive()) _pooledObject->ReturnToPool();
    }
    rt::Transform* transform() const override { return IsLive() ? _pooledObject->GetTransform() : nullptr; }
    rt::GameObject* gameObject() const override {
        return IsLive() ? _pooledObject->GetGameObject() : nullptr;
    }
    TComponent* component() const { return IsLive() ? _pooledObject->Component() : nullptr; }
    rt::Component* GetComponent() const override;
    // The pooled component itself; null when not live.
    TSelf* pooledObject() const { return IsLive() ? _pooledObject.Get() : nullptr; }
    int generation() const { return _generation; }

private:
    rt::Ref<TSelf> _pooledObject;
    int _generation = 0;
};

template <class TSelf, class TComponent>
class PooledObject : public IPooledObject {
public:
    using PooledObjectHandle = Pooling::PooledObjectHandle<TSelf, TComponent>;

    // The handle without object.
    static PooledObjectHandle NullHandle() { return {}; }
    // A copy from the pool of TSelf, through the pool manager service (looked up again only once the one
    // found before is gone or replaced).
    static PooledObjectHandle GetFromPool() {
        Core::IObjectPoolManager* manager = cachedObjectPoolManager.Get();
        if (!manager || dynamic_cast<rt::Object*>(manager)->IsDestroyPending()) {
            manager = Core::ServicesManager::Get<Core::IObjectPoolManager>();
            cachedObjectPoolManager = manager;
        }
        return manager ? manager->GetObjectFromPool<TSelf, TComponent>() : NullHandle();
    }

    void Initialize(IObjectPool* owner) override {
        IPooledObject::Initialize(owner);
        _pooledObject = GetGameObject() ? GetGameObject()->template GetComponent<TComponent>() : nullptr;
    }
    void ReturnToPool() override {
        IObjectPool* owner = Owner();
        ObjectPoolManager* manager = owner ? owner->PoolManager() : nullptr;
        if (manager) manager->ReturnObjectToPool(TSelf::StaticType().hash, this);
    }

    // A handle with the current generation.
    PooledObjectHandle Handle() { return PooledObjectHandle(static_cast<TSelf*>(this), _generation); }
    TComponent* Component() const { return _pooledObject.Get(); }

private:
    rt::Ref<TComponent> _pooledObject;
    static inline rt::Ref<Core::IObjectPoolManager> cachedObjectPoolManager;
};

template <class TSelf, class TComponent>
rt::Component* PooledObjectHandle<TSelf, TComponent>::GetComponent() const {
    if constexpr (std::is_base_of_v<rt::Component, TComponent>)
        return component();
    else
        return dynamic_cast<rt::Component*>(component());
}

}  // namespace CobbalEngine::Pooling

template <class T, class U>
CobbalEngine::Pooling::PooledObjectHandle<T, U> CobbalEngine::Core::IObjectPoolManager::GetObjectFromPool() {
    auto* taken = dynamic_cast<T*>(TakeFromPool(T::StaticType().hash));
    return taken ? taken->Handle() : Pooling::PooledObjectHandle<T, U>();
}
