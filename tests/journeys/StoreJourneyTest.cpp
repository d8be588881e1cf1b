// The store by taps: opened from the main menu, its categories chosen, what the offline store sells taken and
// bought, closed again; and online, a wallet purchase and a device-store purchase fulfilled by the lobby
// peer.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "JourneySteps.h"
#include "LogCapture.h"
#include "PeerJourneys.h"
#include "gamedata/GameConstants.h"
#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreMenu.h"
#include "services/PurchasingKit.h"
#include "services/commerce/CatalogProduct.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkEntitlementController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/commerce/QuessaWallet.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::MobileLobby::FakeMobileLobby;
using namespace Kyr::Mobile::Services;
using rt::services::PurchasingKit;

bool GridShows(JourneyDriver& d, const std::string& what) {
    return d.WaitFor(
        [] { return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty(); },
        what);
}

// The chest-opening screen: the chest tapped open, its rewards swiped up through the carousel, and back to
// the store.
bool OpenTheChestOnScreen(JourneyDriver& d) {
    const std::string chest = "OpenChest/OpenChestContent/";
    if (!d.WaitForContext("Contexts/OpenChest") ||
        !d.WaitFor([&] { return d.Find(chest + "Chest") != nullptr && !d.InTransition(); },
                   "the chest on screen") ||
        !d.Tap(chest + "Chest"))
        return false;
    for (int swipes = 0; swipes < 20 && d.CurrentContext() == "Contexts/OpenChest"; ++swipes) {
        d.Frames(60);
        if (d.Find(chest + "Caroussel") && !d.InTransition())
            d.Drag(chest + "Caroussel", rt::Vector2{960, 1060});
    }
    return d.WaitForContext("Contexts/MainMenu/Store");
}

int32_t SoftCurrencyIn(const std::vector<RewardsManagerRewardStack>& rewards) {
    int32_t soft = 0;
    for (const auto& reward : rewards)
        if (reward.m_rewardId == "SOFT_CURRENCY") soft += reward.m_quantity;
    return soft;
}

// Every owned card with its level and duplicates, as the player record keeps them.
std::map<int32_t, std::pair<int32_t, int32_t>> OwnedCards() {
    std::map<int32_t, std::pair<int32_t, int32_t>> cards;
    if (const auto* owned = ServicesManager::Get<IPlayerResourcesManager>()->GetUnlockedGadgets())
        for (const auto& c : *owned) cards[c.m_idHashCode] = {c.m_level, c.m_duplicateCount};
    return cards;
}

// The confirmation popup of the item a tile stored, confirmed once it has opened.
bool ConfirmThePurchase(JourneyDriver& d) {
    return d.WaitForContext("Contexts/PurchaseConfirmation") &&
           d.WaitFor([&] { return !d.InTransition(); }, "the confirmation popup open") &&
           d.Tap("PurchaseConfirmation/PurchaseConfirmationContent/ConfirmButton");
}

// What a platform product's currency fulfilments add to the wallet of `currency` (its external id).
int32_t Granted(CatalogProduct& product, const std::string& currency) {
    int64_t granted = 0;
    if (auto fulfillments = product.OrbitItem->Fulfillments())
        for (auto& f : *fulfillments) {
            auto details = f->Details();
            auto info = details ? details->Currency() : nullptr;
            if (f->Type() == orbit::Quessa::Fulfillment::DetailsType::Currency && info &&
                info->_GetExternalId() == currency)
                granted += f->Quantity();
        }
    return static_cast<int32_t>(granted);
}

// The non-consumable entitlements the platform lists for the player, asked afresh; -1 when no list came.
int OwnedEntitlements(JourneyDriver& d) {
    auto* entitlements = KyTvkEntitlementController::Instance();
    entitlements->NonConsumableEntitlements.reset();
    entitlements->RefreshEntitlements();
    if (!d.WaitFor([&] { return entitlements->NonConsumableEntitlements.has_value(); },
                   "the entitlements listed", 600))
        return -1;
    return static_cast<int>(entitlements->NonConsumableEntitlements->size());
}

TEST(Journeys, TheStoreOpensFromTheMainMenuAndItsCategoriesTakeTaps) {
    JourneyDriver d("store-offline");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(OpenTheStore(d));
    // The store is drawn over the main menu that stays entered under it.
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryChests"));
    ASSERT_TRUE(GridShows(d, "the chests in the grid"));
    ASSERT_TRUE(d.Tap(kStore + "CloseButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
}

// Each currency of the shipped store table, and each currency pack it sells, finds its icon in the client's
// asset service.
TEST(Journeys, EveryCurrencyIconTheStoreTableNamesIsShipped) {
    JourneyDriver d("store-icons");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    ASSERT_NE(assets, nullptr);
    StoreData* store = assets->GetStoreData();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> keys;
    for (const auto& product : store->_catalogProductsDef)
        if (product.IsCurrencyOnly()) keys.push_back(product.m_iconAndInventoryKey);
    for (const auto& currency : store->_currenciesDef) keys.push_back(currency.m_iconKey);
    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys) {
        rt::LogCapture log;
        EXPECT_NE(assets->GetIcon(key), nullptr) << key;
        EXPECT_FALSE(log.HasFragment("Could not find icon named")) << key;
    }
}

// Offline, past the first chest, the store sells no catalog product: its daily deals hold the free chest,
// taken by a tap, tapped open on the chest-opening screen and its rewards swiped through.
TEST(Journeys, TheOfflineStoresFreeChestIsTakenAndOpened) {
    JourneyDriver d("store-free-chest");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(OpenTheStore(d));
    // The free chest's timer started with the first session; the player comes back once it has run out.
    ASSERT_NE(d.App().GetManualClock(), nullptr);
    d.App().GetManualClock()->Advance(GameConstants::FREE_CHEST_TIME * 3600.0 + 1);
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryDailyDeals"));
    ASSERT_TRUE(GridShows(d, "the daily deals in the grid"));
    const auto& tiles = StoreMenu::CurrentOpenedMenu()->GridTiles();
    ASSERT_TRUE(tiles.front().Get() && tiles.front()->IsFreeChest())
        << "the free chest leads the daily deals";
    auto& lobby = FakeMobileLobby::Instance();
    ASSERT_FALSE(lobby.IsFreeChestLocked());

    const int32_t softBefore = lobby.GetSoftCurrency();
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/OpenChest"));
    EXPECT_TRUE(lobby.IsFreeChestLocked()) << "the free chest is taken until its timer runs out";
    auto* options = GameOptionsManager::Instance();
    ASSERT_EQ(options->RewardsStacks.size(), 1u);
    EXPECT_FALSE(options->RewardsStacks.front().empty()) << "the chest holds rewards";

    ASSERT_TRUE(OpenTheChestOnScreen(d));
    const int32_t softWon = SoftCurrencyIn(options->RewardsStacks.front());
    ASSERT_GT(softWon, 0) << "the free chest always holds soft currency";
    EXPECT_EQ(lobby.GetSoftCurrency(), softBefore + softWon)
        << "the chest's soft currency reached the wallet once";
}

// A purchase's refusal or error is a notice of the status bar's: opened over the store, it is drawn above the
// store (a tap reaches its close button), leaves by that button, and the store answers taps again.
TEST(Journeys, APurchaseNoticeOverTheStoreIsSeenAndClosedByItsButton) {
    JourneyDriver d("store-notice");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(OpenTheStore(d));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the store open"));
    ASSERT_NE(InfoPopupPanel::Instance(), nullptr);
    InfoPopupPanel::Instance()->OpenPanel("Error", "Purchase attempt error:\nNot connected to the lobby",
                                          InfoPopupImage::None);
    ASSERT_TRUE(d.WaitForContext("Contexts/InfoPopup"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the notice open"));
    ASSERT_TRUE(d.Tap("StatusBar/InfoPopup/InfoPopupContent/CloseButton"))
        << "the notice lies under the store";
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the store again"));
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryDailyDeals"));
    EXPECT_TRUE(GridShows(d, "the daily deals in the grid"));
}

// Before the first-chest tutorial the offline store sells its own deals, paid from the offline balance: a
// chest priced in soft currency bought through the confirmation popup and opened; the wallet and the cards
// it gave are the player's, also after a restart.
TEST(Journeys, BeforeTheFirstChestASoftCurrencyChestIsBoughtOffline) {
    JourneyDriver d("store-soft-currency");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d, /*beforeTheRealStore=*/true));
    ASSERT_TRUE(OpenTheStore(d));
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryChests"));
    ASSERT_TRUE(GridShows(d, "the chests in the grid"));
    const auto& tiles = StoreMenu::CurrentOpenedMenu()->GridTiles();
    ASSERT_TRUE(tiles.front().Get());
    const CatalogProductDef deal = tiles.front()->StorePurchasableProduct()->GetProductDef();
    ASSERT_TRUE(deal.m_fakePurchase) << "before the real store, the chests category leads with its own deal";
    ASSERT_EQ(deal.m_fakeCurrencyId, static_cast<int32_t>(CurrencyType::SOFT_CURRENCY));
    EXPECT_EQ(d.ReadText(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton/Price"),
              StoreManager::GetPriceTagForCurrency(deal.m_fakePrice, deal.m_fakeCurrencyId));

    auto& lobby = FakeMobileLobby::Instance();
    ASSERT_GE(lobby.GetSoftCurrency(), deal.m_fakePrice) << "a new player can pay the deal";
    const int32_t softBefore = lobby.GetSoftCurrency();
    const auto cardsBefore = OwnedCards();
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PurchaseConfirmation"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the confirmation popup open"));
    ASSERT_TRUE(d.Tap("PurchaseConfirmation/PurchaseConfirmationContent/ConfirmButton"));
    ASSERT_TRUE(OpenTheChestOnScreen(d));
    auto* options = GameOptionsManager::Instance();
    ASSERT_EQ(options->RewardsStacks.size(), 1u);
    const int32_t softWon = SoftCurrencyIn(options->RewardsStacks.front());
    const int32_t soft = softBefore - deal.m_fakePrice + softWon;
    EXPECT_EQ(lobby.GetSoftCurrency(), soft) << "the deal paid once, the chest's soft currency added once";
    const auto cards = OwnedCards();
    EXPECT_NE(cards, cardsBefore) << "the chest gave cards";

    d.Note("restart");
    d.Stop();
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    EXPECT_EQ(FakeMobileLobby::Instance().GetSoftCurrency(), soft);
    EXPECT_EQ(OwnedCards(), cards);
}

// Online, signed in on the lobby peer: the starter bundle of the featured row paid from the gems wallet, and
// the founder pack bought through the device store, each fulfilled by the lobby; the wallets show what each
// cost and gave, the pack's entitlement is owned, and neither one-time product is sold again.
TEST(Journeys, OnlineAWalletPurchaseAndADeviceStorePurchaseAreFulfilledByTheLobby) {
    constexpr int32_t HARD = 2, SOFT = 3;
    JourneyDriver d("store-online");
    const nlohmann::json record = LobbyRecordOfAReturningPlayer(d);
    ASSERT_TRUE(record.contains("decks")) << "no returning player to keep on the lobby";
    nlohmann::json scenario;
    scenario["heartbeatIntervalMs"] = 200;
    scenario["answers"]["Register"] = {{{"message", "PlayerData"}, {"fields", record}}};
    scenario["purchases"] = {{"starter_bundle", {{"refreshWallets", {HARD, SOFT}}}},
                             {"founder_pack", {{"refreshWallets", {HARD}}}}};
    const std::string scenarioPath = (d.Folder() / "lobby.json").string();
    std::ofstream(scenarioPath) << scenario.dump();
    PeerProcess lobby("vantor-lobby-peer", scenarioPath);
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    PurchasingKit::Reset();
    PurchasingKit::Product founder;
    founder.id = "founder_pack";
    founder.localizedTitle = "Founder pack";
    founder.isoCurrencyCode = "EUR";
    founder.localizedPrice = 0.99;
    founder.localizedPriceString = "0,99 EUR";
    PurchasingKit::SetStoreProducts({founder});
    ASSERT_TRUE(SignInOnlineAtTheMainMenu(d, lobby));

    QuessaWallet* gems = KyTvkWalletController::Instance()->GetWallet(HARD);
    QuessaWallet* coins = KyTvkWalletController::Instance()->GetWallet(SOFT);
    ASSERT_TRUE(gems && coins);
    ASSERT_TRUE(
        d.WaitFor([&] { return gems->Balance() > 0 && coins->Balance() > 0; }, "the wallets' balances"));
    const int entitlementsBefore = OwnedEntitlements(d);
    ASSERT_GE(entitlementsBefore, 0);

    d.Note("the starter bundle from the featured row, paid from the gems wallet");
    ASSERT_TRUE(OpenTheStore(d));
    ASSERT_TRUE(d.WaitFor(
        [] {
            return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->FeaturedTiles().empty();
        },
        "the featured row"));
    auto* catalogs = KyTvkCatalogController::Instance();
    const std::shared_ptr<CatalogProduct> bundle = catalogs->FindProduct("starter_bundle");
    ASSERT_TRUE(bundle && !bundle->GetPrices().empty());
    ASSERT_EQ(bundle->GetPrices().front()->CurrencyType(), HARD);
    int32_t gemsAfter = gems->Balance() - static_cast<int32_t>(bundle->GetPrices().front()->Amount()) +
                        Granted(*bundle, "HARD_CURRENCY");
    const int32_t coinsAfter = coins->Balance() + Granted(*bundle, "SOFT_CURRENCY");
    ASSERT_TRUE(d.Tap(kStore + "Featured/FeaturedTemplate(Clone)/BuyButton"));
    ASSERT_TRUE(ConfirmThePurchase(d));
    ASSERT_TRUE(d.WaitFor([&] { return lobby.Received("FulfillStorePurchase") == 1; },
                          "the lobby asked to fulfil", 3000));
    ASSERT_TRUE(d.WaitForText(" bought!", 3000)) << "the purchase ends in its success popup";
    EXPECT_TRUE(d.WaitFor([&] { return gems->Balance() == gemsAfter && coins->Balance() == coinsAfter; },
                          "the wallets after the bundle", 3000))
        << "gems " << gems->Balance() << ", coins " << coins->Balance();
    EXPECT_TRUE(StoreManager::IsProductIgnored(bundle->LinkedGameId())) << "the one-time bundle is bought";
    EXPECT_EQ(OwnedEntitlements(d), entitlementsBefore + 1) << "the bundle's entitlement is the player's";
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));

    d.Note("the founder pack from the gems category, bought through the device store");
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryHardCurrency"));
    ASSERT_TRUE(GridShows(d, "the gem packs in the grid"));
    ASSERT_TRUE(catalogs->FirstPartyCatalog &&
                catalogs->FirstPartyCatalog->CatalogProducts.count("founder_pack"));
    const std::shared_ptr<CatalogProduct> pack =
        catalogs->FirstPartyCatalog->CatalogProducts.at("founder_pack");
    const auto& tiles = StoreMenu::CurrentOpenedMenu()->GridTiles();
    ASSERT_TRUE(tiles.front().Get());
    ASSERT_EQ(tiles.front()->StorePurchasableProduct()->GetProductDef().m_id, pack->LinkedGameId())
        << "the device store's pack leads the gem packs";
    EXPECT_EQ(d.ReadText(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton/Price"),
              founder.localizedPriceString);
    gemsAfter = gems->Balance() + Granted(*pack, "HARD_CURRENCY");
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(ConfirmThePurchase(d));
    ASSERT_TRUE(d.WaitFor([&] { return lobby.Received("FulfillStorePurchase") == 2; },
                          "the lobby asked to fulfil", 3000));
    ASSERT_TRUE(d.WaitForText(" bought!", 3000));
    EXPECT_EQ(PurchasingKit::Confirmed(), std::vector<std::string>{"founder_pack"})
        << "the store purchase is confirmed with the store once the platform approved it";
    EXPECT_TRUE(d.WaitFor([&] { return gems->Balance() == gemsAfter; }, "the gems the pack gave", 3000))
        << "gems " << gems->Balance();
    EXPECT_TRUE(StoreManager::IsProductIgnored(pack->LinkedGameId())) << "the pack is sold once";
    EXPECT_EQ(OwnedEntitlements(d), entitlementsBefore + 2) << "the pack's entitlement is the player's";
    PurchasingKit::Reset();
}

}  // namespace
