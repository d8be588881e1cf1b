// ObjectPool<TPool, TObject, TComponent>: a pool of ready, deactivated copies of one template (TPool the
// concrete pool class, TObject its pooled component class, TComponent the component its users want). The
// copies live under a container object; the first ActiveCount() of them are in use. Taking a copy with every
// copy in use grows the pool as its setting says, or, when the setting does not let it grow, is a programming
// error (std::overflow_error). Giving a copy back swaps the last copy in use into its place.
//
//     class ProjectilePool : public ObjectPool<ProjectilePool, PooledProjectile, ProjectileView> {
//         RT_OBJECT(ProjectilePool, IObjectPool, "ProjectVantor.View.ProjectilePool")
//     };
//     ObjectPoolProvider::RegisterObjectPool<PooledProjectile>(&ProjectilePool::Create);
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "IObjectPool.h"
#include "ObjectPoolManager.h"
#include "PoolSetting.h"
#include "PooledObject.h"
#include "Quaternion.h"
#include "SceneManager.h"
#include "Transform.h"
#include "Vector3.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Pooling {

inline constexpr const char* kFixedPoolFullMessage =
    "Every object in the pool is already active and the pool has a fixed size. Consider increasing the size "
    "of "
    "the pool.";

template <class TPool, class TObject, class TComponent>
class ObjectPool : public IObjectPool {
public:
    // A new, empty pool (what a pool class registers with ObjectPoolProvider).
    static IObjectPool* Create() { return rt::CreateInstance<TPool>(); }

    rt::Transform* PoolContainer() const { return _poolParent.Get(); }
    int ActiveCount() const { return _activeCount; }
    int PoolSize() const { return static_cast<int>(_pooledObjects.size()); }
    TObject* Prefab() const { return _template.Get(); }
    PoolType GetPoolType() const { return _poolSettings ? _poolSettings->m_poolType : PoolType::FixedSize; }
    // The copy in slot `index` (in use below ActiveCount()); null outside the pool or when destroyed.
    TObject* At(int index) const {
        return index >= 0 && index < PoolSize() ? _pooledObjects[index].Get() : nullptr;
    }

    void InitializePool(ObjectPoolManager* poolManager, PoolSetting* poolSettings,
                        bool isPersistent) override {
        SetPoolManager(poolManager);
        if (poolManager) poolManager->RegisterObjectPool(TObject::StaticType(), this);
        _poolSettings = poolSettings;
        _template = poolSettings ? dynamic_cast<TObject*>(poolSettings->m_prefab.Get()) : nullptr;
        if (!_template) {
            Debug::LogError(std::string("[ObjectPool] The pool setting has no template of type ") +
                            TObject::StaticType().fullName + ".");
        } else {
            _template->GetGameObject()->SetActive(false);
        }
        auto* container =
            rt::GameObject::Create(poolSettings ? poolSettings->m_poolContainerName : std::string());
        container->GetTransform()->SetPositionAndRotation(rt::Vector3::Zero(), rt::Quaternion::Identity());
        if (isPersistent) rt::DontDestroyOnLoad(container);
        _poolParent = container->GetTransform();
        const int size = poolSettings ? std::max(poolSettings->m_initialPoolSize, 0) : 0;
        _pooledObjects.clear();
        _pooledObjects.reserve(size);
        for (int i = 0; i < size; ++i) _pooledObjects.emplace_back(MakeCopy());
        _activeCount = 0;
    }

    IPooledObject* GetObjectFromPool() override {
        if (_activeCount >= PoolSize()) {
            if (GetPoolType() == PoolType::FixedSize || !EnsurePoolSize())
                throw std::overflow_error(kFixedPoolFullMessage);
        }
        rt::Ref<TObject>& slot = _pooledObjects[_activeCount];
        if (!slot) slot = MakeCopy();  // a copy destroyed from outside is replaced
        TObject* copy = slot.Get();
        if (!copy) {
            Debug::LogError("[ObjectPool] A pooled copy is gone and the template to replace it is missing.");
            return nullptr;
        }
        ++_activeCount;
        copy->OnReInitialize();
        return copy;
    }

    void ReturnToPool(IPooledObject* pooledObject) override {
        auto* copy = dynamic_cast<TObject*>(pooledObject);
        if (!copy) {
            Debug::LogError("trying to return a pooled object to the wrong pool");
            return;
        }
        int k = -1;
        for (int i = 0; i < _activeCount; ++i)
            if (_pooledObjects[i].Get() == copy) {
                k = i;
                break;
            }
        if (k < 0) return;  // already back, or not from this pool
        --_activeCount;
        std::swap(_pooledObjects[k], _pooledObjects[_activeCount]);
        copy->OnReturnToPool();
        if (rt::Transform* container = _poolParent.Get();
            container && copy->GetTransform()->GetParent() != container)
            copy->GetTransform()->SetParent(container);
    }

    void Dispose() override {
        for (auto& copy : _pooledObjects)
            if (TObject* c = copy.Get()) rt::Destroy(c->GetGameObject());
    }

    template <class V>
    void Reflect(V& v) {
        IObjectPool::Reflect(v);
    }

private:
    // A new copy of the template at the origin under the container; null without a template.
    rt::Ref<TObject> MakeCopy() {
        TObject* tmpl = _template.Get();
        if (!tmpl) return {};
        TObject* copy =
            rt::Instantiate(tmpl, rt::Vector3::Zero(), rt::Quaternion::Identity(), _poolParent.Get());
        if (copy) copy->Initialize(this);
        return rt::Ref<TObject>(copy);
    }

    // Grows the pool as its setting says; false when the setting does not let it grow.
    bool EnsurePoolSize() {
        if (!_poolSettings) return false;
        const int64_t size = PoolSize();
        int64_t grown = size;
        switch (_poolSettings->m_poolType) {
            case PoolType::Increment:
                if (_poolSettings->m_incrementSize >= 1) grown = size + _poolSettings->m_incrementSize;
                break;
            case PoolType::Multiply:
                if (_poolSettings->m_multiplyBy >= 2 && size >= 1) grown = size * _poolSettings->m_multiplyBy;
                break;
            case PoolType::FixedSize:
                break;
        }
        grown = std::min<int64_t>(grown, std::numeric_limits<int32_t>::max());
        if (grown <= size || !_template) return false;
        _pooledObjects.reserve(static_cast<size_t>(grown));
        for (int64_t i = size; i < grown; ++i) _pooledObjects.emplace_back(MakeCopy());
        return true;
    }

    std::vector<rt::Ref<TObject>> _pooledObjects;
    int _activeCount = 0;
    rt::Ref<PoolSetting> _poolSettings;
    rt::Ref<rt::Transform> _poolParent;
    rt::Ref<TObject> _template;
};

}  // namespace CobbalEngine::Pooling
