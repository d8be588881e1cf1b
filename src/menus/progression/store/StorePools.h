// The store screen's object pools: one pool of the engine's pool manager for the grid tiles and one for the
// featured tiles, each serving the pooled wrapper that sits on the tile template beside the tile component.
// RegisterStorePools registers both pool classes with ObjectPoolProvider for their pooled types, once; the
// templates, sizes and growth come from the pool settings that the store menu hands the pool manager.
#pragma once

#include "engine/pooling/ObjectPool.h"
#include "engine/pooling/PooledObject.h"
#include "menus/progression/store/FeaturedProductElement.h"
#include "menus/progression/store/StoreElement.h"

namespace ProjectVantor::Pooling {

// A returned grid tile drops its product and its free-chest countdown before it goes back.
class PooledStoreElement final
    : public CobbalEngine::Pooling::PooledObject<PooledStoreElement, StoreElement> {
    RT_OBJECT(PooledStoreElement, IPooledObject, "ProjectVantor.Pooling.PooledStoreElement")
public:
    void OnReturnToPool() override;
    template <class V>
    void Reflect(V& v) {
        IPooledObject::Reflect(v);
    }
};

class StoreElementPool final
    : public CobbalEngine::Pooling::ObjectPool<StoreElementPool, PooledStoreElement, StoreElement> {
    RT_OBJECT(StoreElementPool, IObjectPool, "ProjectVantor.Pooling.StoreElementPool")
public:
    template <class V>
    void Reflect(V& v) {
        ObjectPool::Reflect(v);
    }
};

// A returned featured tile drops its product before it goes back.
class PooledFeaturedProductElement final
    : public CobbalEngine::Pooling::PooledObject<PooledFeaturedProductElement, FeaturedProductElement> {
    RT_OBJECT(PooledFeaturedProductElement, IPooledObject,
              "ProjectVantor.Pooling.PooledFeaturedProductElement")
public:
    void OnReturnToPool() override;
    template <class V>
    void Reflect(V& v) {
        IPooledObject::Reflect(v);
    }
};

class FeaturedProductElementPool final
    : public CobbalEngine::Pooling::ObjectPool<FeaturedProductElementPool, PooledFeaturedProductElement,
                                               FeaturedProductElement> {
    RT_OBJECT(FeaturedProductElementPool, IObjectPool, "ProjectVantor.Pooling.FeaturedProductElementPool")
public:
    template <class V>
    void Reflect(V& v) {
        ObjectPool::Reflect(v);
    }
};

using StoreElementHandle = PooledStoreElement::PooledObjectHandle;
using FeaturedProductElementHandle = PooledFeaturedProductElement::PooledObjectHandle;

// Registers the pool classes and the pooled types; a second call changes nothing.
void RegisterStorePools();

}  // namespace ProjectVantor::Pooling
