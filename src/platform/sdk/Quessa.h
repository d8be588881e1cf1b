// Commerce (Quessa): catalogs and their items, prices, currencies, what a purchase grants, wallets, and the
// hand-over of a device-store receipt. Objects reached from another proxy are views owned by it, so a kept
// price keeps its item, and the item its listing result, alive. Every array getter makes new proxies.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Account.h"
#include "ArrayViews.h"
#include "Callbacks.h"
#include "Entitlements.h"

namespace orbit::Quessa {

namespace Currency {
class Info : public Proxy {
    ORBIT_PROXY(Info)
    std::string Name();
    std::string _GetExternalId();
};
}  // namespace Currency

class Price : public Proxy {
    ORBIT_PROXY(Price)
    // An opaque id that only the platform assigns.
    enum class IdType : int32_t {};
    IdType _GetId();
    // None when the price has no currency.
    std::shared_ptr<Currency::Info> CurrencyInfo();
    uint32_t Amount();
    uint32_t _GetOriginalAmount();
    bool _IsOnSale();
};

namespace Fulfillment {

enum class DetailsType : int32_t { Entitlement = 0, Currency = 1 };

class Entitlement : public Proxy {
    ORBIT_PROXY(Entitlement)
    std::string Name();
    std::string CategoryName();
};

// Which member is meaningful follows the item's Type; both always give a proxy.
class Details : public Proxy {
    ORBIT_PROXY(Details)
    std::shared_ptr<Fulfillment::Entitlement> Entitlement();
    std::shared_ptr<Currency::Info> Currency();
};

class Item : public Proxy {
    ORBIT_PROXY(Item)
    DetailsType Type();
    int64_t Quantity();
    bool IsRepeatable();
    std::shared_ptr<Fulfillment::Details> Details();
};

class GooglePlayReceipt : public Proxy {
    ORBIT_PROXY(GooglePlayReceipt)
    // purchaseTime is an instant; it is passed as whole milliseconds since 1970 UTC.
    GooglePlayReceipt(const std::string& orderId, const std::string& packageName,
                      const std::string& productId, std::chrono::system_clock::time_point purchaseTime,
                      uint64_t purchaseState, const std::string& purchaseToken);
};

class UpdateFulfillmentResponse : public Proxy {
    ORBIT_PROXY(UpdateFulfillmentResponse)
};

class Funcs {
public:
    // Raises a pending native error (a missing user or receipt).
    static std::shared_ptr<AsyncOperationProxy> UpdateFirstPartyEntitlements(
        const std::shared_ptr<User>& user, const std::shared_ptr<GooglePlayReceipt>& receipt,
        Callbacks::UpdateFirstPartyEntitlementsCallback cb);
};

}  // namespace Fulfillment

namespace Catalog {

class Item : public Proxy {
    ORBIT_PROXY(Item)
    std::string ExternalId();
    // The linked game product's id as decimal text.
    std::string _GetInGameId();
    std::string Name();
    bool HasPrice();
    ProxyArray<Price> Prices();
    ProxyArray<Fulfillment::Item> Fulfillments();
};

class IncludeFulfillmentsT : public Proxy {
    ORBIT_PROXY(IncludeFulfillmentsT)
    IncludeFulfillmentsT();
    void include(bool value);
};

class ListItemsResult : public Proxy {
    ORBIT_PROXY(ListItemsResult)
    ProxyArray<Catalog::Item> Items();
};

class Funcs {
public:
    // Raises a pending native error (a missing includeFulfillments).
    static std::shared_ptr<AsyncOperationProxy> ListItems(
        const std::string& catalogExternalId,
        const std::shared_ptr<IncludeFulfillmentsT>& includeFulfillments,
        Callbacks::QuessaCatalogItemListCallback cb);
};

}  // namespace Catalog

namespace Wallet {

class Balance : public Proxy {
    ORBIT_PROXY(Balance)
    int32_t _GetBalance();
};

class PurchaseResult : public Proxy {
    ORBIT_PROXY(PurchaseResult)
    std::string _GetTransactionId();
    ProxyArray<Entitlements::Mapping> Mappings();
};

class Funcs {
public:
    // Both raise a pending native error (a missing user).
    static std::shared_ptr<AsyncOperationProxy> GetBalance(const std::shared_ptr<User>& user,
                                                           const std::string& externalCurrencyId,
                                                           bool useGlobalWallet,
                                                           Callbacks::WalletBalanceCallback cb);
    static std::shared_ptr<AsyncOperationProxy> Purchase(const std::shared_ptr<User>& user,
                                                         Price::IdType priceId,
                                                         Callbacks::WalletPurchaseCallback cb);
};

}  // namespace Wallet
}  // namespace orbit::Quessa

namespace orbit {
ORBIT_LIST_TRAITS(ArrayView_QuessaCatalogItem, "ArrayView_QuessaCatalogItem", ::orbit::Quessa::Catalog::Item)
using ArrayView_QuessaCatalogItem = ListProxy<ArrayView_QuessaCatalogItemTraits>;
ORBIT_LIST_TRAITS(ArrayView_QuessaPrice, "ArrayView_QuessaPrice", ::orbit::Quessa::Price)
using ArrayView_QuessaPrice = ListProxy<ArrayView_QuessaPriceTraits>;
ORBIT_LIST_TRAITS(ArrayView_QuessaFulfillmentItem, "ArrayView_QuessaFulfillmentItem",
                  ::orbit::Quessa::Fulfillment::Item)
using ArrayView_QuessaFulfillmentItem = ListProxy<ArrayView_QuessaFulfillmentItemTraits>;
}  // namespace orbit
