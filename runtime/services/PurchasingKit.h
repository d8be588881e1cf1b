// The in-app purchasing kit over the device store, in process: initialise with consumable product ids and a
// listener, look products up, start a purchase, confirm a pending one. Outcomes are scripted by tests (the
// store's products, an initialisation failure, a purchase's success with its receipt or failure); answers
// arrive at once on the calling (main) thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt::services {

class PurchasingKit {
public:
    enum class InitializationFailureReason : int32_t {
        PurchasingUnavailable = 0,
        NoProductsAvailable = 1,
        AppNotKnown = 2
    };
    struct GooglePlayReceipt {
        std::string orderId, packageName, productId;
        std::chrono::system_clock::time_point purchaseTime;
        uint64_t purchaseState = 0;
        std::string purchaseToken;
    };
    struct Product {
        std::string id;
        bool availableToPurchase = true;
        std::string localizedTitle, localizedDescription, isoCurrencyCode;
        double localizedPrice = 0;
        std::string localizedPriceString;
        std::string transactionId;
        std::optional<GooglePlayReceipt> receipt;  // set on a purchase
    };
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
        // The purchase stays pending until ConfirmPendingPurchase.
        virtual void ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
    };

    static void Initialize(Listener* listener, std::vector<std::string> consumableIds);
    static const Product* WithId(const std::string& id);
    static void InitiatePurchase(const std::string& id);
    static void ConfirmPendingPurchase(const std::string& id);
    static std::string LastStoreSpecificErrorCode();
    // The store's description of the last failed purchase; empty when it gave none.
    static std::optional<std::string> LastPurchaseFailureDescription();

    // The products the device's store sells, read from a JSON file: an array of objects with "id" and the
    // optional "title", "description", "isoCurrencyCode", "price" (a number) and "priceString". A file that
    // cannot be read, or an entry that is not such an object, is logged and leaves the store as it was.
    static bool LoadStoreProducts(const std::string& path);

    // Test control.
    static void SetStoreProducts(std::vector<Product> products);
    static void SetInitializationFailure(std::optional<InitializationFailureReason> reason);
    // Success gives the next purchase a receipt (or none when withReceipt is false); failure names the
    // reason and, when one is given, the store's description of it.
    static void SetPurchaseOutcome(bool success, bool withReceipt = true,
                                   std::string failureReason = "UserCancelled",
                                   std::optional<std::string> failureDescription = std::nullopt);
    // A purchase the store delivers by itself (one left unconfirmed by an earlier run), with a receipt.
    static void DeliverUnconfirmedPurchase(const std::string& id);
    static const std::vector<std::string>& Confirmed();
    static void Reset();
};

}  // namespace rt::services
