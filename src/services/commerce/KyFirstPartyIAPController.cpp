/*
 * Drives a store purchase from the product query to its confirmation. PurchaseProduct records the
 * pending product and starts the kit, which answers through the listener methods. ProcessPurchase
 * sends the receipt to the catalog controller, and the verdict leads to OnPurchaseSucceeded or
 * OnPurchaseFailed. Both take the pending product out before they let the catalog controller
 * finish the purchase. The store may also deliver a purchase with no pending product; that one
 * skips the catalog controller's completion and goes to the lobby directly.
 */
#include "services/commerce/KyFirstPartyIAPController.h"

#include <stdexcept>

#include "Log.h"
#include "gamedata/CatalogRecords.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/KyUILogger.h"
#include "net/messaging/ClientMobileLobby.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/services/SessionLog.h"

namespace Kyr::Mobile::Services {

using Kyr::Mobile::Core::KyUILogger;
using ProjectVantor::Session::SessionLog;
using rt::services::PurchasingKit;

// The stored callback doubles as the pending flag, so it must not be empty: with an empty one
// IsQueryPending would stay false and a second query could overlap the first.
void KyFirstPartyIAPController::QueryFirstPartyProductDefinitions(const std::vector<std::string>& productIds,
                                                                  InitializationResult callback) {
    if (IsQueryPending())
        throw std::logic_error(
            "[QueryFirstPartyProductDefinitions] Trying to query a first party catalog while another first "
            "party catalog "
            "query is pending.  Your query has been lost.  Use IsQueryPending() to determine if it's "
            "acceptable to send a "
            "query.");
    // Stored before Initialize, so that an answer given from inside that call would already find
    // its callback.
    _onInitializationResult = std::move(callback);
    PurchasingKit::Initialize(this, productIds);
}

void KyFirstPartyIAPController::OnInitialized() {
    KyUILogger::Log("[KyFirstPartyIAPController] Billing initialized successfully!",
                    KyUILogger::LogType::FirstParty);
    StoreInitialized = true;
    // The exchange empties the slot before the callback runs. IsQueryPending is then false inside
    // it, so the callback can start the next query without the exception, and StoreInitialized is
    // already up to date.
    if (auto callback = std::exchange(_onInitializationResult, nullptr)) callback(true, std::nullopt);
}

void KyFirstPartyIAPController::OnInitializeFailed(PurchasingKit::InitializationFailureReason reason) {
    KyUILogger::Log("[KyFirstPartyIAPController] Billing failed to initialize!",
                    KyUILogger::LogType::FirstParty);
    // The switch chooses a log line and nothing else; the reason itself is passed to the callback
    // below.
    switch (reason) {
        case PurchasingKit::InitializationFailureReason::PurchasingUnavailable:
            KyUILogger::Log("[KyFirstPartyIAPController] Billing disabled!", KyUILogger::LogType::FirstParty);
            break;
        case PurchasingKit::InitializationFailureReason::NoProductsAvailable:
            KyUILogger::Log("[KyFirstPartyIAPController] No products available for purchase!",
                            KyUILogger::LogType::FirstParty);
            break;
        case PurchasingKit::InitializationFailureReason::AppNotKnown:
            KyUILogger::Log(
                "[KyFirstPartyIAPController] Error: Is your App correctly uploaded on the relevant publisher "
                "console?",
                KyUILogger::LogType::FirstParty);
            break;
    }
    StoreInitialized = false;
    if (auto callback = std::exchange(_onInitializationResult, nullptr)) callback(false, reason);
}

// Refuses with a logged error and false, leaving the state as it was, until all checks pass. The
// query test comes before the StoreInitialized test, so a purchase during the first query is told
// to wait and not that purchasing is uninitialized.
bool KyFirstPartyIAPController::PurchaseProduct(std::shared_ptr<CatalogProduct> product) {
    auto fail = [](const std::string& message) {
        rt::Log::Error(message);
        return false;
    };
    if (IsQueryPending()) return fail("Please wait, first party query in progress");
    if (IsPurchasePending()) return fail("Please wait, first party purchase in progress");
    if (!StoreInitialized) return fail("Purchasing is not initialized");
    if (!product || !product->IsFirstPartyProduct())
        return fail(
            "Trying to purchase a catalog product via first party that is not a first party product.");
    // A copy, because product is moved into the pending slot before the id is used for the last
    // time.
    const std::string id = product->FirstPartyProductInfo->id;
    if (!PurchasingKit::WithId(id)) return fail("No product has id " + id);
    // Must be set before the kit is started: OnPurchaseFailed ends the catalog controller's
    // purchase only when it finds a pending product here.
    PendingPurchaseCatalogProduct = std::move(product);
    PurchasingKit::InitiatePurchase(id);
    return true;
}

void KyFirstPartyIAPController::ProcessPurchase(const PurchasingKit::Product& product) {
    rt::Log::Info("[KyFirstPartyIAPController::ProcessPurchase] Receipt: " +
                  SessionLog::Redact(product.receipt ? product.receipt->purchaseToken : std::string()));
    rt::Log::Info("[KyFirstPartyIAPController::ProcessPurchase] Transaction ID: " +
                  SessionLog::Redact(product.transactionId));
    // Without a receipt there is nothing to validate, and the code below dereferences it, both
    // here and in the completion.
    if (!product.receipt) {
        OnPurchaseFailed(product.id, "Bad receipt");
        return;
    }
    // The verdict can arrive after this controller is gone, so the completion goes through self
    // and stops when Get gives null. The product is captured by value because the parameter is a
    // reference owned by the caller.
    rt::Ref<KyFirstPartyIAPController> self = this;
    auto answer = KyTvkCatalogController::Instance()->HandleIAPReceipt(
        product.transactionId, *product.receipt, [self, product](IAPurchaseResult result) {
            auto* controller = self.Get();
            if (!controller) return;
            rt::Log::Info(std::string("[KyFirstPartyIAPController::ProcessPurchase] Response from orbit: ") +
                          (result.Approved ? "completed" : "did not complete"));
            result.Product = product;
            if (!result.Approved) {
                // A purchase that was not approved ends here without ConfirmPendingPurchase, which
                // is called in OnPurchaseSucceeded alone.
                controller->OnPurchaseFailed(product.id, "unknown reason");
                return;
            }
            // The logs go first: they read PendingPurchaseCatalogProduct, which
            // OnPurchaseSucceeded clears.
            controller->SendPurchaseEventLogs(result, product.receipt->purchaseToken);
            controller->OnPurchaseSucceeded(result);
        });
    // A request that did not start never stored the completion, so the failure is reported here
    // and cannot be reported twice.
    if (answer != MakeTvkRequestResult::SUCCESS)
        OnPurchaseFailed(product.id, "Validation failed: " + std::string(MakeTvkRequestResultName(answer)));
}

void KyFirstPartyIAPController::SendPurchaseEventLogs(const IAPurchaseResult& result,
                                                      const std::string& receipt) const {
    const auto& product = PendingPurchaseCatalogProduct;
    if (!product || product->GetPrices().empty() || !product->GetPrices().front()) return;
    auto* analytics = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>();
    if (!analytics) return;
    constexpr auto RealMoney = static_cast<CurrencyType>(1);
    // The first price stands for the whole purchase in the transaction record, while the purchase
    // record below gets the full list. Holding a reference is fine since GetPrices builds its
    // array once.
    const auto& price = product->GetPrices().front();
    analytics->SendTransactionEventLog(RealMoney, CatalogCategory::None, result.TransactionID,
                                       price->Amount(), price->AmountString(),
                                       CobbalEngine::Core::TransactionType::purchase, product->OrbitItem,
                                       result.Product.isoCurrencyCode, result.Product.id, receipt);
    analytics->SendPurchaseEventLog(true, product->LinkedGameId(), product->GetPrices(),
                                    CatalogCategory::None, result.TransactionID, product->OrbitItem, {});
}

void KyFirstPartyIAPController::OnPurchaseSucceeded(const IAPurchaseResult& result) {
    PurchasingKit::ConfirmPendingPurchase(result.Product.id);
    // Cleared before RefreshFulfillments, which may complete the purchase at once and invoke its
    // event. A handler that asks PendingOperationId must not find this purchase still counted as
    // pending.
    if (auto product = std::exchange(PendingPurchaseCatalogProduct, nullptr)) {
        KyTvkCatalogController::Instance()->RefreshFulfillments(std::nullopt);
        return;
    }
    // A purchase the store delivered that this run did not start.
    if (KyTvkWalletController::HasInstance()) KyTvkWalletController::Instance()->RefreshAllWalletBalances();
    Kyr::Mobile::Messaging::ClientMobileLobby::MsgFulfillStorePurchase message;
    // With no CatalogProduct at hand, the store's product id is the one identification available,
    // so the linked game id is sent as 0.
    message.catalogProductExternalId = result.Product.id;
    message.catalogProductLinkedGameId = 0;
    using ProjectVantor::Session::KyLobbyConnectionController;
    if (KyLobbyConnectionController::HasInstance())
        KyLobbyConnectionController::Instance()->SendMessageToLobby(message);
}

void KyFirstPartyIAPController::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    rt::Log::Info("[KyFirstPartyIAPController::OnPurchaseFailed] Product Id: " + productId +
                  "; Reason: " + reason);
    rt::Log::Info("Store specific error code: " + PurchasingKit::LastStoreSpecificErrorCode());
    if (auto description = PurchasingKit::LastPurchaseFailureDescription())
        rt::Log::Info("[KyFirstPartyIAPController::OnPurchaseFailed] Purchase failure description message: " +
                      *description);
    // The catalog controller is told only when a product was pending. A failed delivery that
    // nobody started here is just logged, so it cannot end a wallet purchase that is in flight.
    if (std::exchange(PendingPurchaseCatalogProduct, nullptr))
        KyTvkCatalogController::Instance()->CompletePurchase(
            KyTvkCatalogController::FulfillStorePurchaseResult::FIRST_PARTY_ERROR, std::nullopt);
}

// The kit's listener callback; it joins the path used for failures found in ProcessPurchase.
void KyFirstPartyIAPController::OnPurchaseFailed(const PurchasingKit::Product& product,
                                                 const std::string& reason) {
    OnPurchaseFailed(product.id, reason);
}

}  // namespace Kyr::Mobile::Services
