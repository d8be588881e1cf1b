// Entitlements: the listing of a user's entitlements for one entitlement product, its items, and the
// entitlement mappings a wallet purchase reports (a subclass proxy of the SDK's base mapping).
#pragma once

#include <memory>

#include "Account.h"
#include "ArrayViews.h"
#include "Callbacks.h"

namespace orbit {
namespace EntitlementsType {
class BaseMapping : public Proxy {
    ORBIT_PROXY(BaseMapping)
};
}  // namespace EntitlementsType

namespace Entitlements {

class Item : public Proxy {
    ORBIT_PROXY(Item)
    int32_t _GetId();
    bool _IsConsumable();
};

// A mapping keeps its own handle and gets the base part's from the upcast entry point; it is entered in
// the base class's registry.
class Mapping : public EntitlementsType::BaseMapping {
public:
    Mapping(void* handle, bool owns, std::shared_ptr<Proxy> owner = nullptr);
    void Dispose() override;

private:
    void* _mappingHandle;
};

class Funcs {
public:
    // Raises a pending native error (a missing user).
    static std::shared_ptr<AsyncOperationProxy> List(const std::shared_ptr<User>& user,
                                                     int32_t entitlementProductId,
                                                     Callbacks::EntitlementsItemListCallback cb);
};

}  // namespace Entitlements

ORBIT_LIST_TRAITS(ArrayView_EntitlementsMapping, "ArrayView_EntitlementsMapping",
                  ::orbit::Entitlements::Mapping)
using ArrayView_EntitlementsMapping = ListProxy<ArrayView_EntitlementsMappingTraits>;
namespace _impl {
ORBIT_LIST_TRAITS(Vector_EntitlementsItem, "_impl_Vector_EntitlementsItem", ::orbit::Entitlements::Item)
using Vector_EntitlementsItem = ListProxy<Vector_EntitlementsItemTraits>;
}  // namespace _impl

}  // namespace orbit
