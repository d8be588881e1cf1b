// The object pools' service interface. Implemented by ObjectPoolManager; there is no null service and no
// default creator, so ServicesManager::Get<IObjectPoolManager>() is null until a pool manager is registered.
#pragma once

#include <cstdint>

#include "engine/core/IUpdatable.h"

namespace CobbalEngine::Pooling {
class IPooledObject;
template <class TSelf, class TComponent>
class PooledObjectHandle;
}  // namespace CobbalEngine::Pooling

namespace CobbalEngine::Core {

class IObjectPoolManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IObjectPoolManager")
public:
    // A copy from the pool of pooled class T with the component U the caller wants; the null handle when no
    // pool of T is registered (defined in PooledObject.h).
    template <class T, class U>
    Pooling::PooledObjectHandle<T, U> GetObjectFromPool();

    // The same, untyped: a copy from the pool registered under the string hash of the pooled class's full
    // name.
    virtual Pooling::IPooledObject* TakeFromPool(int32_t typeKey) = 0;
};

}  // namespace CobbalEngine::Core
