// The store's event-log records: the transaction record's name and product records (real money or a
// virtual currency spent, the catalog item's fulfilments received), the campaign-start record's parameter
// lists, and the records' currency for a catalog product of the stand-in SDK.
#include "services/ServicesTestSupport.h"

#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "services/analytics/EventLogDestinationWrapper.h"
#include "services/analytics/StoreEventKinds.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkWalletController.h"

namespace ServicesTest {
namespace {

using namespace Kyr::Mobile::Services;

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. After a refusal the test is marked failed but goes on.
nlohmann::ordered_json AnalyticsParams(const EventLog& record) {
    EventLogAnalyticsServiceWrapper analytics;
    EXPECT_TRUE(analytics.SetLog(record));
    return analytics.Serialize().params;
}

TEST(StoreEventKinds, ARealMoneyTransactionSpendsMinorUnitsAndReceivesNothingWithoutAnItem) {
    rt::Application app;
    // The empty currency name near the end makes this a real-money record, and the null pointer
    // means there is no catalog item to list as received.
    TransactionEventLog record(1, "EUR", 5, "tx-1", "purchase 0  = 4.99 EUR", 4.99, TransactionType::purchase,
                               "", nullptr);
    EXPECT_EQ(record.EventType(), "transaction");
    const auto params = AnalyticsParams(record);
    EXPECT_EQ(params.at("transactionID"), "tx-1");
    EXPECT_EQ(params.at("transactionType"), "PURCHASE");
    // Real money is given in minor units: 4.99 EUR becomes 499. The currency text here is the ISO
    // code passed as the second argument.
    EXPECT_EQ(params.at("productsSpent"),
              nlohmann::ordered_json::parse(
                  R"({"realCurrency":{"realCurrencyType":"EUR","realCurrencyAmount":499}})"));
    // With nothing received the key remains, holding an empty object; it is not left out like a
    // null field.
    EXPECT_EQ(params.at("productsReceived"), nlohmann::ordered_json::object());
    EventLogOrbitWrapper orbit;
    EXPECT_FALSE(orbit.SetLog(record));  // the analytics service only
}

TEST(StoreEventKinds, TheCampaignStartListsItsParametersInOrderEachOfItsOwnKind) {
    rt::Application app;
    // The map sorts its keys by character code, and that order carries over to the record: Title
    // comes first because capitals sort before small letters.
    const std::map<std::string, nlohmann::json> parameters{{"Title", "Hello"},
                                                           {"productId", 500},
                                                           {"ratio", 0.5},
                                                           {"shown", true},
                                                           {"tags", nlohmann::json::array({"a", 1})}};
    CampaignStartedEventLog record(CampaignType::event_triggered, std::string("store_open"),
                                   {InGameCampaignAction::game_parameter}, &parameters);
    // Names and values are two parallel lists: entry i of one belongs to entry i of the other, so
    // both must follow the same order, as productId and 500 do at index 1.
    EXPECT_EQ(record.payload.parameter_names,
              (std::vector<Text>{"Title", "productId", "ratio", "shown", "tags"}));
    EXPECT_EQ(record.payload.parameter_values,
              (std::vector<AnyValue>{"Hello", 500, 0.5, true, AnyValue::array({"a", 1})}));
    // The platform event log gets the numbers as numbers, not as their text.
    EventLogOrbitWrapper orbit;
    ASSERT_TRUE(orbit.SetLog(record));
    const auto written = nlohmann::json::parse(orbit.PayloadToJson());
    EXPECT_EQ(written.at("parameter_values"), nlohmann::json::parse(R"(["Hello",500,0.5,true,["a",1]])"));
    // A null parameter map is accepted and gives an empty list, so a campaign without parameters
    // needs no empty map.
    CampaignStartedEventLog none(CampaignType::decision_point, std::nullopt, {}, nullptr);
    EXPECT_TRUE(none.payload.parameter_names.empty());
}

class StoreRecords : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto* go = rt::GameObject::Create("KyServicesManager");
        // Switched off before the frames below run, so that the sign-in on load does not start by
        // itself.
        go->AddComponent<KyFirstPartyAuthController>()->AuthenticateFirstPartyOnLoad = false;
        go->AddComponent<KyTvkAuthController>();
        go->AddComponent<KyTvkWalletController>();
        catalogs = go->AddComponent<KyTvkCatalogController>();
        ASSERT_TRUE(PumpUntil([] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
        Frames(3);
        // Success means that the request was made. The products arrive with later frames, so
        // FindProduct has to wait until a few have run.
        ASSERT_EQ(catalogs->GameCatalogs[0]->RefreshCatalog(), MakeTvkRequestResult::SUCCESS);
        Frames(2);
        bundle = catalogs->FindProduct("starter_bundle");
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // bundle without checking it.
        ASSERT_TRUE(bundle);
    }
    KyTvkCatalogController* catalogs = nullptr;
    std::shared_ptr<CatalogProduct> bundle;
};

TEST_F(StoreRecords, AVirtualCurrencyPurchaseSpendsGemsAndReceivesTheItemsFulfilments) {
    // The currency text is empty, but the space in front of it stays, so the expected name ends in
    // a blank.
    const std::string name = TransactionName(TransactionType::purchase, bundle->OrbitItem, 50, "");
    EXPECT_EQ(name, "purchase 2 Starter bundle = 50 ");
    // Here the currency name is filled in, which selects the virtual-currency form. The amount
    // stays 50; the conversion to minor units is for real money.
    TransactionEventLog record(2, "Gems", 4, "tx-2", name, 50, TransactionType::purchase, "Gems",
                               bundle->OrbitItem);
    const auto params = AnalyticsParams(record);
    EXPECT_EQ(params.at("productsSpent"),
              nlohmann::ordered_json::parse(
                  R"({"virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyName":"Gems",)"
                  R"("virtualCurrencyType":"HARD_CURRENCY","virtualCurrencyAmount":50}}]})"));
    // What is received is sorted by kind: the bundle goes under items with its own amount, and the
    // 1000 Coins go under virtualCurrencies with their currency type.
    EXPECT_EQ(params.at("productsReceived"),
              nlohmann::ordered_json::parse(
                  R"({"items":[{"item":{"itemName":"starter_bundle","itemType":"bundles","itemAmount":1}}],)"
                  R"("virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyName":"Coins",)"
                  R"("virtualCurrencyType":"SOFT_CURRENCY","virtualCurrencyAmount":1000}}]})"));
}

TEST_F(StoreRecords, TheIsoCodeIsTheGivenOneElseTheFirstPricesCurrency) {
    using ProjectVantor::Messages::Analytics::AnalyticsEventsManager;
    // The bundle's first price is in Gems, so an empty code falls back to that; a given code such
    // as USD wins even though the item has a price.
    EXPECT_EQ(AnalyticsEventsManager::GetIsoCode("", bundle->OrbitItem), "Gems");
    EXPECT_EQ(AnalyticsEventsManager::GetIsoCode("USD", bundle->OrbitItem), "USD");
    // An item that yields no currency, and no item at all, both give an empty code rather than an
    // error.
    EXPECT_EQ(AnalyticsEventsManager::GetIsoCode("", catalogs->FindProduct("free_gift")->OrbitItem), "");
    EXPECT_EQ(AnalyticsEventsManager::GetIsoCode("", nullptr), "");
}

}  // namespace
}  // namespace ServicesTest
