// ObjectPoolProvider: the process-wide table of pool creation functions, keyed by the string hash of the
// full name of each pool's pooled class. Filled at load time; every lookup makes a new, empty pool.
#pragma once

#include <cstdint>
#include <functional>

#include "IObjectPool.h"
#include "TypeInfo.h"

namespace CobbalEngine::Pooling {

class ObjectPoolProvider {
public:
    using CreationDelegate = std::function<IObjectPool*()>;

    // A second registration for the same pooled class is a programming error (std::invalid_argument).
    template <class T>
    static void RegisterObjectPool(CreationDelegate creation) {
        RegisterObjectPool(T::StaticType().hash, std::move(creation));
    }
    static void RegisterObjectPool(int32_t typeNameHashCode, CreationDelegate creation);
    static bool IsRegistered(int32_t typeNameHashCode);

    // A new pool for the pooled class, owned by the object table; null when none is registered.
    static IObjectPool* GetPoolForType(const rt::TypeInfo& type) { return GetPoolForType(type.hash); }
    static IObjectPool* GetPoolForType(int32_t typeNameHashCode);
};

// Registers a pooled wrapper type and its pool type with the type registry, and the pool's creation for the
// wrapper, once.
template <class Wrapper, class Pool>
void RegisterPooledType() {
    rt::TypeRegistry::Register(Wrapper::StaticType());
    rt::TypeRegistry::Register(Pool::StaticType());
    if (!ObjectPoolProvider::IsRegistered(Wrapper::StaticType().hash))
        ObjectPoolProvider::RegisterObjectPool<Wrapper>(&Pool::Create);
}

}  // namespace CobbalEngine::Pooling
