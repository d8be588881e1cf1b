// ViewObjectPool: scene objects of one kind kept inactive until taken. Taking activates an object and gives
// a lease with its generation; returning it (once per lease) runs the reset, deactivates it, puts it back at
// the origin upright and moves its generation on, so a stale lease tests as gone. ViewObjectLease is the base
// of the pooled handles the controller keeps, over a copy of this pool or of an engine pool; it outlives its
// pool safely (it then tests as gone).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "GameObject.h"
#include "engine/pooling/IPooledObject.h"

namespace ProjectVantor::View {

class ViewObjectPool {
public:
    using Builder = std::function<rt::GameObject*()>;
    using Reset = std::function<void(rt::GameObject&)>;
    ViewObjectPool(Builder builder, int initialSize, Reset reset = {});
    ~ViewObjectPool();
    ViewObjectPool(const ViewObjectPool&) = delete;
    ViewObjectPool& operator=(const ViewObjectPool&) = delete;

    struct Lease {
        rt::GameObject* object = nullptr;
        uint32_t generation = 0;
    };
    // Empty when the builder makes nothing.
    Lease Take();
    bool Current(const rt::GameObject* object, uint32_t generation) const;
    void Return(rt::GameObject* object, uint32_t generation);
    size_t FreeCount() const { return _free.size(); }
    std::weak_ptr<bool> AliveToken() const { return _alive; }

private:
    struct Entry {
        rt::Ref<rt::GameObject> object;
        uint32_t generation = 0;
        bool inUse = false;
    };
    const Entry* Find(const rt::GameObject* object) const;

    Builder _builder;
    Reset _reset;
    std::vector<Entry> _entries;
    std::vector<size_t> _free;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class ViewObjectLease {
public:
    ViewObjectLease(ViewObjectPool& pool, ViewObjectPool::Lease lease)
        : _poolAlive(pool.AliveToken()), _pool(&pool), _object(lease.object), _generation(lease.generation) {}
    // A copy just taken from an engine pool: current until it goes back (its generation moves on).
    explicit ViewObjectLease(CobbalEngine::Pooling::IPooledObject& pooled)
        : _pool(nullptr),
          _pooled(&pooled),
          _object(pooled.GetGameObject()),
          _generation(static_cast<uint32_t>(pooled.Generation())) {}
    bool Current() const {
        if (_pool == nullptr) {
            const CobbalEngine::Pooling::IPooledObject* pooled = _pooled.Get();
            return pooled && _object && pooled->Generation() == static_cast<int>(_generation);
        }
        return _object && !_poolAlive.expired() && _pool->Current(_object.Get(), _generation);
    }
    // The leased object while the lease is current, else null.
    rt::GameObject* Object() const { return Current() ? _object.Get() : nullptr; }
    void Release() {
        if (!Current()) return;
        if (_pool == nullptr)
            _pooled->ReturnToPool();
        else
            _pool->Return(_object.Get(), _generation);
    }

private:
    std::weak_ptr<bool> _poolAlive;
    ViewObjectPool* _pool;  // null for a copy of an engine pool
    rt::Ref<CobbalEngine::Pooling::IPooledObject> _pooled;
    rt::Ref<rt::GameObject> _object;
    uint32_t _generation;
};

}  // namespace ProjectVantor::View
