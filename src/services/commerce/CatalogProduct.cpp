/*
 * Turns a service catalog listing into products with prices, and starts and follows up their
 * purchase. RefreshCatalog requests the listing; the success handler rebuilds the product map and,
 * for a first-party catalog, checks each id with the platform store before listeners are told. The
 * store's data saved on a product then gives its single real-money price, while other products
 * take their prices from the catalog item. AttemptPurchase picks a price by currency type, and
 * RefreshFulfillments refreshes wallets and tells the lobby about entitlements.
 */
#include "services/commerce/CatalogProduct.h"

#include <charconv>

#include <fmt/format.h>

#include "Log.h"
#include "engine/debugging/KyUILogger.h"
#include "services/commerce/KyFirstPartyIAPController.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "session/connections/KyLobbyConnectionController.h"

namespace Kyr::Mobile::Services {

// The currency type is looked up once, here. The wallet controller must already exist, otherwise
// the type is set to 0.
CatalogProductPrice::CatalogProductPrice(std::shared_ptr<orbit::Quessa::Price> price)
    : QuessaPrice(std::move(price)) {
    auto currency = QuessaPrice ? QuessaPrice->CurrencyInfo() : nullptr;
    const std::string externalId = currency ? currency->_GetExternalId() : std::string();
    m_CurrencyType = KyTvkWalletController::HasInstance()
                         ? KyTvkWalletController::Instance()->CurrencyTypeOf(externalId)
                         : 0;
}

// Store metadata means real money, so the type comes from the fixed real-money id and not from the
// product's own currency code.
CatalogProductPrice::CatalogProductPrice(rt::services::PurchasingKit::Product metadata)
    : FirstPartyMetaData(std::move(metadata)) {
    m_CurrencyType = KyTvkWalletController::HasInstance()
                         ? KyTvkWalletController::Instance()->CurrencyTypeOf(
                               KyTvkWalletController::REAL_MONEY_CURRENCY_EXTERNAL_ID)
                         : 0;
}

double CatalogProductPrice::Amount() const {
    if (FirstPartyMetaData) return FirstPartyMetaData->localizedPrice;
    return QuessaPrice ? QuessaPrice->Amount() : 0;
}
std::string CatalogProductPrice::AmountString() const {
    if (FirstPartyMetaData) return FirstPartyMetaData->localizedPriceString;
    return std::to_string(QuessaPrice ? QuessaPrice->Amount() : 0);
}
double CatalogProductPrice::OriginalAmount() const {
    if (FirstPartyMetaData) return Amount();
    return QuessaPrice ? QuessaPrice->_GetOriginalAmount() : 0;
}
bool CatalogProductPrice::IsOnSale() const {
    return !FirstPartyMetaData && QuessaPrice && QuessaPrice->_IsOnSale();
}

// Null for a store price, which is not paid from a wallet, and when there is no wallet controller;
// callers must check.
QuessaWallet* CatalogProductPrice::AssociatedWallet() const {
    if (FirstPartyMetaData) return nullptr;
    return KyTvkWalletController::HasInstance() ? KyTvkWalletController::Instance()->GetWallet(m_CurrencyType)
                                                : nullptr;
}

// A cached 0 means not yet parsed, so a failed parse is tried, and logged, again on each call.
int32_t CatalogProduct::LinkedGameId() {
    if (m_LinkedGameId != 0) return m_LinkedGameId;
    const std::string text = LinkedGameIdString();
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in the 32-bit range: "42" gives 42, while "42a", " 42" and
    // an empty text are rejected.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        rt::Log::Error(fmt::format(
            "[CatalogProduct.LinkedGameIdentifier] Failed to parse linked game id for product {0}.  "
            "Make sure the in game id string value is in an integer format.",
            OrbitItem->ExternalId()));
        return 0;
    }
    m_LinkedGameId = value;
    return value;
}

// Prices are built on the first call and kept, even when the list is empty. FirstPartyProductInfo
// must therefore be set before anyone asks, or the catalog prices stay cached in place of the
// store's.
const std::vector<std::shared_ptr<CatalogProductPrice>>& CatalogProduct::GetPrices() {
    if (PricesCache) return *PricesCache;
    PricesCache.emplace();
    if (FirstPartyProductInfo) {
        PricesCache->push_back(std::make_shared<CatalogProductPrice>(*FirstPartyProductInfo));
        return *PricesCache;
    }
    if (auto prices = OrbitItem->Prices()) {
        for (auto& price : *prices) PricesCache->push_back(std::make_shared<CatalogProductPrice>(price));
    }
    return *PricesCache;
}

// The first price of the given currency type is used. shared_from_this needs the product to be
// owned by a shared_ptr, as those in the catalog's map are.
uint64_t CatalogProduct::AttemptPurchase(int32_t currencyType) {
    for (auto& price : GetPrices()) {
        if (price->CurrencyType() != currencyType) continue;
        if (!KyTvkCatalogController::HasInstance()) return 0;
        auto* controller = KyTvkCatalogController::Instance();
        return controller->AttemptPurchase(shared_from_this(), price);
    }
    rt::Log::Error(fmt::format(
        "[CatalogProduct.AttemptPurchase] Attempting to purchase {0} with an invalid currency type ({1})",
        OrbitItem->Name(), currencyType));
    return 0;
}

// Currency only needs its wallet refreshed, while entitlements need a message to the lobby. A coin
// pack without mappings returns false; a mapping or an entitlement fulfilment gives true, which
// does not confirm that the message went out.
bool CatalogProduct::RefreshFulfillments(const orbit::ProxyArray<orbit::Entitlements::Mapping>& mappings) {
    bool grantsEntitlement = false;
    if (auto fulfillments = OrbitItem->Fulfillments()) {
        for (auto& fulfillment : *fulfillments) {
            if (fulfillment->Type() == orbit::Quessa::Fulfillment::DetailsType::Entitlement)
                grantsEntitlement = true;
            if (fulfillment->Type() != orbit::Quessa::Fulfillment::DetailsType::Currency) continue;
            auto details = fulfillment->Details();
            auto currency = details ? details->Currency() : nullptr;
            QuessaWallet* wallet = nullptr;
            if (currency && KyTvkWalletController::HasInstance() &&
                KyTvkWalletController::Instance()->TryGetWallet(currency->_GetExternalId(), wallet))
                wallet->RefreshBalance();
        }
    }
    if ((!mappings || mappings->empty()) && !grantsEntitlement) return false;
    using ProjectVantor::Session::KyLobbyConnectionController;
    Kyr::Mobile::Messaging::ClientMobileLobby::MsgFulfillStorePurchase message;
    message.catalogProductExternalId = OrbitItem->ExternalId();
    message.catalogProductLinkedGameId = static_cast<uint32_t>(LinkedGameId());
    if (KyLobbyConnectionController::HasInstance()) {
        KyLobbyConnectionController::Instance()->SendMessageToLobby(message);
    } else {
        rt::Log::Error("[CatalogProduct.RefreshFulfillments] No lobby connection to fulfil " +
                       message.catalogProductExternalId);
    }
    return true;
}

// The id is read from Definition because the parameter has been moved from, so the class must
// declare Definition before the callback object. The lambdas capture this, which ties the
// subscriptions to the catalog's address.
QuessaCatalog::QuessaCatalog(QuessaCatalogDefinition definition)
    : Definition(std::move(definition)), CatalogListItemsCallbackObject(Definition.m_ExternalCatalogId) {
    _successToken = CatalogListItemsCallbackObject.OnTvkRequestSuccess.Subscribe(
        [this](std::shared_ptr<orbit::Quessa::Catalog::ListItemsResult> result) {
            HandleCatalogListItemsTvkRequestSuccess(result);
        });
    // Here the service error is filled and the store reason empty; a failed store query reports
    // the other way round.
    _errorToken = CatalogListItemsCallbackObject.OnTvkRequestError.Subscribe(
        [this](orbit::OrbitError error) { OnCatalogProductListError.Invoke(*this, error, std::nullopt); });
}

MakeTvkRequestResult QuessaCatalog::RefreshCatalog() {
    // A new listing would replace the products that the pending store query is about to match.
    if (IsFirstPartyCatalog() && KyFirstPartyIAPController::HasInstance() &&
        KyFirstPartyIAPController::Instance()->IsQueryPending())
        return MakeTvkRequestResult::FAIL_ALREADY_PENDING;
    return CatalogListItemsCallbackObject.MakeRequest();
}

void QuessaCatalog::HandleCatalogListItemsTvkRequestSuccess(
    const std::shared_ptr<orbit::Quessa::Catalog::ListItemsResult>& result) {
    // Anyone holding a shared_ptr keeps the old product. A null result or one without items leaves
    // the catalog empty.
    CatalogProducts.clear();
    if (auto items = result ? result->Items() : std::nullopt) {
        for (auto& item : *items)
            CatalogProducts[item->ExternalId()] = std::make_shared<CatalogProduct>(item);
    }
    if (!IsFirstPartyCatalog()) {
        OnCatalogProductListUpdated.Invoke(*this);
        return;
    }
    auto* iap = KyFirstPartyIAPController::Instance();
    // A query may have begun since RefreshCatalog checked, so the check is repeated before
    // starting another.
    if (iap->IsQueryPending()) {
        rt::Log::Error(
            "[QuessaCatalog] A first-party query is already pending; this listing is not matched to the "
            "store");
        return;
    }
    std::vector<std::string> ids;
    for (auto& [id, product] : CatalogProducts) ids.push_back(id);
    // The ids are captured by value because the callback may run after this function has returned.
    iap->QueryFirstPartyProductDefinitions(
        ids, [this, ids](bool initialized,
                         std::optional<rt::services::PurchasingKit::InitializationFailureReason> failure) {
            using Kyr::Mobile::Core::KyUILogger;
            if (!initialized) {
                CatalogProducts.clear();
                OnCatalogProductListError.Invoke(*this, std::nullopt, failure);
                return;
            }
            // Looping over the copied ids lets the body erase from the map. With ids a and b and
            // only a for sale, a gets the store's data and b is removed.
            for (const std::string& id : ids) {
                const auto* store = rt::services::PurchasingKit::WithId(id);
                if (store && store->availableToPurchase) {
                    CatalogProducts[id]->FirstPartyProductInfo = *store;
                    KyUILogger::Log(fmt::format("Adding item: {} - {} - {} - {} - {} - {}", store->id,
                                                store->localizedTitle, store->localizedDescription,
                                                store->isoCurrencyCode, store->localizedPrice,
                                                store->localizedPriceString),
                                    KyUILogger::LogType::FirstParty);
                } else {
                    CatalogProducts.erase(id);
                    KyUILogger::Log(
                        "Removing item: " + id + (store ? " - " + store->localizedTitle : std::string()),
                        KyUILogger::LogType::FirstParty);
                }
            }
            // Raised once after all ids are handled, so a listener that calls GetPrices finds the
            // store's data in place.
            OnCatalogProductListUpdated.Invoke(*this);
        });
}

}  // namespace Kyr::Mobile::Services
