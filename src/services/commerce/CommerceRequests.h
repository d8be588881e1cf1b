// The platform's commerce requests made for the signed-in user: a catalog's listing, a wallet's balance and
// a purchase from a wallet. Each refuses with FAIL_AUTH while nobody is signed in, before anything else.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/Callbacks.h"
#include "platform/sdk/Quessa.h"
#include "services/accounts/TvkRequestCallback.h"

namespace Kyr::Mobile::Services {

class CatalogProductPrice;
struct IAPurchaseResult;

template <class TData>
class PlayerTvkRequestCallback : public TvkRequestCallback<TData> {
public:
    MakeTvkRequestResult CanMakeRequest() override;
    std::shared_ptr<orbit::User> User() const;
};

class CatalogListItemsTvkRequestCallback
    : public PlayerTvkRequestCallback<std::shared_ptr<orbit::Quessa::Catalog::ListItemsResult>> {
public:
    explicit CatalogListItemsTvkRequestCallback(std::string externalCatalogId);
    MakeTvkRequestResult MakeRequest();
    const std::string& ExternalCatalogId() const { return _externalCatalogId; }

private:
    std::string _externalCatalogId;
};

class WalletBalanceTvkRequestCallback
    : public PlayerTvkRequestCallback<std::shared_ptr<orbit::Quessa::Wallet::Balance>> {
public:
    explicit WalletBalanceTvkRequestCallback(std::string externalCurrencyId);
    MakeTvkRequestResult MakeRequest();

private:
    std::string _externalCurrencyId;
};

class WalletPurchaseTvkRequestCallback
    : public PlayerTvkRequestCallback<std::shared_ptr<orbit::Quessa::Wallet::PurchaseResult>> {
public:
    WalletPurchaseTvkRequestCallback();
    // The price stays known (Price) until the answer's handlers have run.
    MakeTvkRequestResult MakeRequest(std::shared_ptr<CatalogProductPrice> price);
    std::shared_ptr<CatalogProductPrice> Price;

protected:
    void Reset() override;
};

// Hands a device-store receipt to the platform's fulfilment; the completion gets the verdict either way.
class ValidateReceiptTvkRequestCallback
    : public PlayerTvkRequestCallback<
          std::shared_ptr<orbit::Quessa::Fulfillment::UpdateFulfillmentResponse>> {
public:
    using ReceiptCompletion = std::function<void(IAPurchaseResult)>;
    ValidateReceiptTvkRequestCallback();
    MakeTvkRequestResult MakeRequest(
        const std::string& transactionId,
        const std::shared_ptr<orbit::Quessa::Fulfillment::GooglePlayReceipt>& receipt,
        ReceiptCompletion completion);

protected:
    void Reset() override;

private:
    ReceiptCompletion _completion;
    std::string _transactionId;
};

}  // namespace Kyr::Mobile::Services
