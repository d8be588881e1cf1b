// The game-server connection controller against the scripted game server: the round-trip answers of test
// set-ups, a server that closes after the game over, sending on a closed link, and the watchdog's cheat.
#include "../SessionTestSupport.h"

#include <fstream>

#include "session/devtools/KyConnectionCheats.h"

namespace SessionTest {
namespace {

namespace GS = Kyr::Mobile::Messaging::ClientGameServer;

class GameServerLinkTest : public SessionFixture {
protected:
    // Connects and joins: the peer answers Ready with the start of the match and its predictions.
    KyGameServerConnectionController* Join(PeerProcess& peer) {
        auto* server = StartGameServerController();
        connected_ = server->RegisterForGameServerConnected([server] {
            server->SendMessageToGameServer(GS::MsgConnect{});
            server->SendMessageToGameServer(GS::MsgReady{});
        });
        server->Connect("127.0.0.1", peer.Port());
        return server;
    }
    rt::Subscription connected_;
};

TEST_F(GameServerLinkTest, RoundTripAnswersGoOnlyWithDiagnosticsOnTheTestBranchOrBypass) {
    PeerProcess peer("vantor-gameserver-peer", ScenarioPath("gameserver_match.json"));
    struct Case {
        bool diagnostics;
        TitleStorageUsageType usage;
        const char* branch;
        bool answers;
    };
    for (const Case& c : {Case{true, TitleStorageUsageType::BYPASS, "live", true},
                          Case{true, TitleStorageUsageType::EXCLUSIVE, "test", true},
                          Case{true, TitleStorageUsageType::FALLBACK, "live", false},
                          Case{false, TitleStorageUsageType::BYPASS, "test", false}}) {
        SCOPED_TRACE(std::string(c.branch) + " " + std::to_string(static_cast<int>(c.usage)) +
                     (c.diagnostics ? " diagnostics" : ""));
        TearDown();
        SetUp();
        config_->NetworkDiagnostics = c.diagnostics;
        config_->SetTitleStorageUsage(c.usage);
        config_->Branch = c.branch;
        const int before = peer.Received("NetworkRoundtripMeasurementResponse");
        int begins = 0;
        auto token = GS::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
            [&](const auto&) { ++begins; });
        auto* server = Join(peer);
        ASSERT_TRUE(Until([&] { return begins >= 3; }));
        Settle(20);
        const int answers = peer.Received("NetworkRoundtripMeasurementResponse") - before;
        EXPECT_EQ(answers > 0, c.answers) << answers << " answers";
        server->Disconnect();
        ASSERT_TRUE(Until([&] { return !server->IsConnectedToGameServer(); }));
    }
}

TEST_F(GameServerLinkTest, AServerClosingAfterTheGameOverShowsNothingAndLaterSendsFail) {
    const std::string scenario = (dir_ / "gameserver.json").string();
    std::ofstream(scenario) << R"({"predictions": 2, "predictionIntervalMs": 20,
        "disconnectAfterGameOverMs": 0, "objects": [{"index": 2, "configGUIDHash": 11}]})";
    PeerProcess peer("vantor-gameserver-peer", scenario);
    auto gameOver = GS::MessageHandlers::OnMsgGameOverEventMessageReceived().Subscribe(
        [this](const auto&) { match_.gameOver = true; });
    auto* server = Join(peer);
    int disconnections = 0;
    auto token = server->RegisterForGameServerDisconnected([&] { ++disconnections; });
    ASSERT_TRUE(Until([&] { return disconnections == 1; }));
    EXPECT_TRUE(match_.gameOver);
    Settle(10);
    EXPECT_FALSE(Popup::IsPopupVisible());

    rt::LogCapture log;
    int failures = 0;
    server->SendMessageToGameServer(GS::MsgPlayCard{}, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.HasFragment("Gameserver message sending failed: "));
}

TEST_F(GameServerLinkTest, TheWatchdogCheatClosesTheServerAsAMissedHeartbeat) {
    // A server gone silent: the client has read everything when it closes, so its leave message arrives.
    PeerProcess peer("vantor-gameserver-peer", ScenarioPath("gameserver_silent.json"));
    int begins = 0;
    auto token = GS::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
        [&](const auto&) { ++begins; });
    auto* server = Join(peer);
    ASSERT_TRUE(Until([&] { return begins >= 2; }));
    Settle(10);
    KyConnectionCheats::SimulateGameServerConnectionError();
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::ServerConnectionFailed); }));
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_SERVER_HEARTBEAT);
    ASSERT_TRUE(Until([&] { return peer.Received("Disconnect") == 1; }));
    EXPECT_FALSE(server->IsConnectedToGameServer());
}

// The server is busy streaming large predictions when the client closes and drops the link at once, as
// leaving a match or quitting does: the leave message must reach it anyway, whether the client leaves or
// its watchdog closes the link. (A reset of the link makes the server's next send fail, and it then closes
// without reading what it had not read yet.)
TEST_F(GameServerLinkTest, TheLeaveMessageReachesAServerThatIsStillStreaming) {
    const std::string scenario = (dir_ / "gameserver.json").string();
    {
        std::ofstream out(scenario);
        out << R"({"predictions": -1, "predictionIntervalMs": 0, "objects": [)";
        for (int index = 2; index < 1500; ++index)
            out << (index > 2 ? "," : "") << R"({"index": )" << index << R"(, "configGUIDHash": 11})";
        out << "]}";
    }
    PeerProcess peer("vantor-gameserver-peer", scenario);
    int begins = 0;
    auto token = GS::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
        [&](const auto&) { ++begins; });
    for (bool heartbeat : {false, true, false, true}) {
        SCOPED_TRACE(heartbeat ? "heartbeat" : "leave");
        const int before = peer.Received("Disconnect");
        begins = 0;
        auto* server = Join(peer);
        ASSERT_TRUE(Until([&] { return begins >= 5; }));
        if (heartbeat)
            KyConnectionCheats::SimulateGameServerConnectionError();
        else
            server->Disconnect();
        rt::Destroy(server->GetGameObject());
        Step();
        EXPECT_TRUE(Until([&] { return peer.Received("Disconnect") == before + 1; }, 500));
    }
}

}  // namespace
}  // namespace SessionTest
