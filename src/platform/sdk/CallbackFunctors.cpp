#include "CallbackFunctors.h"

#include "Account.h"
#include "Entitlements.h"
#include "Legal.h"
#include "Quessa.h"
#include "RuntimeProxies.h"
#include "TitleStorage.h"

// How each kind wraps its native arguments: a non-null result becomes a new owning proxy (lists: an owning
// vector copied into element views), a null one none; status objects are borrowed proxies, also when null.
namespace orbit {
namespace {

Callbacks::Status Borrow(void* status) {
    return NewProxy<HttpResponseInfo>(status, false);
}

template <class T>
std::shared_ptr<T> Own(void* data) {
    return data ? NewProxy<T>(data, true) : nullptr;
}

template <class Data>
auto DataTuple(uint64_t op, void* data, uint64_t error, void* status) {
    return std::make_tuple(op, Own<Data>(data), static_cast<OrbitError>(error), Borrow(status));
}

template <class List>
auto ListTuple(uint64_t op, void* data, uint64_t error, void* status) {
    return std::make_tuple(op, List::Copy(data, true, nullptr), static_cast<OrbitError>(error),
                           Borrow(status));
}

auto AccountTuple(uint64_t op, void* data, uint64_t error, void* status) {
    return std::make_tuple(op, Own<AccountResult>(data), static_cast<OrbitError>(error),
                           NewProxy<AccountAuthenticationStatus>(status, false));
}

auto StatusTuple(uint64_t op, uint64_t error, void* status) {
    return std::make_tuple(op, static_cast<OrbitError>(error), Borrow(status));
}

}  // namespace

CallbackSignature<Callbacks::LogFct>::Tuple LogFctTraits::Wrap(int32_t severity, int32_t channel,
                                                               const char* text) {
    return {static_cast<LoggerSeverity>(severity), static_cast<LoggerChannel>(channel), text ? text : ""};
}
CallbackSignature<Callbacks::OrbitErrorCallback>::Tuple OrbitErrorCallbackTraits::Wrap(uint64_t op,
                                                                                       void* data,
                                                                                       uint64_t error) {
    // Always an object, even for a null native result.
    return {op, NewProxy<OrbitErrorResult>(data, true), static_cast<OrbitError>(error)};
}
CallbackSignature<Callbacks::TerminatedCB>::Tuple TerminatedCBTraits::Wrap(uint64_t op, uint64_t e, void* s) {
    return StatusTuple(op, e, s);
}
CallbackSignature<Callbacks::VoidCallback>::Tuple VoidCallbackTraits::Wrap(uint64_t op, uint64_t e, void* s) {
    return StatusTuple(op, e, s);
}
CallbackSignature<Callbacks::LogoutCallback>::Tuple LogoutCallbackTraits::Wrap(uint64_t op, uint64_t e,
                                                                               void* s) {
    return StatusTuple(op, e, s);
}
CallbackSignature<Callbacks::AccountAuthenticationCallback>::Tuple AccountAuthenticationCallbackTraits::Wrap(
    uint64_t op, void* d, uint64_t e, void* s) {
    return AccountTuple(op, d, e, s);
}
CallbackSignature<Callbacks::AccountQuickCreationCallback>::Tuple AccountQuickCreationCallbackTraits::Wrap(
    uint64_t op, void* d, uint64_t e, void* s) {
    return AccountTuple(op, d, e, s);
}
CallbackSignature<Callbacks::AccountAnonymousCreationCallback>::Tuple
AccountAnonymousCreationCallbackTraits::Wrap(uint64_t op, void* d, uint64_t e, void* s) {
    return AccountTuple(op, d, e, s);
}
CallbackSignature<Callbacks::ResumeLoginCallback>::Tuple ResumeLoginCallbackTraits::Wrap(uint64_t op, void* d,
                                                                                         uint64_t e,
                                                                                         void* s) {
    return AccountTuple(op, d, e, s);
}
CallbackSignature<Callbacks::LegalDocumentListCallback>::Tuple LegalDocumentListCallbackTraits::Wrap(
    uint64_t op, void* d, uint64_t e, void* s) {
    return ListTuple<_impl::FixedVector_LegalDocument5t>(op, d, e, s);
}
CallbackSignature<Callbacks::EntitlementsItemListCallback>::Tuple EntitlementsItemListCallbackTraits::Wrap(
    uint64_t op, void* d, uint64_t e, void* s) {
    return ListTuple<_impl::Vector_EntitlementsItem>(op, d, e, s);
}
CallbackSignature<Callbacks::WalletBalanceCallback>::Tuple WalletBalanceCallbackTraits::Wrap(uint64_t op,
                                                                                             void* d,
                                                                                             uint64_t e,
                                                                                             void* s) {
    return DataTuple<Quessa::Wallet::Balance>(op, d, e, s);
}
CallbackSignature<Callbacks::WalletPurchaseCallback>::Tuple WalletPurchaseCallbackTraits::Wrap(uint64_t op,
                                                                                               void* d,
                                                                                               uint64_t e,
                                                                                               void* s) {
    return DataTuple<Quessa::Wallet::PurchaseResult>(op, d, e, s);
}
CallbackSignature<Callbacks::UpdateFirstPartyEntitlementsCallback>::Tuple
UpdateFirstPartyEntitlementsCallbackTraits::Wrap(uint64_t op, void* d, uint64_t e, void* s) {
    return DataTuple<Quessa::Fulfillment::UpdateFulfillmentResponse>(op, d, e, s);
}
CallbackSignature<Callbacks::QuessaCatalogItemListCallback>::Tuple QuessaCatalogItemListCallbackTraits::Wrap(
    uint64_t op, void* d, uint64_t e, void* s) {
    // Always an object; its handle is null when the SDK gave none.
    return {op, NewProxy<Quessa::Catalog::ListItemsResult>(d, true), static_cast<OrbitError>(e), Borrow(s)};
}
CallbackSignature<Callbacks::TitleStorageGetCallback>::Tuple TitleStorageGetCallbackTraits::Wrap(uint64_t op,
                                                                                                 void* d,
                                                                                                 uint64_t e,
                                                                                                 void* s) {
    return DataTuple<TitleStorage::DownloadData>(op, d, e, s);
}

}  // namespace orbit
