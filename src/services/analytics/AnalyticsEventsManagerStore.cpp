// The store's records of the analytics producer: a transaction for the analytics service, then a purchase
// for the attribution service.
#include <string>

#include "gamedata/CatalogRecords.h"
#include "platform/sdk/Quessa.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "services/analytics/StoreEventKinds.h"
#include "services/commerce/CatalogProduct.h"

namespace ProjectVantor::Messages::Analytics {

namespace S = Kyr::Mobile::Services;

namespace {

// Gives an empty string when any link is absent: the item, its price list, a first entry, or that
// entry's currency. Later prices are not tried.
std::string FirstPriceCurrencyName(const std::shared_ptr<orbit::Quessa::Catalog::Item>& item) {
    auto prices = item ? item->Prices() : std::nullopt;
    if (!prices || prices->empty() || !prices->front()) return {};
    auto currency = prices->front()->CurrencyInfo();
    return currency ? currency->Name() : std::string();
}

}  // namespace

std::string AnalyticsEventsManager::GetIsoCode(std::string_view isoCode,
                                               const std::shared_ptr<orbit::Quessa::Catalog::Item>& item) {
    // The fallback can be empty too, so callers may still get no code.
    if (!isoCode.empty()) return std::string(isoCode);
    return FirstPriceCurrencyName(item);
}

// The three unnamed parameters, the price text, product id and receipt, do not enter the record.
void AnalyticsEventsManager::SendTransactionEventLog(
    CurrencyType currencyType, CatalogCategory catalogCategory, std::string_view transactionId,
    double totalPrice, std::string_view, CobbalEngine::Core::TransactionType transactionType,
    const std::shared_ptr<orbit::Quessa::Catalog::Item>& item, std::string_view isoCode, std::string_view,
    std::string_view) {
    const auto type = static_cast<S::TransactionType>(static_cast<int32_t>(transactionType));
    const std::string name = S::TransactionName(type, item, totalPrice, std::string(isoCode));
    // Carries two currencies that may differ: with isoCode "EUR" and an item whose first price is
    // named "USD", GetIsoCode yields "EUR" while FirstPriceCurrencyName yields "USD".
    S::TransactionEventLog(static_cast<int32_t>(currencyType), GetIsoCode(isoCode, item),
                           static_cast<int32_t>(catalogCategory), std::string(transactionId), name,
                           totalPrice, type, FirstPriceCurrencyName(item), item)
        .Send();
}

// The linked game id becomes the record's content id and the transaction id its order id.
void AnalyticsEventsManager::SendPurchaseEventLog(
    bool isFirstPartyProduct, int32_t linkedGameId,
    const std::vector<std::shared_ptr<Kyr::Mobile::Services::CatalogProductPrice>>& catalogProductPrice,
    CatalogCategory catalogCategory, std::string_view transactionId,
    const std::shared_ptr<orbit::Quessa::Catalog::Item>& item, std::string_view isoCode) {
    // Takes the first price alone; an empty list or a null first entry is logged as 0. The amount
    // is narrowed to float because the payload stores a float.
    const float price = catalogProductPrice.empty() || !catalogProductPrice.front()
                            ? 0.0f
                            : static_cast<float>(catalogProductPrice.front()->Amount());
    S::PurchaseEventLog(isFirstPartyProduct, std::string(CatalogCategoryName(catalogCategory, "None")),
                        linkedGameId, price, GetIsoCode(isoCode, item), std::string(transactionId))
        .Send();
}

}  // namespace ProjectVantor::Messages::Analytics
