#include "menus/progression/store/StorePools.h"

#include "TypeInfo.h"
#include "engine/pooling/ObjectPoolProvider.h"

namespace ProjectVantor::Pooling {

void PooledStoreElement::OnReturnToPool() {
    if (StoreElement* tile = Component()) tile->ResetForPool();
    PooledObject::OnReturnToPool();
}

void PooledFeaturedProductElement::OnReturnToPool() {
    if (FeaturedProductElement* tile = Component()) tile->ResetForPool();
    PooledObject::OnReturnToPool();
}

namespace {
template <class Wrapper, class Pool>
void Register() {
    rt::TypeRegistry::Register(Wrapper::StaticType());
    rt::TypeRegistry::Register(Pool::StaticType());
    if (!CobbalEngine::Pooling::ObjectPoolProvider::IsRegistered(Wrapper::StaticType().hash))
        CobbalEngine::Pooling::ObjectPoolProvider::RegisterObjectPool<Wrapper>(&Pool::Create);
}
}  // namespace

void RegisterStorePools() {
    Register<PooledStoreElement, StoreElementPool>();
    Register<PooledFeaturedProductElement, FeaturedProductElementPool>();
}

}  // namespace ProjectVantor::Pooling
