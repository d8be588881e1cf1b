// KyTvkCatalogController: the commerce catalogs of the configuration and the one purchase that may run at a
// time. A wallet purchase refreshes the granted currencies and, when entitlements are granted, asks the
// lobby to apply them (MsgFulfillStorePurchase); the lobby's answer for that product ends the purchase.
// An answer for another product, or with none pending, is logged and ignored. A lobby answer that does not
// come within FulfillmentTimeoutSeconds of real time ends the purchase with GENERAL_ERROR, so the store
// gets its input back. Device-store products are bought through KyFirstPartyIAPController. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "net/messaging/ClientMobileLobby.h"
#include "services/commerce/CatalogProduct.h"

namespace Kyr::Mobile::Services {

class KyTvkCatalogController : public KyMonoSingleton<KyTvkCatalogController> {
    RT_OBJECT(KyTvkCatalogController, KyMonoSingleton<KyTvkCatalogController>,
              "Kyr.Mobile.Services.KyTvkCatalogController")
public:
    using FulfillStorePurchaseResult = Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult;
    static constexpr double FulfillmentTimeoutSeconds = 30.0;

    std::vector<QuessaCatalogDefinition> CatalogDefinitions;
    std::unique_ptr<QuessaCatalog> FirstPartyCatalog;
    std::vector<std::unique_ptr<QuessaCatalog>> GameCatalogs;

    rt::Event<std::shared_ptr<CatalogProduct>, FulfillStorePurchaseResult, std::optional<orbit::OrbitError>,
              std::optional<std::string>>
        OnCatalogPurchaseComplete;
    WalletPurchaseTvkRequestCallback WalletPurchaseCallbackObject;
    ValidateReceiptTvkRequestCallback ValidateReceiptCallbackObject;
    std::shared_ptr<CatalogProduct> PurchasingProduct;
    std::optional<std::string> TransactionId;
    bool LobbyFulfillmentPending = false;

    uint64_t PendingOperationId() const;
    bool IsOperationPending() const { return PendingOperationId() != 0; }
    uint64_t AttemptPurchase(std::shared_ptr<CatalogProduct> product,
                             std::shared_ptr<CatalogProductPrice> price);
    void RefreshFulfillments(const orbit::ProxyArray<orbit::Entitlements::Mapping>& mappings);
    void CompletePurchase(FulfillStorePurchaseResult result, std::optional<orbit::OrbitError> error);
    // The end of a device-store purchase of `PurchasingProduct`: a success fulfils it with no entitlement
    // mappings, a failure ends it as a first-party error.
    void OnFirstPartyPurchase(bool success);
    void HandleMsgFulfillStorePurchaseResult(
        const Kyr::Mobile::Messaging::ClientMobileLobby::MsgFulfillStorePurchaseResult& m);
    MakeTvkRequestResult HandleIAPReceipt(const std::string& transactionId,
                                          const rt::services::PurchasingKit::GooglePlayReceipt& receipt,
                                          ValidateReceiptTvkRequestCallback::ReceiptCompletion completion);
    // The catalog and the product of an external id, searched in every catalog; null when absent.
    std::shared_ptr<CatalogProduct> FindProduct(const std::string& externalId) const;

protected:
    void OnAwake() override;
    void Update() override;

private:
    std::optional<double> _fulfillmentDeadline;
    rt::Subscription _purchaseSuccess, _purchaseError, _fulfillToken;
};

}  // namespace Kyr::Mobile::Services
