// The store offline, by taps: opened from the main menu, its categories chosen, what the offline store sells
// taken, closed again.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "content/data/GameConstants.h"
#include "content/data/GameOptionsManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreMenu.h"

namespace {

using namespace Journeys;
using ProjectVantor::MobileLobby::FakeMobileLobby;

const std::string kStore = "StoreMenu/StoreMenuContent/";

bool GridShows(JourneyDriver& d, const std::string& what) {
    return d.WaitFor(
        [] { return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty(); },
        what);
}

TEST(Journeys, TheStoreOpensFromTheMainMenuAndItsCategoriesTakeTaps) {
    JourneyDriver d("store-offline");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/ShopButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
    // The store is drawn over the main menu that stays entered under it.
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryChests"));
    ASSERT_TRUE(GridShows(d, "the chests in the grid"));
    ASSERT_TRUE(d.Tap(kStore + "CloseButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
}

// Offline, past the first chest, the store sells no catalog product: its daily deals hold the free chest,
// taken by a tap, tapped open on the chest-opening screen and its rewards swiped through.
TEST(Journeys, TheOfflineStoresFreeChestIsTakenAndOpened) {
    JourneyDriver d("store-free-chest");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/ShopButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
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

    // Tapped open, its rewards swiped up through the carousel, and back to the store.
    const std::string chest = "OpenChest/OpenChestContent/";
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(chest + "Chest") != nullptr && !d.InTransition(); },
                          "the chest on screen"));
    ASSERT_TRUE(d.Tap(chest + "Chest"));
    for (int swipes = 0; swipes < 20 && d.CurrentContext() == "Contexts/OpenChest"; ++swipes) {
        d.Frames(60);
        if (d.Find(chest + "Caroussel") && !d.InTransition())
            d.Drag(chest + "Caroussel", rt::Vector2{960, 1060});
    }
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
    int32_t softWon = 0;
    for (const auto& reward : options->RewardsStacks.front())
        if (reward.m_rewardId == "SOFT_CURRENCY") softWon += reward.m_quantity;
    ASSERT_GT(softWon, 0) << "the free chest always holds soft currency";
    EXPECT_EQ(lobby.GetSoftCurrency(), softBefore + softWon)
        << "the chest's soft currency reached the wallet once";
}

}  // namespace
