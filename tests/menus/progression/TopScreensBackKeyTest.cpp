// The back key on the screens the main menu opens leads back to it, also when the history that led there
// was cleared on the way: after a match the arenas are shown afresh, and after the guide's panels the deck
// screen is asked for again.
#include <string>

#include "../ShippedMenusFixture.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/menus/DOTweenMenu.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using TopScreensBackKeyTest = ShippedMenusTest;

// A tutorial collection whose matches ahead of the menus end with level 3.
struct TutorialAheadOfTheMenus final : OfflineTutorialCollections {
    std::optional<int32_t> LastLevelBeforeMainMenu(int32_t) override { return 3; }
};

TEST_F(TopScreensBackKeyTest, BackFromTheDeckAndTheArenasReachesTheMainMenu) {
    struct Case {
        const char* entered;  // what the main menu's button asks for
        bool clearHistory;
    };
    const Case cases[] = {{"Contexts/Deck", false}, {"Contexts/Deck", true}, {"Contexts/Pvp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entered) + (c.clearHistory ? ", history cleared" : ""));
        Enter("Contexts/MainMenu");
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
        Enter(c.entered, 60);
        ASSERT_NE(contexts->CurrentContext(), "Contexts/MainMenu");
        if (c.clearHistory) {
            contexts->ClearContextHistory();
            Enter(c.entered, 60);
        }
        for (int press = 0; press < 3 && contexts->CurrentContext() != "Contexts/MainMenu"; ++press) {
            rt::Input::InjectKey(rt::KeyCode::Escape, true);
            Frames(1);
            rt::Input::InjectKey(rt::KeyCode::Escape, false);
            Frames(60);
        }
        EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    }
}

// During the first-time tutorial the back key asks whether to leave the tutorial, on the main menu's screens
// as in its matches; the popup answers and goes, and the screen under it stays.
TEST_F(TopScreensBackKeyTest, DuringTheFirstTimeTutorialTheBackKeyOpensTheExitTutorialPopup) {
    // Before the tutorial's last match ahead of the menus is won the player is in the tutorial's chapter.
    auto before = OfflineTutorialCollections::Register(std::make_unique<TutorialAheadOfTheMenus>());
    struct PutBack {
        std::unique_ptr<OfflineTutorialCollections>& before;
        ~PutBack() { OfflineTutorialCollections::Register(std::move(before)); }
    } putBack{before};
    Record().m_lastTutorialLevelBeforeMainMenuCompleted = false;
    ASSERT_LT(resources->GetCurrentChapter(), 0);
    for (const char* screen : {"Contexts/MainMenu", "Contexts/PvpChests"}) {
        SCOPED_TRACE(screen);
        Enter("Contexts/MainMenu");
        Enter(screen, 60);
        ASSERT_EQ(contexts->CurrentContext(), screen);
        ExitTutorialPopup* popup = ExitTutorialPopup::Instance();
        ASSERT_NE(popup, nullptr) << "the main menu has no exit-tutorial popup";
        ASSERT_NE(popup->Menu(), nullptr);
        rt::Input::InjectKey(rt::KeyCode::Escape, true);
        Frames(1);
        rt::Input::InjectKey(rt::KeyCode::Escape, false);
        Frames(30);
        EXPECT_EQ(popup->Menu()->State(), MENU_STATE::Opened);
        EXPECT_EQ(contexts->CurrentContext(), screen);
        popup->ClosePopup();
        Frames(30);
        EXPECT_EQ(popup->Menu()->State(), MENU_STATE::Closed);
        EXPECT_EQ(contexts->CurrentContext(), screen);
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
