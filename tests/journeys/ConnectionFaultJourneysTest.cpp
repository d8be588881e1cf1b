// Journeys through connection faults over the scripted peers: the game server dropping in the middle of an
// offline player's match (the popup tells it, and the match is left for the campaign map, as online), or in
// the middle of the first-time tutorial's first match (no menu to go back to: the popup's button plays the
// match again); and an offline client, which has no lobby to reach, never dialling one.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "LogCapture.h"
#include "PeerJourneys.h"
#include "match/controller/GameController.h"
#include "session/connections/KyLobbyConnectionController.h"

namespace {

using namespace Journeys;
using ProjectVantor::Match::GameController;
using ProjectVantor::Session::KyLobbyConnectionController;

TEST(Journeys, TheGameServerDroppingMidMatchShowsE1002WithoutALobbyPopupOffline) {
    JourneyDriver d("server-drop");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    MatchScript script;
    script.predictions = -1;
    script.faults = R"([{"at": "prediction:40", "action": "drop"}])";
    const std::string scenario = WriteMatchScenario(d.Folder(), script);
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));

    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the match clock running", 3000));
    ASSERT_TRUE(d.WaitForText("E1002", 3000));
    EXPECT_EQ(d.ReadText("ConnectionErrorPopup/Panel/Title"), "Match interrupted");
    EXPECT_EQ(d.ReadText("ConnectionErrorPopup/Panel/Message"), "The connection to the match was lost.");
    // The broken stage is left for the campaign map, with the chapter screen below it.
    ASSERT_TRUE(d.WaitForContext("Contexts/PveMap"));
    ASSERT_TRUE(d.Tap("ConnectionErrorPopup/Panel/OkButton"));
    // The offline client has no lobby to lose: no lobby popup follows the match's.
    d.Frames(120);
    EXPECT_FALSE(SessionTest::Popup::IsPopupVisible());
    EXPECT_FALSE(d.WaitForText("E1001", 60)) << "the offline client was told its lobby is down";
}

TEST(Journeys, TheGameServerDroppingInTheFirstTutorialMatchIsAButtonThatPlaysItAgain) {
    JourneyDriver d("tutorial-server-drop");
    d.Start();
    // The new player's starting deck, before the match: the scenario is the deck's.
    MatchScript script;
    script.predictions = -1;
    script.faults = R"([{"at": "prediction:40", "action": "drop"}])";
    const std::string scenario = WriteMatchScenario(d.Folder(), script);
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("Connect") == 1; }, "the game server joined"));
    ASSERT_TRUE(d.WaitForText("E1002", 3000));
    EXPECT_EQ(d.CurrentContext(), "Contexts/Game") << "the tutorial's match was left for no menu";
    EXPECT_EQ(d.ReadText("ConnectionErrorPopup/Panel/OkButton/OkLabel"), "Retry");
    ASSERT_TRUE(d.Tap("ConnectionErrorPopup/Panel/OkButton")) << "no button: the player is told to restart";
    EXPECT_FALSE(SessionTest::Popup::IsPopupVisible());
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("Connect") == 2; }, "the match joined again", 3000));
    EXPECT_EQ(d.CurrentContext(), "Contexts/Game");
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the new match's clock running", 3000));
}

TEST(Journeys, AnOfflineClientNeverDialsALobbyNorTellsOfOne) {
    JourneyDriver d("offline-no-lobby");
    ASSERT_TRUE(MakeReturningPlayer(d));
    rt::LogCapture log;
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    d.Frames(300, 0.1f);
    // The controller is there, with the rest of the platform services, and made no attempt.
    ASSERT_TRUE(KyLobbyConnectionController::HasInstance());
    auto* lobby = KyLobbyConnectionController::Instance();
    EXPECT_EQ(lobby->LobbyConnectionId, -1);
    EXPECT_FALSE(lobby->IsConnectedToLobby());
    EXPECT_FALSE(log.HasFragment("Attempting Connection to:"));
    EXPECT_FALSE(SessionTest::Popup::IsPopupVisible());
    EXPECT_FALSE(d.WaitForText("E1001", 60)) << "the offline client was told its lobby is down";
}

}  // namespace
