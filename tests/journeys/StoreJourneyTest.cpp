// The store offline, by taps: opened from the main menu, a category chosen, closed again.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "menus/progression/store/StoreMenu.h"

namespace {

using namespace Journeys;

TEST(Journeys, TheStoreOpensFromTheMainMenuAndItsCategoriesTakeTaps) {
    JourneyDriver d("store-offline");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/ShopButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
    // The store is drawn over the main menu that stays entered under it.
    ASSERT_TRUE(d.Tap("StoreMenu/StoreMenuContent/Categories/CategoryChests"));
    ASSERT_TRUE(d.WaitFor(
        [] { return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty(); },
        "the chests in the grid"));
    ASSERT_TRUE(d.Tap("StoreMenu/StoreMenuContent/CloseButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
}

}  // namespace
