#include "Quessa.h"

#include "CallbackFunctors.h"
#include "NativeLibrary.h"
#include "SdkRequest.h"
#include "TimePointHelper.h"

namespace orbit::Quessa {
namespace {

std::string Text(char* text) {
    return NativeLibrary::TakeTextOrEmpty(text);
}

}  // namespace

void Currency::Info::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Currency_Info", void(void*))(h);
}
std::string Currency::Info::Name() {
    return Text(ORBIT_ENTRY("orbit_Quessa_Currency_Info__GetName", char*(void*))(nativeHandle));
}
std::string Currency::Info::_GetExternalId() {
    return Text(ORBIT_ENTRY("orbit_Quessa_Currency_Info__GetExternalId", char*(void*))(nativeHandle));
}

void Price::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Price", void(void*))(h);
}
Price::IdType Price::_GetId() {
    return static_cast<IdType>(ORBIT_ENTRY("orbit_Quessa_Price__GetId", int32_t(void*))(nativeHandle));
}
std::shared_ptr<Currency::Info> Price::CurrencyInfo() {
    void* info = ORBIT_ENTRY("orbit_Quessa_Price__GetCurrencyInfo", void*(void*))(nativeHandle);
    if (!info) return nullptr;
    return NewProxy<Currency::Info>(info, false, proxyListHandle.lock());
}
uint32_t Price::Amount() {
    return ORBIT_ENTRY("orbit_Quessa_Price__GetAmount", uint32_t(void*))(nativeHandle);
}
uint32_t Price::_GetOriginalAmount() {
    return ORBIT_ENTRY("orbit_Quessa_Price__GetOriginalAmount", uint32_t(void*))(nativeHandle);
}
bool Price::_IsOnSale() {
    return ORBIT_ENTRY("orbit_Quessa_Price__IsOnSale", bool(void*))(nativeHandle);
}

namespace Fulfillment {

void Entitlement::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Fulfillment_Entitlement", void(void*))(h);
}
std::string Entitlement::Name() {
    return Text(ORBIT_ENTRY("orbit_Quessa_Fulfillment_Entitlement__GetName", char*(void*))(nativeHandle));
}
std::string Entitlement::CategoryName() {
    return Text(
        ORBIT_ENTRY("orbit_Quessa_Fulfillment_Entitlement__GetCategoryName", char*(void*))(nativeHandle));
}

void Details::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Fulfillment_Details", void(void*))(h);
}
std::shared_ptr<Fulfillment::Entitlement> Details::Entitlement() {
    void* e = ORBIT_ENTRY("orbit_Quessa_Fulfillment_Details__GetEntitlement", void*(void*))(nativeHandle);
    return NewProxy<Fulfillment::Entitlement>(e, false, proxyListHandle.lock());
}
std::shared_ptr<Quessa::Currency::Info> Details::Currency() {
    void* c = ORBIT_ENTRY("orbit_Quessa_Fulfillment_Details__GetCurrency", void*(void*))(nativeHandle);
    return NewProxy<Quessa::Currency::Info>(c, false, proxyListHandle.lock());
}

void Item::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Fulfillment_Item", void(void*))(h);
}
DetailsType Item::Type() {
    return static_cast<DetailsType>(
        ORBIT_ENTRY("orbit_Quessa_Fulfillment_Item__GetType", int32_t(void*))(nativeHandle));
}
int64_t Item::Quantity() {
    return ORBIT_ENTRY("orbit_Quessa_Fulfillment_Item__GetQuantity", int64_t(void*))(nativeHandle);
}
bool Item::IsRepeatable() {
    return ORBIT_ENTRY("orbit_Quessa_Fulfillment_Item__IsRepeatable", bool(void*))(nativeHandle);
}
std::shared_ptr<Fulfillment::Details> Item::Details() {
    void* d = ORBIT_ENTRY("orbit_Quessa_Fulfillment_Item__GetDetails", void*(void*))(nativeHandle);
    return NewProxy<Fulfillment::Details>(d, false, proxyListHandle.lock());
}

GooglePlayReceipt::GooglePlayReceipt(const std::string& orderId, const std::string& packageName,
                                     const std::string& productId,
                                     std::chrono::system_clock::time_point purchaseTime,
                                     uint64_t purchaseState, const std::string& purchaseToken)
    : Proxy(ORBIT_ENTRY("new_orbit_Quessa_Fulfillment_GooglePlayReceipt",
                        void*(const char*, const char*, const char*, int64_t, uint64_t, const char*))(
                orderId.c_str(), packageName.c_str(), productId.c_str(),
                _impl::TimePointHelper::DateTimeToMsSinceLinuxEpoch(purchaseTime), purchaseState,
                purchaseToken.c_str()),
            true) {}
void GooglePlayReceipt::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Fulfillment_GooglePlayReceipt", void(void*))(h);
}

void UpdateFulfillmentResponse::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Fulfillment_UpdateFulfillmentResponse", void(void*))(h);
}

std::shared_ptr<AsyncOperationProxy> Funcs::UpdateFirstPartyEntitlements(
    const std::shared_ptr<User>& user, const std::shared_ptr<GooglePlayReceipt>& receipt,
    Callbacks::UpdateFirstPartyEntitlementsCallback cb) {
    void* u = Proxy::getCPtr(user);
    void* r = Proxy::getCPtr(receipt);
    return _impl::Request<CallbackFunctorImpls::UpdateFirstPartyEntitlementsCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("UpdateFirstPartyEntitlements", void*(void*, void*, void*))(u, r, f);
        },
        true);
}

}  // namespace Fulfillment

namespace Catalog {

void Item::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Catalog_Item", void(void*))(h);
}
std::string Item::ExternalId() {
    return Text(ORBIT_ENTRY("orbit_Quessa_Catalog_Item__GetExternalId", char*(void*))(nativeHandle));
}
std::string Item::_GetInGameId() {
    return Text(ORBIT_ENTRY("orbit_Quessa_Catalog_Item__GetInGameId", char*(void*))(nativeHandle));
}
std::string Item::Name() {
    return Text(ORBIT_ENTRY("orbit_Quessa_Catalog_Item__GetName", char*(void*))(nativeHandle));
}
bool Item::HasPrice() {
    return ORBIT_ENTRY("orbit_Quessa_Catalog_Item__HasPrice", bool(void*))(nativeHandle);
}
ProxyArray<Price> Item::Prices() {
    void* list = ORBIT_ENTRY("orbit_Quessa_Catalog_Item__GetPrices", void*(void*))(nativeHandle);
    return ArrayView_QuessaPrice::Copy(list, true, proxyListHandle.lock());
}
ProxyArray<Fulfillment::Item> Item::Fulfillments() {
    void* list = ORBIT_ENTRY("orbit_Quessa_Catalog_Item__GetFulfillments", void*(void*))(nativeHandle);
    return ArrayView_QuessaFulfillmentItem::Copy(list, true, proxyListHandle.lock());
}

IncludeFulfillmentsT::IncludeFulfillmentsT()
    : Proxy(ORBIT_ENTRY("new_orbit_Quessa_Catalog_IncludeFulfillmentsT", void*())(), true) {}
void IncludeFulfillmentsT::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Catalog_IncludeFulfillmentsT", void(void*))(h);
}
void IncludeFulfillmentsT::include(bool value) {
    ORBIT_ENTRY("orbit_Quessa_Catalog_IncludeFulfillmentsT_include_set", void(void*, bool))
    (nativeHandle, value);
}

void ListItemsResult::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Catalog_ListItemsResult", void(void*))(h);
}
ProxyArray<Catalog::Item> ListItemsResult::Items() {
    void* list = ORBIT_ENTRY("orbit_Quessa_Catalog_ListItemsResult__GetItems", void*(void*))(nativeHandle);
    return ArrayView_QuessaCatalogItem::Copy(list, true, proxyListHandle.lock());
}

std::shared_ptr<AsyncOperationProxy> Funcs::ListItems(
    const std::string& catalogExternalId, const std::shared_ptr<IncludeFulfillmentsT>& includeFulfillments,
    Callbacks::QuessaCatalogItemListCallback cb) {
    void* include = Proxy::getCPtr(includeFulfillments);
    return _impl::Request<CallbackFunctorImpls::QuessaCatalogItemListCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("ListItems", void*(const char*, void*, void*))(catalogExternalId.c_str(),
                                                                              include, f);
        },
        true);
}

}  // namespace Catalog

namespace Wallet {

void Balance::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Wallet_Balance", void(void*))(h);
}
int32_t Balance::_GetBalance() {
    return ORBIT_ENTRY("orbit_Quessa_Wallet_Balance__GetBalance", int32_t(void*))(nativeHandle);
}

void PurchaseResult::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Quessa_Wallet_PurchaseResult", void(void*))(h);
}
std::string PurchaseResult::_GetTransactionId() {
    return Text(
        ORBIT_ENTRY("orbit_Quessa_Wallet_PurchaseResult__GetTransactionId", char*(void*))(nativeHandle));
}
ProxyArray<Entitlements::Mapping> PurchaseResult::Mappings() {
    void* list = ORBIT_ENTRY("orbit_Quessa_Wallet_PurchaseResult__GetMappings", void*(void*))(nativeHandle);
    return ArrayView_EntitlementsMapping::Copy(list, true, proxyListHandle.lock());
}

std::shared_ptr<AsyncOperationProxy> Funcs::GetBalance(const std::shared_ptr<User>& user,
                                                       const std::string& externalCurrencyId,
                                                       bool useGlobalWallet,
                                                       Callbacks::WalletBalanceCallback cb) {
    void* u = Proxy::getCPtr(user);
    return _impl::Request<CallbackFunctorImpls::WalletBalanceCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("GetBalance", void*(void*, const char*, bool, void*))(
                u, externalCurrencyId.c_str(), useGlobalWallet, f);
        },
        true);
}

std::shared_ptr<AsyncOperationProxy> Funcs::Purchase(const std::shared_ptr<User>& user, Price::IdType priceId,
                                                     Callbacks::WalletPurchaseCallback cb) {
    void* u = Proxy::getCPtr(user);
    return _impl::Request<CallbackFunctorImpls::WalletPurchaseCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("Purchase", void*(void*, int32_t, void*))(u, static_cast<int32_t>(priceId), f);
        },
        true);
}

}  // namespace Wallet
}  // namespace orbit::Quessa
