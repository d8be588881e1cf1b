// The back key on the screens the main menu opens leads back to it, also when the history that led there
// was cleared on the way: after a match the arenas are shown afresh, and after the guide's panels the deck
// screen is asked for again.
#include <string>

#include "../ShippedMenusFixture.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using TopScreensBackKeyTest = ShippedMenusTest;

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

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
