// The client's model of the platform's commerce catalogs: a catalog definition and the catalog listed from
// it (products by external id, rebuilt on every listing), a catalog product with its in-game id and its
// prices, and a price with its game currency. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Event.h"
#include "platform/sdk/OrbitEnums.h"
#include "platform/sdk/Quessa.h"
#include "services/PurchasingKit.h"
#include "services/commerce/CommerceRequests.h"

namespace Kyr::Mobile::Services {

class QuessaWallet;

struct QuessaCatalogDefinition {
    static constexpr int32_t GOOGLEPLAY = 0;
    static constexpr int32_t UNKNOWN_PLATFORM = 8;
    static constexpr int32_t CurrentOrbitPlatform = GOOGLEPLAY;

    std::string m_ExternalCatalogId;
    bool m_IsFirstPartyCatalog = false;
    int32_t m_OrbitPlatform = UNKNOWN_PLATFORM;

    bool IsPlatformRelavent() const {
        return m_OrbitPlatform == GOOGLEPLAY || m_OrbitPlatform == UNKNOWN_PLATFORM;
    }
};

class CatalogProductPrice {
public:
    explicit CatalogProductPrice(std::shared_ptr<orbit::Quessa::Price> price);
    // A real-money price from the device store's product.
    explicit CatalogProductPrice(rt::services::PurchasingKit::Product metadata);
    std::shared_ptr<orbit::Quessa::Price> QuessaPrice;
    std::optional<rt::services::PurchasingKit::Product> FirstPartyMetaData;
    int32_t CurrencyType() const { return m_CurrencyType; }
    double Amount() const;
    std::string AmountString() const;
    double OriginalAmount() const;
    bool IsOnSale() const;
    bool IsFirstPartyPrice() const { return FirstPartyMetaData.has_value(); }
    QuessaWallet* AssociatedWallet() const;

private:
    int32_t m_CurrencyType = 0;
};

class CatalogProduct : public std::enable_shared_from_this<CatalogProduct> {
public:
    explicit CatalogProduct(std::shared_ptr<orbit::Quessa::Catalog::Item> item)
        : OrbitItem(std::move(item)) {}
    std::shared_ptr<orbit::Quessa::Catalog::Item> OrbitItem;

    // Set only in the first-party catalog: the device store's product.
    std::optional<rt::services::PurchasingKit::Product> FirstPartyProductInfo;
    bool IsFirstPartyProduct() const { return FirstPartyProductInfo.has_value(); }
    std::string LinkedGameIdString() const { return OrbitItem->_GetInGameId(); }
    // The in-game id as a number; 0 (logged) when it is not one.
    int32_t LinkedGameId();
    // Built once; the same array afterwards.
    const std::vector<std::shared_ptr<CatalogProductPrice>>& GetPrices();
    // Buys with the first price of that currency; the purchase's operation id, 0 when nothing started.
    uint64_t AttemptPurchase(int32_t currencyType);
    // Refreshes the wallets of granted currencies; true when the lobby was asked to apply entitlements.
    bool RefreshFulfillments(const orbit::ProxyArray<orbit::Entitlements::Mapping>& mappings);

private:
    int32_t m_LinkedGameId = 0;
    std::optional<std::vector<std::shared_ptr<CatalogProductPrice>>> PricesCache;
};

class QuessaCatalog {
public:
    explicit QuessaCatalog(QuessaCatalogDefinition definition);
    QuessaCatalogDefinition Definition;
    std::map<std::string, std::shared_ptr<CatalogProduct>> CatalogProducts;
    CatalogListItemsTvkRequestCallback CatalogListItemsCallbackObject;
    rt::Event<QuessaCatalog&> OnCatalogProductListUpdated;
    rt::Event<QuessaCatalog&, std::optional<orbit::OrbitError>,
              std::optional<rt::services::PurchasingKit::InitializationFailureReason>>
        OnCatalogProductListError;

    const std::string& ExternalCatalogId() const { return Definition.m_ExternalCatalogId; }
    bool IsFirstPartyCatalog() const { return Definition.m_IsFirstPartyCatalog; }
    MakeTvkRequestResult RefreshCatalog();

private:
    void HandleCatalogListItemsTvkRequestSuccess(
        const std::shared_ptr<orbit::Quessa::Catalog::ListItemsResult>& result);
    rt::Subscription _successToken, _errorToken;
};

}  // namespace Kyr::Mobile::Services
