/*
 * Sends the catalog, balance, purchase and receipt requests to the platform SDK in one shared
 * pattern: MakeRequest asks CanMakeRequest first, then gives what the SDK call returned to
 * TrySetOperationProxy and returns that result. The outcome is handled in subscriptions to the
 * success and error events, which the constructors set up for logging and follow-up work. What an
 * answer will need, such as the price or the receipt's completion, is stored after a successful
 * start and dropped in Reset.
 */
#include "services/commerce/CommerceRequests.h"

#include <fmt/format.h>

#include "Log.h"
#include "engine/debugging/KyUILogger.h"
#include "platform/sdk/Entitlements.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/commerce/CatalogProduct.h"
#include "services/commerce/KyFirstPartyIAPController.h"
#include "services/commerce/KyTvkWalletController.h"

namespace Kyr::Mobile::Services {
namespace {
using Kyr::Mobile::Core::KyUILogger;
}

template <class TData>
MakeTvkRequestResult PlayerTvkRequestCallback<TData>::CanMakeRequest() {
    // Sign-in is tested before the base class's own checks, so a signed-out caller gets FAIL_AUTH
    // whatever else would have refused the request. The MakeRequest methods call User() after this
    // has passed.
    if (!KyTvkAuthController::IsAuthenticated()) return MakeTvkRequestResult::FAIL_AUTH;
    return TvkRequestCallback<TData>::CanMakeRequest();
}

template <class TData>
std::shared_ptr<orbit::User> PlayerTvkRequestCallback<TData>::User() const {
    return KyTvkAuthController::AuthenticatedUser();
}

// The member bodies of the template are visible in this file alone, so they are instantiated here
// for the payload types in use. A request with a new payload type needs its own line, or other
// files that use it can fail to link.
template class PlayerTvkRequestCallback<std::shared_ptr<orbit::Quessa::Catalog::ListItemsResult>>;
template class PlayerTvkRequestCallback<std::shared_ptr<orbit::Quessa::Wallet::Balance>>;
template class PlayerTvkRequestCallback<std::shared_ptr<orbit::Quessa::Wallet::PurchaseResult>>;
template class PlayerTvkRequestCallback<orbit::ProxyArray<orbit::Entitlements::Item>>;
template class PlayerTvkRequestCallback<
    std::shared_ptr<orbit::Quessa::Fulfillment::UpdateFulfillmentResponse>>;

CatalogListItemsTvkRequestCallback::CatalogListItemsTvkRequestCallback(std::string externalCatalogId)
    : _externalCatalogId(std::move(externalCatalogId)) {
    _ownError = OnTvkRequestError.Subscribe([this](orbit::OrbitError error) {
        rt::Log::Error(fmt::format("{} {}", orbit::OrbitErrorName(error), _externalCatalogId));
    });
}

MakeTvkRequestResult CatalogListItemsTvkRequestCallback::MakeRequest() {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    // Made per request: a proxy kept across an SDK restart would name a dead native object.
    auto include = orbit::NewProxy<orbit::Quessa::Catalog::IncludeFulfillmentsT>();
    include->include(true);
    return TrySetOperationProxy(orbit::Quessa::Catalog::Funcs::ListItems(
        _externalCatalogId, include, Completion<orbit::Callbacks::Status>()));
}

WalletBalanceTvkRequestCallback::WalletBalanceTvkRequestCallback(std::string externalCurrencyId)
    : _externalCurrencyId(std::move(externalCurrencyId)) {
    _ownError = OnTvkRequestError.Subscribe([this](orbit::OrbitError error) {
        KyUILogger::Log(fmt::format("Wallet balance request error: {0}; ExternalId: {1}",
                                    orbit::OrbitErrorName(error), _externalCurrencyId),
                        KyUILogger::LogType::Orbit);
    });
}

MakeTvkRequestResult WalletBalanceTvkRequestCallback::MakeRequest() {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    return TrySetOperationProxy(orbit::Quessa::Wallet::Funcs::GetBalance(
        User(), _externalCurrencyId, true, Completion<orbit::Callbacks::Status>()));
}

WalletPurchaseTvkRequestCallback::WalletPurchaseTvkRequestCallback() {
    // The wallet's balance is requested again instead of being worked out from the purchase
    // result, which is not read. A price without an associated wallet refreshes nothing.
    _ownSuccess =
        OnTvkRequestSuccess.Subscribe([this](std::shared_ptr<orbit::Quessa::Wallet::PurchaseResult>) {
            if (Price) {
                if (QuessaWallet* wallet = Price->AssociatedWallet()) wallet->RefreshBalance();
            }
        });
    _ownError = OnTvkRequestError.Subscribe([](orbit::OrbitError error) {
        KyUILogger::Log(fmt::format("Wallet purchase request error: {0};", orbit::OrbitErrorName(error)),
                        KyUILogger::LogType::Orbit);
    });
}

MakeTvkRequestResult WalletPurchaseTvkRequestCallback::MakeRequest(
    std::shared_ptr<CatalogProductPrice> price) {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    // Tested after CanMakeRequest, so a null price while signed out gives FAIL_AUTH, not
    // FAIL_INVALID. A price without a QuessaPrice is refused because the SDK call needs that
    // object's id.
    if (!price || !price->QuessaPrice) return MakeTvkRequestResult::FAIL_INVALID;
    auto r = TrySetOperationProxy(orbit::Quessa::Wallet::Funcs::Purchase(
        User(), price->QuessaPrice->_GetId(), Completion<orbit::Callbacks::Status>()));
    // Kept only for a request that started: a refused one must not replace the price that belongs
    // to a purchase already running.
    if (r == MakeTvkRequestResult::SUCCESS) Price = std::move(price);
    return r;
}

void WalletPurchaseTvkRequestCallback::Reset() {
    PlayerTvkRequestCallback::Reset();
    Price.reset();
}

ValidateReceiptTvkRequestCallback::ValidateReceiptTvkRequestCallback() {
    _ownSuccess = OnTvkRequestSuccess.Subscribe(
        [this](std::shared_ptr<orbit::Quessa::Fulfillment::UpdateFulfillmentResponse>) {
            // The result carries the transaction id and the verdict; the Product field stays empty
            // here and is filled in by the completion in KyFirstPartyIAPController.
            IAPurchaseResult result;
            result.TransactionID = _transactionId;
            result.Approved = true;
            if (_completion) _completion(result);
        });
    _ownError = OnTvkRequestError.Subscribe([this](orbit::OrbitError error) {
        KyUILogger::Log(fmt::format("Receipt validation request error: {0};", orbit::OrbitErrorName(error)),
                        KyUILogger::LogType::Orbit);
        // Approved keeps its default of false, which is how the completion tells this outcome from
        // an approval.
        IAPurchaseResult result;
        result.TransactionID = _transactionId;
        if (_completion) _completion(result);
    });
}

// The completion is stored, and so can run, only when SUCCESS is returned. For any other result
// the caller has to report the failure itself, as ProcessPurchase does.
MakeTvkRequestResult ValidateReceiptTvkRequestCallback::MakeRequest(
    const std::string& transactionId,
    const std::shared_ptr<orbit::Quessa::Fulfillment::GooglePlayReceipt>& receipt,
    ReceiptCompletion completion) {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    if (!receipt) return MakeTvkRequestResult::FAIL_INVALID;
    auto r = TrySetOperationProxy(orbit::Quessa::Fulfillment::Funcs::UpdateFirstPartyEntitlements(
        User(), receipt, Completion<orbit::Callbacks::Status>()));
    if (r == MakeTvkRequestResult::SUCCESS) {
        _completion = std::move(completion);
        _transactionId = transactionId;
    }
    return r;
}

void ValidateReceiptTvkRequestCallback::Reset() {
    PlayerTvkRequestCallback::Reset();
    _completion = nullptr;
    _transactionId.clear();
}

}  // namespace Kyr::Mobile::Services
