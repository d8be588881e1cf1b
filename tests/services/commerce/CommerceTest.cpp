// Catalogs, wallets and wallet purchases against the stand-in SDK and the scripted lobby: the listing, the
// balances and their events, a queued refresh, a purchase fulfilled by the lobby, a stray or unmatched
// lobby answer, and a lobby that never answers.
#include "services/ServicesTestSupport.h"

#include <algorithm>

#include "Paths.h"
#include "engine/core/ServicesManager.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/PurchasingKit.h"
#include "services/ServicesRegistration.h"
#include "services/accounts/AuthTvkRequestCallback.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/accounts/SecurePrefs.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "services/commerce/KyFirstPartyIAPController.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkEntitlementController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/core/ConnectionStatusHelper.h"

namespace ServicesTest {
namespace {

using namespace Kyr::Mobile::Services;
using Kyr::Mobile::Messaging::ClientMobileLobby::MessageHandlers;
using Kyr::Mobile::Messaging::ClientMobileLobby::MsgFulfillStorePurchaseResult;
using Kyr::Mobile::Messaging::ClientMobileLobby::MsgRefreshWallet;
using Result = KyTvkCatalogController::FulfillStorePurchaseResult;
constexpr int32_t HARD = 2, SOFT = 3;

// One completion event as the catalogue controller raised it. Tests read the list to see how often
// a purchase ended and with which result, so a second event for the same purchase shows up as a
// second entry.
struct Completion {
    std::shared_ptr<CatalogProduct> product;
    Result result;
    std::optional<orbit::OrbitError> error;
    std::optional<std::string> transactionId;
};

// Builds a lobby answer by hand. Passed straight to MessageHandlers, it lets a test choose the
// product and the exact moment of the answer without running a lobby peer.
MsgFulfillStorePurchaseResult Answer(const std::string& product,
                                     Result result = Result::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED) {
    MsgFulfillStorePurchaseResult answer;
    answer.catalogProductExternalId = product;
    answer.result = result;
    return answer;
}

// Signs in and loads one game catalogue before each test, then records every purchase completion.
// The wallet and catalogue controllers share one game object with the two sign-in controllers, and
// tests drive them through the raw pointers kept here.
class Commerce : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto* go = rt::GameObject::Create("KyServicesManager");
        // Cleared straight after the component is added and before a frame is pumped, so that the
        // sign-in under test is the platform one alone.
        go->AddComponent<KyFirstPartyAuthController>()->AuthenticateFirstPartyOnLoad = false;
        go->AddComponent<KyTvkAuthController>();
        wallets = go->AddComponent<KyTvkWalletController>();
        catalogs = go->AddComponent<KyTvkCatalogController>();
        // Subscribed before sign-in and before any purchase can start, so no completion can be
        // missed.
        completionToken = catalogs->OnCatalogPurchaseComplete.Subscribe(
            [this](std::shared_ptr<CatalogProduct> p, Result r, std::optional<orbit::OrbitError> e,
                   std::optional<std::string> t) {
                completions.push_back({p, r, e, t});
            });
        // The catalogue list and the wallets are used only after sign-in; the three frames that
        // follow give the controllers time to fill them.
        ASSERT_TRUE(PumpUntil([] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
        Frames(3);
        // Exactly one catalogue is expected, which is why the tests index GameCatalogs with 0 and
        // nothing else.
        ASSERT_EQ(catalogs->GameCatalogs.size(), 1u);
        ASSERT_EQ(catalogs->GameCatalogs[0]->RefreshCatalog(), MakeTvkRequestResult::SUCCESS);
        // No frame has run since the first request, so it is still in flight and the second must
        // be turned down rather than sent twice. The two frames below deliver the answer to the
        // first.
        EXPECT_EQ(catalogs->GameCatalogs[0]->RefreshCatalog(), MakeTvkRequestResult::FAIL_ALREADY_PENDING);
        Frames(2);
    }
    // Tests compare the pointer returned here with the product in a completion, so the lookup has
    // to hand out the catalogue's own object and not a fresh one.
    std::shared_ptr<CatalogProduct> Product(const std::string& id) { return catalogs->FindProduct(id); }

    KyTvkWalletController* wallets = nullptr;
    KyTvkCatalogController* catalogs = nullptr;
    std::vector<Completion> completions;
    // Members are destroyed in reverse order, so the token goes before the completions list that
    // its handler writes to. Keep it declared after that list.
    rt::Subscription completionToken;
};

TEST_F(Commerce, CatalogsAndWalletsFollowThePlatform) {
    auto& products = catalogs->GameCatalogs[0]->CatalogProducts;
    EXPECT_EQ(products.size(), 4u);
    auto chest = Product("chest_gold");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->LinkedGameId(), 200);
    const auto& prices = chest->GetPrices();
    // The addresses are compared, not the contents: a second call must return the same list, so
    // that a price pointer taken from the first call stays usable.
    EXPECT_EQ(&prices, &chest->GetPrices());
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0]->CurrencyType(), HARD);
    EXPECT_EQ(prices[0]->Amount(), 250u);
    EXPECT_TRUE(prices[0]->IsOnSale());
    // Also a pointer comparison. The price refers to the wallet controller's own HARD wallet, so a
    // balance read through the price and one read through the controller cannot differ.
    EXPECT_EQ(prices[0]->AssociatedWallet(), wallets->GetWallet(HARD));
    // Balances arrived with the sign-in: one change event each, none for an unchanged answer.
    EXPECT_EQ(wallets->GetWallet(HARD)->Balance(), 100);
    EXPECT_EQ(wallets->GetWallet(SOFT)->Balance(), 500);
    // Counting starts once the balances of 100 and 500 are in, so any event counted from here on
    // would be a change reported after sign-in.
    int changes = 0;
    auto token = wallets->GetWallet(SOFT)->OnBalanceChanged.Subscribe([&](QuessaWallet&) { ++changes; });
    // The lobby can ask for one currency to be refreshed. A message for HARD must raise no event
    // on the SOFT wallet.
    MsgRefreshWallet refresh;
    refresh.currencyType = HARD;
    MessageHandlers::HandleMsgRefreshWallet(refresh);
    Frames(2);
    EXPECT_EQ(changes, 0);
    // This time SOFT itself is asked again. The answer is still 500, so the refresh succeeds and
    // the counter stays at 0.
    EXPECT_EQ(wallets->GetWallet(SOFT)->RefreshBalance(), MakeTvkRequestResult::SUCCESS);
    Frames(2);
    EXPECT_EQ(changes, 0);
}

// A refused refresh is remembered and sent once the running one ends. Otherwise a balance that
// changed after the first request was answered could stay stale.
TEST_F(Commerce, ARefreshAskedWhileOneIsInFlightIsNotLost) {
    QuessaWallet* soft = wallets->GetWallet(SOFT);
    // The SDK call is held back by its name before the request is made, so the first refresh is
    // sure to be in flight when the second one is asked for.
    SdkControl::Withhold("orbit_Quessa_Wallet_Funcs_GetBalance", true);
    ASSERT_EQ(soft->RefreshBalance(), MakeTvkRequestResult::SUCCESS);
    EXPECT_EQ(soft->RefreshBalance(), MakeTvkRequestResult::FAIL_ALREADY_PENDING);
    SdkControl::Withhold("orbit_Quessa_Wallet_Funcs_GetBalance", false);
    // This frame delivers the first answer and starts the remembered refresh, so the callback
    // object is pending again at its end. Without the queue it would already be idle here.
    Frame();
    EXPECT_TRUE(soft->WalletBalanceCallbackObject.IsOperationPending());  // the queued one
    Frame();
    EXPECT_FALSE(soft->WalletBalanceCallbackObject.IsOperationPending());
}

// The whole path with a scripted lobby in another process: the wallet pays, the lobby is asked to
// fulfil, its answer completes the purchase, and the new balances arrive last.
TEST_F(Commerce, AWalletPurchaseIsFulfilledByTheLobbysAnswerForThatProduct) {
    PeerProcess lobbyPeer("vantor-lobby-peer", SourceDir() + "/tests/services/scenarios/lobby_commerce.json");
    ASSERT_GT(lobbyPeer.Port(), 0);
    StartLobby(lobbyPeer.Port());
    // SetUp waited only for IsAuthenticated. With a lobby started, the test waits until the
    // controller's own step reads Authenticated before it buys.
    ASSERT_TRUE(PumpUntil([] {
        return KyTvkAuthController::Instance()->CurrentAuthenticationStep() ==
               KyTvkAuthController::AuthenticationStep::Authenticated;
    }));
    auto bundle = Product("starter_bundle");
    ASSERT_TRUE(bundle);
    const uint64_t op = bundle->AttemptPurchase(HARD);
    // A non-zero id means that the purchase is now running. Zero means nothing is pending after
    // the call, either because it was refused or because it ended at once.
    ASSERT_NE(op, 0u);
    EXPECT_EQ(bundle->AttemptPurchase(HARD), 0u);  // one purchase at a time
    EXPECT_EQ(LinesContaining("There is already another purchase pending"), 1);
    ASSERT_TRUE(PumpUntil([&] { return !completions.empty(); }));
    // The peer is a separate process, so its record of the request is waited for before the
    // requests are counted. A count of 1 shows that the refused second attempt sent nothing.
    ASSERT_TRUE(lobbyPeer.WaitReceived("FulfillStorePurchase"));
    EXPECT_EQ(lobbyPeer.Received("FulfillStorePurchase"), 1);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].product, bundle);
    EXPECT_EQ(completions[0].result, Result::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED);
    ASSERT_TRUE(completions[0].transactionId);
    // The transaction id is handed to listeners but must not appear in the log.
    ExpectNotLogged(*completions[0].transactionId);
    // The balances come after the completion, so they need more pumping. SOFT goes from 500 to
    // 1500, a grant of 1000, and HARD goes from 100 to 50, a price of 50.
    ASSERT_TRUE(PumpUntil([&] { return wallets->GetWallet(SOFT)->Balance() == 1500; }));
    EXPECT_EQ(wallets->GetWallet(HARD)->Balance(), 50);
    EXPECT_FALSE(catalogs->IsOperationPending());
}

// An answer counts only while the fulfilment is pending and only for the product being bought.
// Three wrong answers are fed in, one for each way to miss that rule, then the right one.
TEST_F(Commerce, AnAnswerForAnotherProductOrWithNothingPendingIsIgnored) {
    auto bundle = Product("starter_bundle");
    // With nothing pending.
    MessageHandlers::HandleMsgFulfillStorePurchaseResult(Answer("starter_bundle"));
    EXPECT_TRUE(completions.empty());
    // While the wallet purchase itself is still in flight (the lobby has not been asked yet).
    ASSERT_NE(bundle->AttemptPurchase(HARD), 0u);
    // The product already matches here, so the id alone is not enough: the answer must be dropped
    // because the fulfilment has not begun. The purchase itself has to survive, which the
    // PurchasingProduct check shows.
    MessageHandlers::HandleMsgFulfillStorePurchaseResult(Answer("starter_bundle"));
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(catalogs->PurchasingProduct, bundle);
    Frames(2);  // purchase answered; no lobby here, so the fulfilment waits
    ASSERT_TRUE(catalogs->LobbyFulfillmentPending);
    // Now the fulfilment is pending but the product differs. The purchase must stay open for its
    // own answer.
    MessageHandlers::HandleMsgFulfillStorePurchaseResult(Answer("chest_gold"));
    EXPECT_TRUE(completions.empty());
    MessageHandlers::HandleMsgFulfillStorePurchaseResult(
        Answer("starter_bundle", Result::SUCCESS_NO_ENTITLEMENTS_CHANGES));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].result, Result::SUCCESS_NO_ENTITLEMENTS_CHANGES);
    // One line for each dropped answer: nothing pending, too early, wrong product. The accepted
    // answer adds none.
    EXPECT_EQ(LinesContaining("answer ignored"), 3);
}

// With no lobby to answer, the controller has to end the purchase by itself. If it stayed pending,
// no other purchase could start.
TEST_F(Commerce, AFulfilmentTheLobbyNeverAnswersEndsAfterThirtySeconds) {
    auto bundle = Product("starter_bundle");
    ASSERT_NE(bundle->AttemptPurchase(HARD), 0u);
    Frames(2);
    ASSERT_TRUE(catalogs->LobbyFulfillmentPending);
    // 116 frames of 0.25 s make 29 s, just short of the limit. The step is exact in binary, so the
    // sum does not drift however many frames are added.
    for (int i = 0; i < 29 * 4; ++i) Frame(0.25f);
    EXPECT_TRUE(completions.empty());
    // Eight more frames add 2 s and bring the total to 31 s, so the 30 s limit is crossed inside
    // this loop and the purchase ends exactly once.
    for (int i = 0; i < 8; ++i) Frame(0.25f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].result, Result::GENERAL_ERROR);
    EXPECT_FALSE(catalogs->IsOperationPending());
    // The next purchase may start.
    EXPECT_NE(Product("chest_gold")->AttemptPurchase(HARD), 0u);
}

// Before the first list arrives, a question about an entitlement is answered with false and a
// logged violation. After it, false is a real answer and logs nothing.
TEST_F(Commerce, EntitlementsAreUnknownUntilListedAndOnlyNonConsumablesCount) {
    auto* entitlements = rt::GameObject::Create("Entitlements")->AddComponent<KyTvkEntitlementController>();
    EXPECT_FALSE(entitlements->HasEntitlement(72));
    EXPECT_EQ(LinesContaining("Violation: Do not try to access entitlements"), 1);
    int refreshed = 0;
    auto token = entitlements->OnEntitlementListRefreshed.Subscribe([&] { ++refreshed; });
    ASSERT_EQ(entitlements->RefreshEntitlements(), MakeTvkRequestResult::SUCCESS);
    Frames(2);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(entitlements->HasEntitlement(72));
    // Still 1, the line from the first question. The list has arrived by now, so asking again is
    // allowed.
    EXPECT_EQ(LinesContaining("Violation: Do not try to access entitlements"), 1);
    // Buying the bundle grants its (non-consumable) entitlement.
    ASSERT_NE(Product("starter_bundle")->AttemptPurchase(HARD), 0u);
    Frames(2);
    ASSERT_EQ(entitlements->RefreshEntitlements(), MakeTvkRequestResult::SUCCESS);
    Frames(2);
    // One event for each of the two requested refreshes. The purchase between them raised none, so
    // a new entitlement is seen here only after the list is asked for again.
    EXPECT_EQ(refreshed, 2);
    EXPECT_TRUE(entitlements->HasEntitlement(72));
    EXPECT_FALSE(entitlements->HasEntitlement(71));
}

// Adds a store that sells one product and a first-party catalogue matched against it, on top of
// the signed-in state. Currency type 1 stands for store money in these tests, beside the HARD and
// SOFT wallets.
class FirstPartyCommerce : public Commerce {
protected:
    void SetUp() override {
        Commerce::SetUp();
        // The store is reached through static functions, so products, outcomes and confirmations
        // of an earlier test would still be there without this reset.
        rt::services::PurchasingKit::Reset();
        rt::services::PurchasingKit::Product storeGems;
        storeGems.id = "gems_small";
        storeGems.localizedTitle = "Gems";
        storeGems.isoCurrencyCode = "EUR";
        storeGems.localizedPrice = 0.99;
        storeGems.localizedPriceString = "0,99 EUR";
        // The store must know its products before the catalogue refresh below, because a catalogue
        // product that the store does not sell is removed.
        rt::services::PurchasingKit::SetStoreProducts({storeGems});
        catalogs->GetGameObject()->AddComponent<KyFirstPartyIAPController>();
        catalogs->FirstPartyCatalog =
            std::make_unique<QuessaCatalog>(QuessaCatalogDefinition{"store", true, 8});
        ASSERT_EQ(catalogs->FirstPartyCatalog->RefreshCatalog(), MakeTvkRequestResult::SUCCESS);
        Frames(2);
        ASSERT_EQ(catalogs->FirstPartyCatalog->CatalogProducts.size(), 1u);  // the store knows one product
        // Looked up after the size check, and at() throws if the one product left is another one.
        // The shared pointer lets tests compare it with the product in a completion.
        gems = catalogs->FirstPartyCatalog->CatalogProducts.at("gems_small");
    }
    std::shared_ptr<CatalogProduct> gems;
};

// The shipped device store sells every product of the shipped first-party catalog, each at a price text the
// store tiles show; a store file that is not a list of products is refused and changes nothing.
TEST_F(Commerce, TheShippedDeviceStoreSellsEveryFirstPartyProductAtAPrice) {
    rt::services::PurchasingKit::Reset();
    EXPECT_FALSE(
        rt::services::PurchasingKit::LoadStoreProducts(rt::Paths::AssetsRoot() + "/devicestore/missing"));
    // Fatal on failure, since every check below depends on the loaded list. The refused load above
    // must not have left anything that gets in its way.
    ASSERT_TRUE(rt::services::PurchasingKit::LoadStoreProducts(rt::Paths::AssetsRoot() +
                                                               "/devicestore/Products.json"));
    catalogs->GetGameObject()->AddComponent<KyFirstPartyIAPController>();
    catalogs->FirstPartyCatalog =
        std::make_unique<QuessaCatalog>(QuessaCatalogDefinition{"store_device", true, 8});
    ASSERT_EQ(catalogs->FirstPartyCatalog->RefreshCatalog(), MakeTvkRequestResult::SUCCESS);
    Frames(2);
    EXPECT_EQ(LinesContaining("Removing item: "), 0)
        << "a first-party product the device store does not sell";
    // An empty catalogue would let the loop below pass without checking a single product.
    ASSERT_FALSE(catalogs->FirstPartyCatalog->CatalogProducts.empty());
    for (const auto& [id, product] : catalogs->FirstPartyCatalog->CatalogProducts) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(product->IsFirstPartyProduct());
        // Fatal, because the next two lines index the first price.
        ASSERT_EQ(product->GetPrices().size(), 1u);
        EXPECT_FALSE(product->GetPrices()[0]->AmountString().empty());
        EXPECT_GT(product->GetPrices()[0]->Amount(), 0);
    }
}

// The path of a store purchase: the store approves, the platform validates, the purchase is
// confirmed with the store, and the currency reaches the wallet. No lobby runs here, and none is
// needed for a product that grants no entitlement.
TEST_F(FirstPartyCommerce, AStorePurchaseIsValidatedByThePlatformThenConfirmedWithTheStore) {
    ASSERT_TRUE(gems->IsFirstPartyProduct());
    ASSERT_EQ(gems->GetPrices().size(), 1u);
    EXPECT_EQ(gems->GetPrices()[0]->CurrencyType(), 1);
    // The price text is the store's localised string taken over unchanged, comma included, and not
    // one formatted from 0.99.
    EXPECT_EQ(gems->GetPrices()[0]->AmountString(), "0,99 EUR");
    // Read before buying so that the last check is relative: a HARD balance of 100 has to become
    // 180.
    const int32_t hardBefore = wallets->GetWallet(HARD)->Balance();
    ASSERT_NE(gems->AttemptPurchase(1), 0u);
    EXPECT_TRUE(catalogs->IsOperationPending());
    ASSERT_TRUE(PumpUntil([&] { return !completions.empty(); }, 50));
    EXPECT_EQ(completions[0].product, gems);
    EXPECT_EQ(completions[0].result, Result::SUCCESS_NO_ENTITLEMENTS_CHANGES);
    ASSERT_TRUE(completions[0].transactionId);
    ExpectNotLogged(*completions[0].transactionId);
    ExpectNotLogged("token-" + *completions[0].transactionId);
    // Compared as a whole list, so a second confirmation of the same purchase would fail as well
    // as a missing one.
    EXPECT_EQ(rt::services::PurchasingKit::Confirmed(), std::vector<std::string>{"gems_small"});
    EXPECT_TRUE(PumpUntil([&] { return wallets->GetWallet(HARD)->Balance() == hardBefore + 80; }, 50));
}

// The end of a store purchase as the store reports it: a failure ends it as a first-party error; a success
// of a product that grants no entitlement ends it without asking the lobby.
TEST_F(FirstPartyCommerce, TheStoresOwnEndOfAPurchaseEndsItAsAFirstPartyErrorOrFulfilsIt) {
    for (const auto& [success, result] : {std::pair{false, Result::FIRST_PARTY_ERROR},
                                         std::pair{true, Result::SUCCESS_NO_ENTITLEMENTS_CHANGES}}) {
        SCOPED_TRACE(success);
        completions.clear();
        // Puts the controller by hand into the state of a running purchase, then calls the store's
        // end handler directly. That tests the handler without the store or the platform in
        // between.
        catalogs->PurchasingProduct = gems;
        catalogs->TransactionId = "store-7";
        catalogs->OnFirstPartyPurchase(success);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].product, gems);
        EXPECT_EQ(completions[0].result, result);
        EXPECT_EQ(completions[0].transactionId, std::optional<std::string>("store-7"));
        EXPECT_FALSE(catalogs->LobbyFulfillmentPending);
        // Both outcomes must clear the purchase, or the controller would refuse the next one as
        // already pending.
        EXPECT_EQ(catalogs->PurchasingProduct, nullptr);
    }
}

TEST_F(FirstPartyCommerce, AStoreFailureOrAMissingReceiptEndsThePurchaseUnconfirmed) {
    // One scripted store outcome. The second case is the subtle one: the store reports success but
    // gives no receipt, and that has to end as a failure too.
    struct Case {
        const char* name;
        bool success, receipt;
        const char* reason;
        const char* description;  // the store's own, when it gives one
    };
    const std::string described =
        "[KyFirstPartyIAPController::OnPurchaseFailed] Purchase failure description "
        "message: ";
    for (const Case& c : {Case{"cancelled", false, true, "UserCancelled", nullptr},
                          Case{"no receipt", true, false, "Bad receipt", nullptr},
                          Case{"declined", false, true, "PaymentDeclined", "The card was declined"}}) {
        SCOPED_TRACE(c.name);
        completions.clear();
        // Cleared for each case, since the counts below would otherwise include lines of the case
        // before.
        logLines.clear();
        rt::services::PurchasingKit::SetPurchaseOutcome(
            c.success, c.receipt, c.reason,
            c.description ? std::optional<std::string>(c.description) : std::nullopt);
        ASSERT_EQ(gems->AttemptPurchase(1), 0u);  // ended at once: nothing pending
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].result, Result::FIRST_PARTY_ERROR);
        EXPECT_GE(LinesContaining(std::string("Reason: ") + c.reason), 1);
        // The prefix is searched for without any description, so a store that gives none must not
        // leave a line with an empty one.
        EXPECT_EQ(LinesContaining(described), c.description ? 1 : 0);
        if (c.description) {
            EXPECT_EQ(LinesContaining(described + c.description), 1);
        }
        // Confirmations are not reset between the cases, so the empty list covers all the cases
        // run so far.
        EXPECT_TRUE(rt::services::PurchasingKit::Confirmed().empty());
    }
}

// The revenue of a store purchase reaches the analytics service (a real-money transaction) and the
// attribution service (a first-party purchase); a purchase the store hands over by itself sends neither.
TEST_F(FirstPartyCommerce, AnApprovedStorePurchaseSendsItsRevenueRecordsAndADeliveredOneNone) {
    using rt::services::AnalyticsService;
    using rt::services::AttributionService;
    RegisterServicesTypes();
    ConfigureAnalyticsService();
    // Checks that the service manager really hands out this class. With another implementation or
    // none, the purchase would send its records elsewhere and the later counts would mislead.
    ASSERT_NE(dynamic_cast<ProjectVantor::Messages::Analytics::AnalyticsEventsManager*>(
                  CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>()),
              nullptr);
    catalogs->GetGameObject()->AddComponent<KyEventLogQueueController>();
    AnalyticsService::StartSDK("user-1");
    // Counts by name because other events may share a list. It is generic since the two services
    // have event types of their own.
    auto named = [](const auto& events, const std::string& name) {
        return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    };
    ASSERT_NE(gems->AttemptPurchase(1), 0u);
    ASSERT_TRUE(PumpUntil([&] { return !completions.empty(); }, 50));
    ASSERT_TRUE(completions[0].transactionId);
    const std::string transactionId = *completions[0].transactionId;

    ASSERT_EQ(named(AnalyticsService::Events(), "transaction"), 1);
    const auto& transaction = AnalyticsService::Events().back();
    // The count above proves that there is one transaction; this proves that it is the last event,
    // the one whose parameters are read.
    EXPECT_EQ(transaction.name, "transaction");
    EXPECT_EQ(transaction.params.at("transactionID"), transactionId);
    EXPECT_EQ(transaction.params.at("transactionType"), "PURCHASE");
    EXPECT_EQ(transaction.params.at("productsSpent").at("realCurrency").at("realCurrencyType"), "EUR");
    // The amount is sent as a whole number of hundredths: 0.99 EUR becomes 99.
    EXPECT_EQ(transaction.params.at("productsSpent").at("realCurrency").at("realCurrencyAmount"), 99);
    ASSERT_EQ(named(AttributionService::Events(), "atr_purchase"), 1);
    const auto& purchase = AttributionService::Events().back().values;
    EXPECT_EQ(purchase.at("atr_content_type"), "None");
    EXPECT_EQ(purchase.at("atr_price"), purchase.at("atr_revenue"))
        << "a first-party product earns its price";
    // Rules out the case where price and revenue agree only because both are zero.
    EXPECT_NE(purchase.at("atr_revenue"), "0");
    EXPECT_EQ(purchase.at("atr_quantity"), "1");
    EXPECT_EQ(purchase.at("atr_order_id"), transactionId);
    ExpectNotLogged(transactionId);
    ExpectNotLogged("token-" + transactionId);

    // No AttemptPurchase stands behind this one. It is confirmed with the store, hence the second
    // entry, but it raises no completion, as the last count shows.
    rt::services::PurchasingKit::DeliverUnconfirmedPurchase("gems_small");
    Frames(2);
    EXPECT_EQ(rt::services::PurchasingKit::Confirmed(),
              (std::vector<std::string>{"gems_small", "gems_small"}));
    EXPECT_EQ(named(AnalyticsService::Events(), "transaction"), 1);
    EXPECT_EQ(named(AttributionService::Events(), "atr_purchase"), 1);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(FirstPartyCommerce, AFailedStorePurchaseLogsTheStoresDescription) {
    rt::services::PurchasingKit::SetPurchaseOutcome(false, true, "PaymentDeclined", "The card was declined");
    EXPECT_EQ(gems->AttemptPurchase(1), 0u);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].result, Result::FIRST_PARTY_ERROR);
    // The prefix and the store's words must stand together on a single line.
    EXPECT_EQ(
        LinesContaining("[KyFirstPartyIAPController::OnPurchaseFailed] Purchase failure description message: "
                        "The card was declined"),
        1);
}

TEST_F(Commerce, TheStatusPanelForgetsTheCachedAccountAndListsTheCatalog) {
    auto* panel = rt::GameObject::Create("Status")->AddComponent<ConnectionStatusHelper>();
    // Sign-in has cached an id. Without this check the test could pass with nothing to forget.
    ASSERT_FALSE(AuthTvkRequestCallback::CachedAnonymousId().empty());
    panel->OnForgetOrbitAnonOuidButtonClicked();
    EXPECT_TRUE(AuthTvkRequestCallback::CachedAnonymousId().empty());
    // A new object opened on the same path, so the id must be gone from the stored preferences and
    // not only from the value held in memory.
    EXPECT_TRUE(SecurePrefs(SecurePrefs::Default().Path())
                    .GetString(AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey())
                    .empty());
    panel->OnRefreshCatalogsButtonClicked();  // products listed: printed, not refreshed
    EXPECT_EQ(LinesContaining("CatalogProduct: chest_gold, LinkedGameId: 200"), 1);
    // No list request is in flight, which shows that the button took the printing branch.
    EXPECT_FALSE(catalogs->GameCatalogs[0]->CatalogListItemsCallbackObject.IsOperationPending());
}

}  // namespace
}  // namespace ServicesTest
