// KyFirstPartyIAPController: the bridge to the in-app purchasing kit over the device store. It queries the
// store about the first-party catalog's products, buys one product at a time, hands the store's receipt to
// the catalog controller for the platform's validation, and confirms the purchase with the store only once
// the platform approved it. Receipts and transaction ids are never logged in clear. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/KyMonoSingleton.h"
#include "services/PurchasingKit.h"

namespace Kyr::Mobile::Services {

class CatalogProduct;

// The platform's verdict on a store purchase.
struct IAPurchaseResult {
    rt::services::PurchasingKit::Product Product;
    std::string TransactionID;
    bool Approved = false;
};

class KyFirstPartyIAPController : public KyMonoSingleton<KyFirstPartyIAPController>,
                                  private rt::services::PurchasingKit::Listener {
    RT_OBJECT(KyFirstPartyIAPController, KyMonoSingleton<KyFirstPartyIAPController>,
              "Kyr.Mobile.Services.KyFirstPartyIAPController")
public:
    using InitializationResult = std::function<void(
        bool initialized, std::optional<rt::services::PurchasingKit::InitializationFailureReason>)>;

    std::shared_ptr<CatalogProduct> PendingPurchaseCatalogProduct;
    bool StoreInitialized = false;

    bool IsQueryPending() const { return static_cast<bool>(_onInitializationResult); }
    bool IsPurchasePending() const { return static_cast<bool>(PendingPurchaseCatalogProduct); }
    // Throws std::logic_error while another query is pending (callers test IsQueryPending first).
    void QueryFirstPartyProductDefinitions(const std::vector<std::string>& productIds,
                                           InitializationResult callback);
    bool PurchaseProduct(std::shared_ptr<CatalogProduct> product);

    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnPurchaseSucceeded(const IAPurchaseResult& result);
    // The revenue records of an approved purchase of the pending product (one with a price): the
    // real-money transaction, then the first-party purchase. Nothing without a pending product.
    void SendPurchaseEventLogs(const IAPurchaseResult& result, const std::string& receipt) const;

protected:
    void OnAwake() override {}

private:
    void OnInitialized() override;
    void OnInitializeFailed(rt::services::PurchasingKit::InitializationFailureReason reason) override;
    void ProcessPurchase(const rt::services::PurchasingKit::Product& product) override;
    void OnPurchaseFailed(const rt::services::PurchasingKit::Product& product,
                          const std::string& reason) override;

    InitializationResult _onInitializationResult;
};

}  // namespace Kyr::Mobile::Services
