/*
 * Plays a scripted store that answers its listener from inside the call. Products go into a store
 * list first, and Initialize copies the requested ones into a second list, which lookups and
 * purchases use. Initialize must therefore run before a purchase can find its product, and again
 * before a changed store list shows. A purchase stamps the product with a new transaction and
 * hands it to the listener, or reports the scripted failure.
 */
#include "services/PurchasingKit.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Log.h"

namespace rt::services {
namespace {

struct PurchasingState {
    PurchasingKit::Listener* listener = nullptr;
    std::vector<PurchasingKit::Product> store, initialized;
    std::optional<PurchasingKit::InitializationFailureReason> initFailure;
    bool success = true, withReceipt = true;
    std::string failureReason = "UserCancelled";
    std::optional<std::string> failureDescription, lastFailureDescription;
    std::vector<std::string> confirmed;
    int transactions = 0;
    std::string lastError;
};
PurchasingState& Purchasing() {
    static PurchasingState state;
    return state;
}

// The product with a new transaction and, when asked, its receipt.
PurchasingKit::Product WithReceipt(PurchasingKit::Product& product, bool withReceipt) {
    // The counter is raised before use, so the first transaction is GPA.1001 and the next
    // GPA.1002. The product is changed in place, so the initialized list also keeps its latest
    // transaction.
    product.transactionId = "GPA." + std::to_string(1000 + ++Purchasing().transactions);
    // Drops the receipt of an earlier purchase, which would otherwise stay on one scripted to have
    // none.
    product.receipt.reset();
    if (withReceipt)
        product.receipt = PurchasingKit::GooglePlayReceipt{product.transactionId,
                                                           "com.kyr.vantor",
                                                           product.id,
                                                           std::chrono::system_clock::now(),
                                                           0,
                                                           "token-" + product.transactionId};
    return product;
}

}  // namespace

void PurchasingKit::Initialize(Listener* listener, std::vector<std::string> consumableIds) {
    auto& s = Purchasing();
    s.listener = listener;
    if (s.initFailure) {
        // The old products go before the listener hears of the failure, so WithId returns null
        // from then on.
        s.initialized.clear();
        if (listener) listener->OnInitializeFailed(*s.initFailure);
        return;
    }
    s.initialized.clear();
    // Keeps the store's order. Requested ids the store lacks are skipped without notice, and
    // OnInitialized follows even when nothing matched.
    for (auto& p : s.store) {
        if (std::find(consumableIds.begin(), consumableIds.end(), p.id) != consumableIds.end())
            s.initialized.push_back(p);
    }
    if (listener) listener->OnInitialized();
}

// The pointer leads into the initialized list, so a later Initialize or Reset makes it invalid.
const PurchasingKit::Product* PurchasingKit::WithId(const std::string& id) {
    for (auto& p : Purchasing().initialized)
        if (p.id == id) return &p;
    return nullptr;
}

void PurchasingKit::InitiatePurchase(const std::string& id) {
    auto& s = Purchasing();
    Product* product = nullptr;
    for (auto& p : s.initialized)
        if (p.id == id) product = &p;
    // An unknown id or an absent listener ends the purchase without a callback.
    if (!product || !s.listener) return;
    if (!s.success) {
        s.lastError = "7";
        // Set before the listener is told, so it can read the details inside OnPurchaseFailed. A
        // failure without a description clears the one left by an earlier failure.
        s.lastFailureDescription = s.failureDescription;
        s.listener->OnPurchaseFailed(*product, s.failureReason);
        return;
    }
    // The listener gets a copy, which stays valid even if it calls Initialize or Reset while
    // handling the purchase.
    Product copy = WithReceipt(*product, s.withReceipt);
    s.listener->ProcessPurchase(copy);
}

void PurchasingKit::DeliverUnconfirmedPurchase(const std::string& id) {
    auto& s = Purchasing();
    for (auto& p : s.initialized) {
        if (p.id != id || !s.listener) continue;
        Product copy = WithReceipt(p, true);
        s.listener->ProcessPurchase(copy);
        // Leaving here also matters because the listener may have replaced the list this loop
        // walks.
        return;
    }
}

// The id is appended without a check against pending purchases, so confirming twice lists it
// twice.
void PurchasingKit::ConfirmPendingPurchase(const std::string& id) {
    Purchasing().confirmed.push_back(id);
}
std::string PurchasingKit::LastStoreSpecificErrorCode() {
    return Purchasing().lastError;
}
std::optional<std::string> PurchasingKit::LastPurchaseFailureDescription() {
    return Purchasing().lastFailureDescription;
}
bool PurchasingKit::LoadStoreProducts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Parsing without exceptions turns malformed text into a discarded value, and an unreadable
    // file gives null. Neither is an array, so the one check below catches both.
    const nlohmann::json list = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!list.is_array()) {
        rt::Log::Error("PurchasingKit: the store's products in " + path + " are not a JSON array");
        return false;
    }
    // A missing key passes and leaves the default in place; a key that is present with a value
    // other than text fails.
    auto text = [](const nlohmann::json& entry, const char* key, std::string& out) {
        auto it = entry.find(key);
        if (it == entry.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    std::vector<Product> products;
    for (const auto& entry : list) {
        Product p;
        // Since a missing key passes, the test for an empty id is what makes the id mandatory.
        bool ok = entry.is_object() && text(entry, "id", p.id) && !p.id.empty() &&
                  text(entry, "title", p.localizedTitle) &&
                  text(entry, "description", p.localizedDescription) &&
                  text(entry, "isoCurrencyCode", p.isoCurrencyCode) &&
                  text(entry, "priceString", p.localizedPriceString);
        if (ok && entry.contains("price")) {
            ok = entry["price"].is_number();
            if (ok) p.localizedPrice = entry["price"].get<double>();
        }
        if (!ok) {
            rt::Log::Error("PurchasingKit: a product in " + path + " is not an object with a text id");
            return false;
        }
        products.push_back(std::move(p));
    }
    // Reached after all entries have passed, so one bad entry cannot leave a half-loaded store.
    SetStoreProducts(std::move(products));
    return true;
}

void PurchasingKit::SetStoreProducts(std::vector<Product> products) {
    Purchasing().store = std::move(products);
}
void PurchasingKit::SetInitializationFailure(std::optional<InitializationFailureReason> reason) {
    Purchasing().initFailure = reason;
}
// The outcome stays in force for later purchases until it is set again or Reset.
void PurchasingKit::SetPurchaseOutcome(bool success, bool withReceipt, std::string failureReason,
                                       std::optional<std::string> failureDescription) {
    Purchasing().success = success;
    Purchasing().withReceipt = withReceipt;
    Purchasing().failureReason = std::move(failureReason);
    Purchasing().failureDescription = std::move(failureDescription);
}
const std::vector<std::string>& PurchasingKit::Confirmed() {
    return Purchasing().confirmed;
}
// Also forgets the listener, so purchases do nothing until the next Initialize.
void PurchasingKit::Reset() {
    Purchasing() = PurchasingState{};
}

}  // namespace rt::services
