// The store service and its purchasables against the stand-in platform SDK's catalog: the category lists
// (tutorial gates, price sort, the bought-once list), catalog refreshes that fail or are left, the shared
// catalog events, and the purchase flows with their completion, their time-out and the analytics records.
#include "services/ServicesTestSupport.h"

#include "ClientRegistration.h"
#include "Reflection.h"
#include "StoreTestSupport.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "menus/progression/store/StoreManager.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "ui/EventSystem.h"

namespace ServicesTest {
namespace {

using namespace Kyr::Mobile::Services;
using CobbalEngine::Core::ServicesManager;
using StoreTest::StoreAssets;
using StoreTest::StoreGates;
using StoreTest::StorePlayer;
using Result = KyTvkCatalogController::FulfillStorePurchaseResult;
// Currency id used for the direct purchase attempt on the catalog product and as the price
// currency of the fake product, so both ask for the same currency.
constexpr int32_t HARD = 2;

// The parts of a sent transaction that the tests compare. Strings are held by value, so a record
// stays readable after the sender's views and the catalog item are gone.
struct Transaction {
    CurrencyType currency;
    CatalogCategory category;
    std::string transactionId;
    double total;
    std::string itemName;
};

// Stands in for the analytics service and appends one entry per send, so a vector's size is the
// number of records sent. Whatever it does not override keeps the null manager's behaviour.
class RecordingAnalytics final : public CobbalEngine::Core::NullAnalyticsEventsManager {
    RT_OBJECT(RecordingAnalytics, NullAnalyticsEventsManager, "Tests.Store.Analytics")
public:
    std::vector<Transaction> transactions;
    std::vector<std::pair<int32_t, size_t>> purchases;  // linked id, number of prices
    void SendTransactionEventLog(CurrencyType currency, CatalogCategory category, std::string_view id,
                                 double total, std::string_view, CobbalEngine::Core::TransactionType,
                                 const std::shared_ptr<orbit::Quessa::Catalog::Item>& item, std::string_view,
                                 std::string_view, std::string_view) override {
        // A transaction may come without a catalog item; its name is then recorded as empty
        // instead of reading through a null pointer.
        transactions.push_back({currency, category, std::string(id), total, item ? item->Name() : ""});
    }
    void SendPurchaseEventLog(bool, int32_t linkedId,
                              const std::vector<std::shared_ptr<CatalogProductPrice>>& prices,
                              CatalogCategory, std::string_view,
                              const std::shared_ptr<orbit::Quessa::Catalog::Item>&,
                              std::string_view) override {
        // Keeps the number of prices, not the prices: the starter bundle, sold at one price, is
        // recorded as {300, 1}.
        purchases.emplace_back(linkedId, prices.size());
    }
    template <class V>
    void Reflect(V& v) {
        // The recorded vectors are deliberately absent here: this type reflects nothing beyond its
        // base.
        NullAnalyticsEventsManager::Reflect(v);
    }
};
RT_OBJECT_JSON(RecordingAnalytics)

class StoreCatalog : public ServicesFixture {
protected:
    // The order matters: types are registered before instances of them are created, and the asset,
    // tutorial, player and analytics services are in place before the store manager is loaded. The
    // platform controllers come last and need pumped frames to sign in.
    void SetUp() override {
        ServicesFixture::SetUp();
        ProjectVantor::RegisterClientTypes();
        StoreTest::RegisterTestTypes();
        rt::TypeRegistry::Register(RecordingAnalytics::StaticType());
        ASSERT_TRUE(StoreTest::LoadShippedLoot());
        auto* services = ServicesManager::Instance();
        assets = rt::CreateInstance<StoreAssets>();
        assets->data = StoreTest::LoadShippedStoreData();
        ASSERT_TRUE(assets->data);
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        gates = rt::CreateInstance<StoreGates>();
        // Tutorial 100 opens the real store and tutorial 200 the free chest. These are tutorial
        // ids and have nothing to do with the products that also carry the ids 100 and 200.
        gates->collection = StoreTest::Gates(100, 200);
        services->RegisterService<CobbalEngine::Core::ITutorialManager>(gates);
        player = rt::CreateInstance<StorePlayer>();
        // Both gates start out passed, so a test sees the real store unless it replaces this set.
        player->completed = {100, 200};
        services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(player);
        analytics = rt::CreateInstance<RecordingAnalytics>();
        services->RegisterService<CobbalEngine::Core::IAnalyticsEventsManager>(analytics);
        StoreManager::LoadOrCreate();
        store = StoreManager::Current();
        ASSERT_NE(store, nullptr);
        events = rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();

        auto* go = rt::GameObject::Create("KyServicesManager");
        // Switched off before the first frame is pumped, so the controller does not begin a
        // first-party sign-in of its own on load.
        go->AddComponent<KyFirstPartyAuthController>()->AuthenticateFirstPartyOnLoad = false;
        go->AddComponent<KyTvkAuthController>();
        go->AddComponent<KyTvkWalletController>();
        catalogs = go->AddComponent<KyTvkCatalogController>();
        ASSERT_TRUE(PumpUntil([] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
        Frames(3);
        // Tests reach the game catalog as GameCatalogs[0], so exactly one must exist before any of
        // them runs.
        ASSERT_EQ(catalogs->GameCatalogs.size(), 1u);
    }
    void TearDown() override {
        // The loot table is static and would carry over into the next test. Resetting it twice is
        // fine: one test here already empties it in its body.
        InventoryItemLookUpTable::Reset();
        ServicesFixture::TearDown();
    }
    // Refreshes the catalogs as a screen does and waits for the all-catalogs callback.
    void Refresh() {
        bool done = false;
        store->InitializeCatalogs({}, {}, [&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }, 100));
        // Drops the callback while the local flag it refers to still exists, and leaves the store
        // as a screen does on closing.
        store->UnregisterCatalogsCallbacks();
    }
    // Returns the listed product ids in the store's own order, so comparing the result checks the
    // sorting as well as the contents.
    std::vector<int32_t> Ids(CatalogCategory category) {
        // Starts with a foreign entry: if the store appended to the list instead of replacing it,
        // each expected list would be one id short.
        std::vector<std::shared_ptr<IPurchasable>> list{
            std::make_shared<LobbyPurchasable>()};  // cleared first
        store->UpdateProductsData(list, category);
        std::vector<int32_t> ids;
        for (auto& p : list) ids.push_back(p->GetProductDef().m_id);
        return ids;
    }
    // Returns null when the category does not list the id, and also when the listed entry is not a
    // StorePurchasable, so callers check the result before using it.
    std::shared_ptr<StorePurchasable> Listed(CatalogCategory category, int32_t id) {
        std::vector<std::shared_ptr<IPurchasable>> list;
        store->UpdateProductsData(list, category);
        for (auto& p : list)
            if (p->GetProductDef().m_id == id) return std::dynamic_pointer_cast<StorePurchasable>(p);
        return nullptr;
    }
    // Connects to the peer and waits for the full sign-in, which a catalog purchase needs. The
    // caller owns the peer and keeps it alive for as long as the test talks to the lobby.
    void StartLobbyPeer(PeerProcess& peer) {
        ASSERT_GT(peer.Port(), 0);
        StartLobby(peer.Port());
        ASSERT_TRUE(PumpUntil([] {
            return KyTvkAuthController::Instance()->CurrentAuthenticationStep() ==
                   KyTvkAuthController::AuthenticationStep::Authenticated;
        }));
    }

    // Tests steer the store through these: a change to the gates, the player or the assets shows
    // in the next listing without another catalog refresh.
    StoreAssets* assets = nullptr;
    StoreGates* gates = nullptr;
    StorePlayer* player = nullptr;
    RecordingAnalytics* analytics = nullptr;
    StoreManager* store = nullptr;
    rt::EventSystem* events = nullptr;
    KyTvkCatalogController* catalogs = nullptr;
};

TEST_F(StoreCatalog, CategoryListsFollowTheTwoTutorialGatesAndThePriceOrder) {
    // One refresh serves every case below, since the gates are read anew for each listing.
    Refresh();
    using C = CatalogCategory;
    struct Case {
        std::set<int32_t> completed;
        C category;
        std::vector<int32_t> expected;
    };
    // The free chest 200000 needs both tutorials: with only 200 completed the daily deals hold
    // just the fake product 501. The special offer 300 waits for tutorial 100 too, and has no fake
    // product in its place.
    const Case cases[] = {
        // Both gates passed: catalog products only, the free chest first in the daily deals.
        {{100, 200}, C::HardCurrency, {100}},
        {{100, 200}, C::Chests, {200}},
        {{100, 200}, C::SpecialOffers, {300}},
        {{100, 200}, C::DailyDeals, {200000}},
        // Free-chest gate not passed: no free chest.
        {{100}, C::DailyDeals, {}},
        // Real-store gate not passed: fake products, and catalog products after them in the other
        // categories, sorted (the fake chest at 150 before the catalog chest at 250).
        {{200}, C::Chests, {500, 200}},
        {{200}, C::DailyDeals, {501}},
        {{200}, C::SpecialOffers, {}},
        {{}, C::DailyDeals, {501}},
    };
    for (const Case& c : cases) {
        player->completed = c.completed;
        EXPECT_EQ(Ids(c.category), c.expected)
            << static_cast<int>(c.category) << " with " << c.completed.size();
    }
    // Tutorials not loaded: the real store shows.
    gates->collection = nullptr;
    // The last case left no tutorial completed, so it is the missing collection alone that opens
    // the real store; a closed gate would put the fake chest 500 in front of 200.
    EXPECT_EQ(Ids(C::Chests), (std::vector<int32_t>{200}));
}

TEST_F(StoreCatalog, ABoughtOnceProductLeavesItsListAndAChestWithoutRewardsIsNotListed) {
    Refresh();
    // Ignoring works by product id alone; no purchase has to take place first.
    StoreManager::AddProductToIgnoredProductsIds(300);
    EXPECT_TRUE(Ids(CatalogCategory::SpecialOffers).empty());
    // Closes the real store, so that the daily deals consist of the fake product 501 and ignoring
    // that one id empties the list.
    player->completed = {200};
    StoreManager::AddProductToIgnoredProductsIds(501);
    EXPECT_TRUE(Ids(CatalogCategory::DailyDeals).empty());
    InventoryItemLookUpTable::Reset();  // no chest yields anything now
    // With this gate state the list was {500, 200} in the test above, so losing the loot removes
    // the fake chest and the catalog chest alike.
    EXPECT_TRUE(Ids(CatalogCategory::Chests).empty());
}

TEST_F(StoreCatalog, ListingBindsTheSharedProductAndItsPriceTag) {
    Refresh();
    auto chest = Listed(CatalogCategory::Chests, 200);
    ASSERT_TRUE(chest && chest->m_catalogProduct);
    std::shared_ptr<StorePurchasable> shared;
    ASSERT_TRUE(assets->data->TryGetOrbitProduct(200, shared));
    // Compares pointers, not contents: the listing hands out the very object the store data holds
    // for id 200, with the catalog product bound to it.
    EXPECT_EQ(shared, chest);
    EXPECT_EQ(chest->GetPrice(), 250);
    // The tag begins with a space, which is part of the expected text.
    EXPECT_EQ(chest->GetPriceTag(), " <sprite name=HC>250");
    EXPECT_TRUE(StoreManager::IsRepeatable(chest->m_catalogProduct));
    EXPECT_FALSE(StoreManager::IsRepeatable(Listed(CatalogCategory::SpecialOffers, 300)->m_catalogProduct));
    // Having no catalog product counts as repeatable, so callers may pass null.
    EXPECT_TRUE(StoreManager::IsRepeatable(nullptr));
}

TEST_F(StoreCatalog, AFailedListingEndsTheRefreshAndTheNextEntryAsksAgain) {
    // The first listing asked, the first-party catalog's, fails.
    SdkControl::FailNextRequest("ListItems", orbit::OrbitError::QuessaCatalogItemNotFound);
    int all = 0;
    store->InitializeCatalogs({}, {}, [&] { ++all; });
    // Read before any frame is pumped: the status changes within the call itself, while the answer
    // comes later.
    EXPECT_EQ(store->Status(StoreManager::CatalogType::FirstParty), StoreManager::CatalogStatus::Refreshing);
    // The all-catalogs callback runs even though one listing failed, so a waiting screen is not
    // left hanging.
    ASSERT_TRUE(PumpUntil([&] { return all == 1; }, 100));
    EXPECT_EQ(store->Status(StoreManager::CatalogType::FirstParty),
              StoreManager::CatalogStatus::ReadyForRefresh);
    EXPECT_GE(LinesContaining("[OnCatalogProductListError] Catalog: store_device; Orbit Error: "), 1);
    EXPECT_EQ(LinesContaining("[OnCatalogProductListUpdated] Catalog: store_device"), 0);
    store->InitializeCatalogs({}, {}, [&] { ++all; });
    // Nothing was unregistered between the two entries, so this also checks that the first
    // callback was spent: if both ran in one frame, the count would go from 1 to 3 and the wait
    // would fail.
    ASSERT_TRUE(PumpUntil([&] { return all == 2; }, 100));
    EXPECT_EQ(LinesContaining("[OnCatalogProductListUpdated] Catalog: store_device"), 1) << "asked again";
    EXPECT_EQ(Ids(CatalogCategory::Chests), (std::vector<int32_t>{200}));
}

TEST_F(StoreCatalog, LeavingDuringARefreshLetsTheNextEntryHearItsAnswer) {
    int first = 0, second = 0;
    store->InitializeCatalogs({}, {}, [&] { ++first; });
    store->UnregisterCatalogsCallbacks();  // the screen left before the answer
    // Leaving resets the status at once, although the first request has not been answered yet.
    EXPECT_EQ(store->Status(StoreManager::CatalogType::Game), StoreManager::CatalogStatus::ReadyForRefresh);
    store->InitializeCatalogs({}, {}, [&] { ++second; });
    ASSERT_TRUE(PumpUntil([&] { return second == 1; }, 100));
    // The callback of the screen that left stays silent, even though the answer did arrive for the
    // second entry.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(store->Status(StoreManager::CatalogType::Game), StoreManager::CatalogStatus::ReadyForRefresh);
}

TEST_F(StoreCatalog, CallbacksQueuedDuringARefreshRunOnceAndOthersKeepTheirSubscriptions) {
    int gameUpdated = 0, all = 0, others = 0;
    // Subscribes straight to the catalog's event, past the store manager, to show that the manager
    // removes its own subscriptions and no one else's.
    auto other =
        catalogs->GameCatalogs[0]->OnCatalogProductListUpdated.Subscribe([&](QuessaCatalog&) { ++others; });
    store->InitializeCatalogs(
        {}, [&] { ++gameUpdated; }, [&] { ++all; });
    store->InitializeCatalogs(
        {}, [&] { ++gameUpdated; }, [&] { ++all; });  // queued only
    ASSERT_TRUE(PumpUntil([&] { return all == 2; }, 100));
    EXPECT_EQ(gameUpdated, 2);
    // One listing answer served both entries: two store callbacks ran, but the catalog raised its
    // event once.
    EXPECT_EQ(others, 1);
    store->UnregisterCatalogsCallbacks();
    // Refreshes the catalog directly, after the store has let go: the outside subscriber hears it
    // and the store's callbacks stay at 2.
    ASSERT_EQ(catalogs->GameCatalogs[0]->RefreshCatalog(), MakeTvkRequestResult::SUCCESS);
    ASSERT_TRUE(PumpUntil([&] { return others == 2; }, 100));
    EXPECT_EQ(all, 2);
}

TEST_F(StoreCatalog, ACatalogPurchaseNeedsTheLobbyAndOnlyOnePurchaseAtATime) {
    Refresh();
    auto chest = Listed(CatalogCategory::Chests, 200);
    ASSERT_TRUE(chest);
    // No lobby peer was started in this test, so the attempt is refused on the spot and never
    // starts waiting.
    chest->ConfirmPurchaseAttempt();
    EXPECT_EQ(
        LinesContaining("[PurchaseConfirmationPopup.Confirm] Trying to buy a non first party product but "
                        "Client<->Lobby connection is inactive"),
        1);
    EXPECT_FALSE(chest->IsWaitingForCompletion());
    // Starts a purchase behind the purchasable's back. No frame is pumped afterwards, so it is
    // still pending when the next line tries again.
    ASSERT_NE(catalogs->FindProduct("starter_bundle")->AttemptPurchase(HARD), 0u);
    chest->ConfirmPurchaseAttempt();
    EXPECT_EQ(LinesContaining(
                  "[PurchaseConfirmationPopup.Confirm] A purchase attempt operation is already pending"),
              1);
    // Neither refusal may leave the input turned off, since no completion will come to turn it
    // back on.
    EXPECT_TRUE(events->IsEnabled());
}

TEST_F(StoreCatalog, APurchaseTurnsInputOffUntilItsCompletionThenRecordsAndGrants) {
    PeerProcess lobbyPeer("vantor-lobby-peer", SourceDir() + "/tests/services/scenarios/lobby_commerce.json");
    StartLobbyPeer(lobbyPeer);
    Refresh();
    int othersHeard = 0;
    auto other = catalogs->OnCatalogPurchaseComplete.Subscribe(
        [&](std::shared_ptr<CatalogProduct>, Result, std::optional<orbit::OrbitError>,
            std::optional<std::string>) { ++othersHeard; });
    auto bundle = Listed(CatalogCategory::SpecialOffers, 300);
    ASSERT_TRUE(bundle);
    bundle->ConfirmPurchaseAttempt();
    EXPECT_TRUE(bundle->IsWaitingForCompletion());
    // Input goes off through the event system in the same call that starts the purchase, which
    // keeps the player from starting another meanwhile.
    EXPECT_FALSE(events->IsEnabled());
    ASSERT_TRUE(PumpUntil([&] { return !bundle->IsWaitingForCompletion(); }));
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_EQ(othersHeard, 1);
    ASSERT_EQ(analytics->transactions.size(), 1u);
    EXPECT_EQ(analytics->transactions[0].currency, CurrencyType::HARD_CURRENCY);
    EXPECT_EQ(analytics->transactions[0].category, CatalogCategory::SpecialOffers);
    EXPECT_EQ(analytics->transactions[0].total, 50);
    EXPECT_EQ(analytics->transactions[0].itemName, "Starter bundle");
    EXPECT_FALSE(analytics->transactions[0].transactionId.empty());
    EXPECT_EQ(analytics->purchases, (std::vector<std::pair<int32_t, size_t>>{{300, 1}}));
    // The bundle is not repeatable, so its completed purchase puts it on the ignored list, and the
    // next listing drops it without a refresh.
    EXPECT_TRUE(StoreManager::IsProductIgnored(300));  // bought once
    EXPECT_TRUE(Ids(CatalogCategory::SpecialOffers).empty());
    // The other subscriber of the shared completion still hears the next one.
    auto chest = Listed(CatalogCategory::Chests, 200);
    chest->ConfirmPurchaseAttempt();  // 250 gems, 50 left: the wallet refuses
    ASSERT_TRUE(PumpUntil([&] { return !chest->IsWaitingForCompletion(); }));
    // A refused purchase still raises the shared completion, but the transaction count below stays
    // at 1: failures are not recorded as transactions.
    EXPECT_EQ(othersHeard, 2);
    EXPECT_EQ(analytics->transactions.size(), 1u);
    EXPECT_GE(LinesContaining("FulfillStorePurchaseResult: ORBIT_ERROR"), 1);
    EXPECT_TRUE(events->IsEnabled());
}

TEST_F(StoreCatalog, ACompletionThatNeverArrivesGivesTheInputBackAfterTheTimeOut) {
    PeerProcess lobbyPeer("vantor-lobby-peer", SourceDir() + "/tests/services/scenarios/lobby_commerce.json");
    StartLobbyPeer(lobbyPeer);
    Refresh();
    // Set before the purchase begins; the frame counts below are worked out from these ten
    // seconds.
    store->m_purchaseCompletionTimeoutSeconds = 10;
    auto chest = Listed(CatalogCategory::Chests, 200);
    SdkControl::Withhold("Purchase", true);
    chest->ConfirmPurchaseAttempt();
    ASSERT_TRUE(chest->IsWaitingForCompletion());
    // 36 frames of 0.25 s make 9 s, still short of the time-out, so the input must stay off.
    for (int i = 0; i < 9 * 4; ++i) Frame(0.25f);
    EXPECT_FALSE(events->IsEnabled());
    // Eight more frames add 2 s, 11 s in all, which passes the 10 s limit with room for rounding.
    for (int i = 0; i < 8; ++i) Frame(0.25f);
    EXPECT_FALSE(chest->IsWaitingForCompletion());
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_EQ(LinesContaining("No purchase completion arrived for product 200"), 1);
    // The switch is static, so it is released here or later tests would get no purchase answers
    // either.
    SdkControl::Withhold("Purchase", false);
}

// A fake-purchase product is checked against and paid from the offline balance alone: the player service's
// own (here online) balance never pays for it, and without an offline lobby nothing is granted.
TEST_F(StoreCatalog, AFakeProductIsCheckedAndPaidOnTheOfflineBalanceOnly) {
    using ProjectVantor::MobileLobby::FakeMobileLobby;
    // Built by hand without a catalog product, so its price and currency come from the additional
    // data alone.
    auto fake = std::make_shared<StorePurchasable>();
    fake->m_additionalData.m_id = 9001;
    fake->m_additionalData.m_fakePurchase = true;
    fake->m_additionalData.m_fakePrice = 50;
    fake->m_additionalData.m_fakeCurrencyId = HARD;
    // Makes the grant visible: a product bought once lands on the ignored list, which is what the
    // checks below read.
    fake->m_additionalData.m_canBePurchasedOnce = true;
    fake->m_additionalData.m_catalogCategory = CatalogCategory::HardCurrency;
    // Far more than the price of 50, so a check against this balance by mistake would let the
    // refused attempts through.
    player->hard = 1000;
    fake->ConfirmPurchaseAttempt();
    EXPECT_FALSE(StoreManager::IsProductIgnored(9001)) << "no offline lobby: not granted";
    auto* data = rt::Resources::Load<FakeLobbyData>("Singletons/FakeLobbyData");
    ASSERT_NE(data, nullptr);
    FakeMobileLobby::SetInstance(std::make_unique<FakeMobileLobby>(data));
    auto& lobby = FakeMobileLobby::Instance();
    struct Case {
        int32_t offlineBalance, balanceAfter;
        bool granted;
    };
    // The price is 50: 49 is one short and stays untouched, 60 pays and leaves 10. The refused
    // case has to come first, because the ignored mark of a granted purchase is not cleared
    // between cases.
    for (const Case& c : {Case{49, 49, false}, Case{60, 10, true}}) {
        lobby.SetHardCurrency(c.offlineBalance);
        fake->ConfirmPurchaseAttempt();
        EXPECT_EQ(lobby.GetHardCurrency(), c.balanceAfter) << c.offlineBalance;
        EXPECT_EQ(StoreManager::IsProductIgnored(9001), c.granted) << c.offlineBalance;
    }
    EXPECT_EQ(player->hard, 1000);
    // The instance is static; removing it restores the state without an offline lobby that the
    // first attempt of this test depends on. The reference taken above must not be used after
    // this.
    FakeMobileLobby::SetInstance(nullptr);
}

}  // namespace
}  // namespace ServicesTest
