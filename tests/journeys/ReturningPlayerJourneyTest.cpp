// A returning player: straight from the boot screen to the main menu, and around its screens by taps.
#include <gtest/gtest.h>

#include "JourneySteps.h"

namespace {

using namespace Journeys;

TEST(Journeys, ReturningPlayerBootsToTheMainMenuAndWalksItsScreens) {
    JourneyDriver d("returning");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    EXPECT_EQ(d.Find("BootCanvas/EulaPanel"), nullptr);

    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/SettingsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Settings"));
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));

    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/DeckButton"));
    ASSERT_TRUE(
        d.WaitFor([&] { return d.CurrentContext() == "Contexts/DeckCollection" && !d.InTransition(); },
                  "the deck screen's collection tab"));
    // The deck screen forwards to its collection tab: back from it leaves the screen, as its Back button does.
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    // Back on the main menu asks whether to quit.
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/ExitPopup"));
}

}  // namespace
