// The first-time tutorial's quit question, asked while the guide's page waits for a tap: the question lies
// over the guide and takes the pointer, its Stay button and a tap beside it close it, and neither reaches the
// guide's page beneath, which still waits for its own tap.
#include <gtest/gtest.h>

#include <string>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "input/Input.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "progression/tutorial/ui/SpeechBubble.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "rendering/Screen.h"
#include "ui/RichText.h"
#include "ui/framework/menus/DOTweenMenu.h"

namespace Journeys {
namespace {

// Two tries at closing the question, one by its button and one by a tap outside it, run against
// the same waiting page. The last part proves that page could have taken a tap all along, so the
// earlier checks do not pass just because the guide was deaf.
TEST(TutorialQuitQuestion, LiesOverTheGuideAndLeavesItsPageWaiting) {
    JourneyDriver d("tutorial-quit-question");
    PeerProcess server(
        "vantor-gameserver-peer", "",
        {"--play", "--content", SessionTest::SourceDir() + "/assets/resources", "--match-seconds", "120"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    // The lobby is told the game server's port, so the server has to be up and its port known
    // before this process is started.
    PeerProcess lobby("vantor-lobby-peer", SessionTest::SourceDir() + "/tools/peers/play/lobby.json",
                      {"--game-server-port", std::to_string(server.Port())});
    ASSERT_GT(lobby.Port(), 0) << "the lobby peer did not start";
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    ASSERT_TRUE(d.WaitFor(LobbyConnected, "the lobby connected", 3000));
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    d.SetRealTimePerFrame(std::chrono::milliseconds(16));

    // True only while the dialog exists, is fully opened and holds back inputs. A missing, closing
    // or closed dialog counts as not waiting, which is how a tap that leaked through would show.
    auto pageWaits = [] {
        auto* dialog = TutorialDialog::Instance();
        return dialog && dialog->State() == MENU_STATE::Opened && dialog->DisableInputs();
    };
    ASSERT_TRUE(d.WaitFor(pageWaits, "the guide's welcome waiting for a tap", 60 * 15));
    const std::string popup = "Game/MatchCanvas/Exit tutorial popup/Exit tutorial popup content";
    const std::string stay = popup + "/Stay button";

    d.Note("the back key asks; Stay answers and the guide's page still waits");
    d.Back();
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(stay) != nullptr; }, "the quit question", 120));
    ASSERT_TRUE(d.WaitUntilUncovered(stay, 120)) << "the guide lies over the question";
    ASSERT_TRUE(d.Tap(stay));
    ASSERT_TRUE(d.WaitFor([&] { return !d.Find(stay); }, "the quit question closed", 120));
    // Some frames pass before the check, so that a page turned late by the same tap would still be
    // caught.
    d.Frames(30);
    EXPECT_TRUE(pageWaits()) << "the tap on Stay reached the guide";

    d.Note("asked again; a tap beside the question closes it, and not the guide's page");
    d.Back();
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(stay) != nullptr; }, "the quit question", 120));
    d.Frames(20);
    // Far to the left at half height: on a screen of 1000 by 2000 this is (50, 1000).
    const rt::Vector2 beside(rt::Screen::GetWidth() * 0.05f, rt::Screen::GetHeight() * 0.5f);
    rt::Input::InjectMousePosition(beside);
    d.Frames(1);
    // Press and release go in separate frames, so that the game gets a frame with the button down
    // before it comes up.
    rt::Input::InjectMouseButton(0, true);
    d.Frames(1);
    rt::Input::InjectMouseButton(0, false);
    ASSERT_TRUE(d.WaitFor([&] { return !d.Find(stay); }, "the quit question closed by a tap beside it", 120));
    d.Frames(30);
    EXPECT_TRUE(pageWaits()) << "the tap beside the question reached the guide";

    d.Note("with the question gone the guide's page takes its tap");
    auto pageText = [] {
        SpeechBubble* bubble = TutorialDialog::Instance()->CurrentSpeechBubble();
        return bubble && bubble->_text ? bubble->_text->GetText() : std::string();
    };
    // The text is taken before the tap because the next page may open in the same dialog and wait
    // again; pageWaits alone would then see no change.
    const std::string before = pageText();
    rt::Input::InjectMousePosition(beside);
    d.Frames(1);
    rt::Input::InjectMouseButton(0, true);
    d.Frames(1);
    rt::Input::InjectMouseButton(0, false);
    EXPECT_TRUE(
        d.WaitFor([&] { return !pageWaits() || pageText() != before; }, "the guide's next page", 240));
}

}  // namespace
}  // namespace Journeys
