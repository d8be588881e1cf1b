/*
 * Resets a tile when its pooled wrapper goes back, then lets the base class finish the return, and
 * ties each wrapper type to its pool class.
 */
#include "menus/progression/store/StorePools.h"

#include "TypeInfo.h"
#include "engine/pooling/ObjectPoolProvider.h"

namespace ProjectVantor::Pooling {

void PooledStoreElement::OnReturnToPool() {
    // A wrapper without its tile component skips only the reset.
    if (StoreElement* tile = Component()) tile->ResetForPool();
    PooledObject::OnReturnToPool();
}

void PooledFeaturedProductElement::OnReturnToPool() {
    if (FeaturedProductElement* tile = Component()) tile->ResetForPool();
    PooledObject::OnReturnToPool();
}

void RegisterStorePools() {
    using CobbalEngine::Pooling::RegisterPooledType;
    RegisterPooledType<PooledStoreElement, StoreElementPool>();
    RegisterPooledType<PooledFeaturedProductElement, FeaturedProductElementPool>();
}

}  // namespace ProjectVantor::Pooling
