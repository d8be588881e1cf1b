/*
 * Holds the manager as a plain object reference; the unchecked cast back relies on SetPoolManager
 * accepting only ObjectPoolManager.
 */
#include "IObjectPool.h"

#include "ObjectPoolManager.h"

namespace CobbalEngine::Pooling {

ObjectPoolManager* IObjectPool::PoolManager() const {
    return static_cast<ObjectPoolManager*>(_poolManager.Get());
}

void IObjectPool::SetPoolManager(ObjectPoolManager* poolManager) {
    _poolManager.Reset(poolManager);
}

}  // namespace CobbalEngine::Pooling
