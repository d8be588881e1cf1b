#include "Entitlements.h"

#include "CallbackFunctors.h"
#include "SdkRequest.h"

namespace orbit {

void EntitlementsType::BaseMapping::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_EntitlementsType_BaseMapping", void(void*))(h);
}

namespace Entitlements {

void Item::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Entitlements_Item", void(void*))(h);
}
int32_t Item::_GetId() {
    return ORBIT_ENTRY("orbit_Entitlements_Item__GetId", int32_t(void*))(nativeHandle);
}
bool Item::_IsConsumable() {
    return ORBIT_ENTRY("orbit_Entitlements_Item__IsConsumable", bool(void*))(nativeHandle);
}

Mapping::Mapping(void* handle, bool owns, std::shared_ptr<Proxy> owner)
    : BaseMapping(ORBIT_ENTRY("orbit_Entitlements_Mapping_Upcast", void*(void*))(handle), owns,
                  std::move(owner)),
      _mappingHandle(handle) {}

void Mapping::Dispose() {
    {
        std::lock_guard lock(Lock());
        if (void* handle = std::exchange(_mappingHandle, nullptr); handle && ownsNative) {
            ownsNative = false;
            ORBIT_ENTRY("delete_orbit_Entitlements_Mapping", void(void*))(handle);
        }
    }
    BaseMapping::Dispose();
}

std::shared_ptr<AsyncOperationProxy> Funcs::List(const std::shared_ptr<User>& user,
                                                 int32_t entitlementProductId,
                                                 Callbacks::EntitlementsItemListCallback cb) {
    void* userHandle = Proxy::getCPtr(user);
    return _impl::Request<CallbackFunctorImpls::EntitlementsItemListCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("List", void*(void*, int32_t, void*))(userHandle, entitlementProductId, f);
        },
        true);
}

}  // namespace Entitlements
}  // namespace orbit
