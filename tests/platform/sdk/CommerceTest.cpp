// Catalogs, prices, wallets, receipts and entitlements through the stand-in SDK.
#include "SdkTestSupport.h"
#include "platform/sdk/Entitlements.h"
#include "platform/sdk/OrbitExceptions.h"
#include "platform/sdk/Quessa.h"

namespace orbit::test {
namespace {

using namespace orbit::Quessa;

class Commerce : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        user = CreateAnonymous()->User();
    }
    std::shared_ptr<Catalog::ListItemsResult> List(const std::string& catalog, bool include,
                                                   OrbitError* error = nullptr) {
        auto option = NewProxy<Catalog::IncludeFulfillmentsT>();
        option->include(include);
        std::shared_ptr<Catalog::ListItemsResult> result;
        Catalog::Funcs::ListItems(catalog, option, [&](uint64_t, auto r, OrbitError e, auto) {
            result = std::move(r);
            if (error) *error = e;
        });
        Orbit::Pump();
        return result;
    }
    std::shared_ptr<Catalog::Item> Find(const ProxyArray<Catalog::Item>& items, const std::string& id) {
        for (const auto& item : *items)
            if (item->ExternalId() == id) return item;
        return nullptr;
    }
    int32_t Balance(const std::string& currency) {
        int32_t balance = -1;
        Wallet::Funcs::GetBalance(user, currency, true, [&](uint64_t, auto b, OrbitError e, auto) {
            EXPECT_EQ(e, OrbitError::Success);
            if (b) balance = b->_GetBalance();
        });
        Orbit::Pump();
        return balance;
    }

    std::shared_ptr<User> user;
};

TEST_F(Commerce, ListsItemsWithPricesAndFulfillments) {
    auto result = List("store", true);
    ASSERT_NE(result, nullptr);
    ProxyArray<Catalog::Item> items = result->Items();
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 4u);
    auto gems = Find(items, "gems_small");
    EXPECT_EQ(gems->_GetInGameId(), "100");
    EXPECT_EQ(gems->Name(), "Small gem pack");
    EXPECT_TRUE(gems->HasPrice());
    auto chest = Find(items, "chest_gold");
    auto prices = chest->Prices();
    ASSERT_EQ(prices->size(), 1u);
    const auto& price = prices->front();
    EXPECT_EQ(static_cast<int32_t>(price->_GetId()), 9101);
    EXPECT_EQ(price->Amount(), 250u);
    EXPECT_EQ(price->_GetOriginalAmount(), 300u);
    EXPECT_TRUE(price->_IsOnSale());
    EXPECT_EQ(price->CurrencyInfo()->_GetExternalId(), "HARD_CURRENCY");
    EXPECT_EQ(price->CurrencyInfo()->Name(), "Gems");

    auto bundle = Find(items, "starter_bundle")->Fulfillments();
    ASSERT_EQ(bundle->size(), 2u);
    EXPECT_EQ((*bundle)[0]->Type(), Fulfillment::DetailsType::Entitlement);
    EXPECT_EQ((*bundle)[0]->Details()->Entitlement()->Name(), "starter_bundle");
    EXPECT_EQ((*bundle)[0]->Details()->Entitlement()->CategoryName(), "bundles");
    EXPECT_FALSE((*bundle)[0]->IsRepeatable());
    EXPECT_EQ((*bundle)[1]->Type(), Fulfillment::DetailsType::Currency);
    EXPECT_EQ((*bundle)[1]->Quantity(), 1000);
    EXPECT_EQ((*bundle)[1]->Details()->Currency()->_GetExternalId(), "SOFT_CURRENCY");
    // An entitlement fulfilment still gives a currency proxy.
    EXPECT_NE((*bundle)[0]->Details()->Currency(), nullptr);

    auto gift = Find(items, "free_gift");
    EXPECT_FALSE(gift->Prices().has_value());
    EXPECT_FALSE(gift->HasPrice());
    EXPECT_FALSE(Find(List("store", false)->Items(), "gems_small")->Fulfillments().has_value());
}

TEST_F(Commerce, EveryListReadMakesNewProxiesOfTheSameElements) {
    auto item = Find(List("store", true)->Items(), "chest_gold");
    auto first = item->Prices();
    auto second = item->Prices();
    EXPECT_NE(first->front(), second->front());
    EXPECT_EQ(first->front()->NativeHandle(), second->front()->NativeHandle());
}

TEST_F(Commerce, AKeptPriceKeepsItsItemAndListingAlive) {
    std::shared_ptr<Price> price;
    {
        auto result = List("store", true);
        price = Find(result->Items(), "chest_gold")->Prices()->front();
    }
    EXPECT_EQ(SdkControl::Deleted("ListItemsResult"), 0);
    EXPECT_EQ(price->Amount(), 250u);
    price.reset();
    EXPECT_EQ(SdkControl::Deleted("ListItemsResult"), 1);
}

TEST_F(Commerce, AFailedListingStillHandsAResultWithoutNativeObject) {
    OrbitError error = OrbitError::Success;
    auto result = List("no-such-catalog", true, &error);
    EXPECT_EQ(error, OrbitError::QuessaCatalogNotFound);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->NativeHandle(), nullptr);
    EXPECT_THROW(Catalog::Funcs::ListItems("store", nullptr, [](uint64_t, auto, OrbitError, auto) {}),
                 ArgumentNullException);
}

TEST_F(Commerce, WalletPurchasesCheckTheBalanceAndGrantFulfillments) {
    auto items = List("store", true)->Items();
    EXPECT_EQ(Balance("HARD_CURRENCY"), 100);

    OrbitError error = OrbitError::Success;
    std::shared_ptr<Wallet::PurchaseResult> result;
    auto buy = [&](const char* id) {
        result.reset();
        auto price = Find(items, id)->Prices()->front();
        Wallet::Funcs::Purchase(user, price->_GetId(), [&](uint64_t, auto r, OrbitError e, auto) {
            result = std::move(r);
            error = e;
        });
        Orbit::Pump();
    };
    buy("chest_gold");
    EXPECT_EQ(error, OrbitError::QuessaMTXUserWalletInsufficientBalance);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Balance("HARD_CURRENCY"), 100);

    buy("starter_bundle");
    ASSERT_EQ(error, OrbitError::Success);
    EXPECT_FALSE(result->_GetTransactionId().empty());
    auto mappings = result->Mappings();
    ASSERT_TRUE(mappings.has_value());
    EXPECT_EQ(mappings->size(), 1u);
    EXPECT_EQ(Balance("HARD_CURRENCY"), 50);
    EXPECT_EQ(Balance("SOFT_CURRENCY"), 1500);

    // The granted entitlement is listed; consumable ones are marked.
    ProxyArray<Entitlements::Item> listed;
    Entitlements::Funcs::List(user, 2711,
                              [&](uint64_t, auto data, OrbitError e, auto) { listed = std::move(data); });
    Orbit::Pump();
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front()->_GetId(), 72);
    EXPECT_FALSE(listed->front()->_IsConsumable());

    EXPECT_THROW(
        Wallet::Funcs::GetBalance(nullptr, "HARD_CURRENCY", true, [](uint64_t, auto, OrbitError, auto) {}),
        ArgumentNullException);
}

TEST_F(Commerce, AStoreReceiptIsFulfilledOnce) {
    using namespace std::chrono;
    const auto purchaseTime = sys_days{2026y / March / 5} + hours(10) + microseconds(900);
    auto receipt = NewProxy<Fulfillment::GooglePlayReceipt>("GPA.1", "com.example.game", "gems_small",
                                                            purchaseTime, 0, "token-1");
    std::vector<OrbitError> errors;
    auto hand = [&] {
        Fulfillment::Funcs::UpdateFirstPartyEntitlements(
            user, receipt, [&](uint64_t, auto r, OrbitError e, auto) {
                errors.push_back(e);
                EXPECT_EQ(r != nullptr, e == OrbitError::Success);
            });
        Orbit::Pump();
    };
    hand();
    hand();
    EXPECT_EQ(errors, (std::vector<OrbitError>{OrbitError::Success,
                                               OrbitError::QuessaFulfillmentAlreadyFulfilledAndActive}));
    EXPECT_EQ(Balance("HARD_CURRENCY"), 180);
    const nlohmann::json receipts = SdkControl::Query("state")["receipts"];
    EXPECT_EQ(receipts[0]["purchaseTime"], 1772668800000 + 36000000);
    EXPECT_THROW(Fulfillment::Funcs::UpdateFirstPartyEntitlements(user, nullptr,
                                                                  [](uint64_t, auto, OrbitError, auto) {}),
                 ArgumentNullException);
}

TEST_F(Commerce, EntitlementListsAreNullWhenAbsentAndEmptyWhenEmpty) {
    ProxyArray<Entitlements::Item> listed;
    int calls = 0;
    auto list = [&] {
        Entitlements::Funcs::List(user, 2711, [&](uint64_t, auto data, OrbitError, auto) {
            ++calls;
            listed = std::move(data);
        });
        Orbit::Pump();
    };
    list();
    ASSERT_TRUE(listed.has_value());
    EXPECT_TRUE(listed->empty());
    SdkControl::FailNextRequest("List", OrbitError::EntAccessNotAllowed);
    list();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(listed.has_value());
}

}  // namespace
}  // namespace orbit::test
