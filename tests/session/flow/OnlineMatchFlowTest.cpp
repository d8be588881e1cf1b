// The client against the scripted lobby and game server over loopback: a whole online match, the watchdog,
// a refused client, a silent lobby, the lobby's disconnect reasons and the injected faults.
#include "../SessionTestSupport.h"

#include <fstream>

#include "net/simulation/SimulationEvents.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/PlayerLoadout.h"

namespace SessionTest {
namespace {

namespace Vantor = Kyr::Mobile::Messaging::ClientVantorLobby;
using CobbalEngine::Core::INetworkingManager;
using CobbalEngine::Core::ServicesManager;

// Looks through every batch for the event by its type, since neither the batch nor the place
// within it is fixed. Empty batches simply yield nothing.
bool HasGameOver(const std::vector<Events>& batches) {
    for (auto& b : batches)
        for (auto& e : b)
            if (dynamic_cast<const ProjectVantor::Messages::GameOverEvent*>(e.get())) return true;
    return false;
}

// The same search, but the event also has to carry the wanted card. Another card played, by either
// side, must not satisfy the wait.
bool HasCardPlayed(const std::vector<Events>& batches, int32_t card) {
    for (auto& b : batches)
        for (auto& e : b)
            if (auto* p = dynamic_cast<const ProjectVantor::Messages::CardPlayedEvent*>(e.get());
                p && p->CardGUIDHash() == card)
                return true;
    return false;
}

class OnlineMatchFlowTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auth_ = std::make_unique<RecordingAuth>();
        // The link keeps the bare address, so auth_ has to outlive whatever uses the link.
        // TearDown therefore resets it last.
        LobbyAuthenticationLink::SetCurrent(auth_.get());
        // The deck reader is a replaceable global function. A fixed deck lets tests name cards by
        // position: index 1 is card 102.
        PlayerLoadout::CurrentDeckReader() = [] {
            return PlayerLoadout{11, {101, 102, 103, 104, 105, 106, 107, 108}};
        };
    }
    void TearDown() override {
        // Put back first, so that no later test reads the fixed deck.
        PlayerLoadout::CurrentDeckReader() = ReadCurrentDeck;
        SessionFixture::TearDown();
        auth_.reset();
    }

    // Lobby connected and signed in, then the production session registered: matchmaking starts.
    GameLiftNetworkingManager* StartMatch(PeerProcess& lobbyPeer) {
        lobby_ = StartLobby(lobbyPeer.Port());
        server_ = StartGameServerController();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. After a failure here the function carries on.
        EXPECT_TRUE(Until([&] { return auth_->authenticated; }));
        auto* session = rt::CreateInstance<GameLiftNetworkingManager>();
        // Has to be set before the session is registered, since that starts matchmaking at once.
        session->_pvpContextTag = "Contexts/MainMenu";
        ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
        return session;
    }
    // True once the match has been initialized and the first batch of predictions has arrived.
    // Initialization alone would be too early to count as playing.
    bool Playing() const { return match_.initialized > 0 && !match_.predictions.empty(); }

    std::unique_ptr<RecordingAuth> auth_;
    // Bare pointers to components that their game objects own. Each start call renews them; after
    // TearDown they must not be used until then.
    KyLobbyConnectionController* lobby_ = nullptr;
    KyGameServerConnectionController* server_ = nullptr;
};

TEST_F(OnlineMatchFlowTest, AWholeMatchFromMatchmakingToTheLobbysResult) {
    // The game server starts before the lobby, because the lobby is given its port on the command
    // line and sends the client there.
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_match.json"));
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_match.json"),
                          {"--game-server-port", std::to_string(gameServer.Port())});
    ASSERT_GT(gameServer.Port(), 0);
    ASSERT_GT(lobbyPeer.Port(), 0);
    int results = 0;
    // Adds 1 only for a result that is a win with 31 trophies, so a wrong result leaves the wait
    // below unfinished instead of being counted.
    auto resultToken = Vantor::MessageHandlers::OnMsgMatchResultReceived().Subscribe(
        [&](const Vantor::MsgMatchResult& r) { results += r.winner && r.trophyCount == 31; });
    // Opened before the session starts, so that the log checks at the end cover the joining too.
    rt::LogCapture log;

    auto* session = StartMatch(lobbyPeer);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    // The peers are separate processes and their records may lag behind the client. Waiting for
    // the lines first makes the exact counts below dependable.
    ASSERT_TRUE(lobbyPeer.WaitReceived("FindMatch") && gameServer.WaitReceived("Ready"));
    EXPECT_EQ(lobbyPeer.Received("FindMatch"), 1);
    EXPECT_EQ(gameServer.Received("Connect"), 1);
    EXPECT_EQ(gameServer.Received("Ready"), 1);
    // The server's level and chapter are built, not the options'.
    ASSERT_EQ(match_.built.size(), 1u);
    EXPECT_EQ(match_.built[0], (std::pair<int32_t, int32_t>{0, 3}));
    EXPECT_EQ(session->PlayerId(), "player-7f3a9c21d4");
    // The start-up batch (power, mana, hand) and the three lone intro stamps; the heroes live in predictions.
    ASSERT_GE(match_.instants.size(), 4u);
    EXPECT_EQ(match_.instants[0].size(), 3u);
    EXPECT_FALSE(log.Has("Message received outside of batch!"));

    // Index 1 of the hand is card 102 of the fixed deck. The event comes back from the server,
    // which is why the next line waits for it.
    session->PlayCard(1, {4.0f, 1.5f});
    ASSERT_TRUE(Until([&] { return HasCardPlayed(match_.instants, 102); }));
    ASSERT_TRUE(Until([&] { return HasGameOver(match_.predictions); }));

    // Game over: the HUD replaces the session, which leaves the server once.
    match_.gameOver = true;
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
    ASSERT_TRUE(Until([&] { return gameServer.Received("Disconnect") >= 1 && results == 1; }));
    // The wait above accepts one or more Disconnect messages. The extra frames give a second one
    // time to arrive before the exact count is checked.
    Settle();
    EXPECT_EQ(gameServer.Received("Disconnect"), 1);
    EXPECT_FALSE(Popup::IsPopupVisible());
    EXPECT_TRUE(lobby_->IsConnectedToLobby());
    // Join credentials never reach the log in clear.
    EXPECT_TRUE(log.HasFragment("Session ID: "));
    // The full session and player ids must be missing from the log. The last four characters of
    // the session id may appear: gsess-51b8e2aa907c is logged as ending in 907c.
    EXPECT_FALSE(log.HasFragment("gsess-51b8e2aa907c"));
    EXPECT_FALSE(log.HasFragment("player-7f3a9c21d4"));
    EXPECT_TRUE(log.HasFragment("907c Player ID: "));
}

TEST_F(OnlineMatchFlowTest, TenSecondsWithoutEventsCloseTheServerAndShowE1002) {
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_silent.json"));
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_match.json"),
                          {"--game-server-port", std::to_string(gameServer.Port())});
    StartMatch(lobbyPeer);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    // Lets the remaining start-up traffic arrive first, so that the silence is measured from the
    // last event.
    Settle(20);
    // Nine and a half seconds of fixed steps: not yet.
    for (int i = 0; i < 38; ++i) Step(0.25f);
    EXPECT_FALSE(Popup::IsPopupVisible());
    // Four more quarter seconds bring the total to 42 x 0.25 = 10.5 s, past the ten-second limit.
    for (int i = 0; i < 4; ++i) Step(0.25f);
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::ServerConnectionFailed); }));
    EXPECT_EQ(popup_->Shown().code, "E1002");
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_SERVER_HEARTBEAT);
    EXPECT_TRUE(popup_->Shown().buttonShown);
    // The client closes the link itself here, so it still tells the server, and does so once.
    ASSERT_TRUE(Until([&] { return gameServer.Received("Disconnect") == 1; }));
}

TEST_F(OnlineMatchFlowTest, ARefusedClientShowsTheRefusalAndLeavesTheGameContext) {
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_refuse.json"));
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_match.json"),
                          {"--game-server-port", std::to_string(gameServer.Port())});
    StartMatch(lobbyPeer);
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::ServerConnectionFailed); }));
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_SERVER_CLIENT_REFUSED);
    EXPECT_EQ(popup_->Shown().code, "E1002");
    // The production session left: the null session serves now.
    EXPECT_EQ(dynamic_cast<GameLiftNetworkingManager*>(ServicesManager::Get<INetworkingManager>()), nullptr);
    // The refusal comes before the match is set up, so nothing had to be taken down again.
    EXPECT_EQ(match_.initialized, 0);
}

TEST_F(OnlineMatchFlowTest, InjectedServerFaultsEndInTheirPopupOrPlayOn) {
    struct Case {
        const char* scenario;
        // Decides which of the two endings below is checked.
        std::optional<Reason> popupReason;  // none: the match plays on to its game over
    };
    // A dropped link and an oversized message both count as a lost connection, while an announced
    // disconnect has its own message. Garbage and a stall are to be survived.
    for (const Case& c : {Case{"gameserver_fault_drop.json", Reason::LostConnection},
                          Case{"gameserver_fault_oversized.json", Reason::LostConnection},
                          Case{"gameserver_fault_disconnect.json", Reason::RemoteIntended},
                          Case{"gameserver_fault_garbage.json", std::nullopt},
                          Case{"gameserver_fault_stall.json", std::nullopt}}) {
        SCOPED_TRACE(c.scenario);
        TearDown();
        SetUp();
        PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath(c.scenario));
        PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_match.json"),
                              {"--game-server-port", std::to_string(gameServer.Port())});
        StartMatch(lobbyPeer);
        // Every scenario first gets the match going; its fault strikes during play and not while
        // joining.
        ASSERT_TRUE(Until([&] { return Playing(); }));
        if (c.popupReason) {
            ASSERT_TRUE(Until([&] { return PopupShows(PopupError::ServerConnectionFailed); }));
            // Covers just the two reasons used in the table. A row with another reason needs its
            // own message key here.
            const char* key = *c.popupReason == Reason::LostConnection ? Popup::ERROR_SERVER_LOST_CONNECTION
                                                                       : Popup::ERROR_SERVER_REMOTE_INTENDED;
            EXPECT_EQ(popup_->Shown().mainMessage, key);
        } else {
            // Reaching the game over proves that the events after the fault were still read. A
            // missing popup would not show that by itself.
            ASSERT_TRUE(Until([&] { return HasGameOver(match_.predictions); }));
            EXPECT_FALSE(Popup::IsPopupVisible());
        }
    }
}

TEST_F(OnlineMatchFlowTest, ALobbySilentForSixtySecondsIsClosedShownAndReconnected) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    lobby_ = StartLobby(lobbyPeer.Port());
    ASSERT_TRUE(Until([&] { return auth_->authenticated; }));
    EXPECT_EQ(auth_->registrations, 1);
    // Sixty seconds of silence keep the connection.
    double since = rt::Time::GetRealtimeSinceStartup() - lobby_->LastHeartbeatTime;
    Step(static_cast<float>(60.0 - since - 0.01));
    EXPECT_FALSE(Popup::IsPopupVisible());
    EXPECT_TRUE(lobby_->IsConnectedToLobby());
    // Two more seconds take the silence to about 62 s, clearly over the limit.
    Step(2.0f);
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::LobbyConnectionFailed); }));
    EXPECT_EQ(popup_->Shown().code, "E1001");
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_HEARTBEAT);
    EXPECT_EQ(popup_->Shown().bottomLine, Popup::ERROR_RECONNECTING);
    // The popup reconnects; signing in again hides it.
    ASSERT_TRUE(Until([&] { return auth_->registrations == 2 && !Popup::IsPopupVisible(); }));
    EXPECT_TRUE(lobby_->IsConnectedToLobby());
}

TEST_F(OnlineMatchFlowTest, EachLobbyDisconnectReasonHasItsPopup) {
    struct Case {
        // Sent by the peer under its enumeration name.
        Reason reason;
        const char* message;  // null: no popup
        // Kick, a second login and a failed validation would only repeat themselves, so they end
        // in the restart line. A lost link or a missed heartbeat is worth another try.
        bool reconnects;
    };
    for (const Case& c : {Case{Reason::Logout, nullptr, false}, Case{Reason::Intended, nullptr, false},
                          Case{Reason::Kick, Popup::ERROR_LOBBY_KICK, false},
                          Case{Reason::AlreadyLoggedIn, Popup::ERROR_LOBBY_ALREADY_LOGGED_IN, false},
                          Case{Reason::OrbitValidationFail, Popup::ERROR_LOBBY_ORBIT_FAILED, false},
                          Case{Reason::LostConnection, Popup::ERROR_LOBBY_LOST_CONNECTION, true},
                          Case{Reason::Heartbeat, Popup::ERROR_LOBBY_HEARTBEAT, true}}) {
        std::string name(Kyr::Mobile::Core::EnumName(c.reason));
        SCOPED_TRACE(name);
        // Starts each reason with no popup and no lobby left over from the one before.
        TearDown();
        SetUp();
        std::string scenario = (dir_ / "lobby.json").string();
        // The name is spliced into the scenario, which for Kick ends in "reason": "Kick"}]}. The
        // stream is a temporary that closes at the end of the statement, so the file is complete
        // before the peer reads it.
        std::ofstream(scenario) << R"({"answers": {"Register": [{"message": "PlayerData"}]},
            "faults": [{"at": "Register", "action": "disconnect", "reason": ")"
                                << name << R"("}]})";
        PeerProcess lobbyPeer("vantor-lobby-peer", scenario);
        int disconnected = 0;
        // Subscribed before the lobby starts, so that no disconnection is missed. The token must
        // stay in scope for the rest of the pass.
        auto token = KyLobbyConnectionController::RegisterForLobbyDisconnected([&] { ++disconnected; });
        lobby_ = StartLobby(lobbyPeer.Port());
        // Events that stay once they happened: the peer's line, and the client's handling of the loss (a
        // reason with a popup raises the disconnection, and the popup may reconnect at once; one without leaves
        // the lobby disconnected), rather than a moment when the line and a not yet reconnected lobby are seen
        // together.
        ASSERT_TRUE(Until([&] {
            return lobbyPeer.Received("Register") >= 1 &&
                   (c.message ? disconnected == 1 : !lobby_->IsConnectedToLobby());
        }));
        // Logout and Intended are wanted endings: the link goes down, but neither the popup nor
        // the disconnection event may follow. The settling frames give a late one the chance to
        // appear.
        if (!c.message) {
            Settle(10);
            EXPECT_FALSE(Popup::IsPopupVisible());
            EXPECT_EQ(disconnected, 0);
            continue;
        }
        if (c.reconnects) {
            // The popup reconnects at once and goes once signed in again; what it showed stays readable.
            ASSERT_TRUE(
                Until([&] { return lobbyPeer.Received("Register") == 2 && !Popup::IsPopupVisible(); }));
            EXPECT_TRUE(lobby_->IsConnectedToLobby());
        } else {
            Settle(10);
            ASSERT_TRUE(PopupShows(PopupError::LobbyConnectionFailed));
            // A single Register shows that the popup stayed up without trying the lobby again.
            EXPECT_EQ(lobbyPeer.Received("Register"), 1);
        }
        EXPECT_EQ(popup_->Shown().mainMessage, c.message);
        EXPECT_EQ(popup_->Shown().code, "E1001");
        EXPECT_EQ(popup_->Shown().bottomLine,
                  c.reconnects ? Popup::ERROR_RECONNECTING : Popup::ERROR_RESTART_GAME);
        // Still one after a reconnection: the scripted fault strikes the first Register, and the
        // second sign-in holds.
        EXPECT_EQ(disconnected, 1);
    }
}

TEST_F(OnlineMatchFlowTest, InjectedLobbyFaultsEndInTheLobbyPopupOrLeaveTheLinkUp) {
    struct Case {
        const char* action;
        bool lost;  // the link breaks: popup, reconnection, a second sign-in
    };
    // Unreadable data and a pause leave the link usable. An oversized message, a drop and a
    // refusal end it.
    for (const Case& c : {Case{"garbage", false}, Case{"stall", false}, Case{"oversized", true},
                          Case{"drop", true}, Case{"refuse", true}}) {
        SCOPED_TRACE(c.action);
        TearDown();
        SetUp();
        std::string scenario = (dir_ / "lobby.json").string();
        // A refused client never gets as far as Register, so that fault has to strike on
        // connecting; the others wait for the sign-in.
        const char* at = std::string(c.action) == "refuse" ? "connect" : "Register";
        std::ofstream(scenario)
            << R"({"heartbeatIntervalMs": 20, "answers": {"Register": [{"message": "PlayerData"}]},
            "faults": [{"at": ")"
            << at << R"(", "action": ")" << c.action << R"(", "ms": 200}]})";
        PeerProcess lobbyPeer("vantor-lobby-peer", scenario);
        rt::LogCapture log;
        lobby_ = StartLobby(lobbyPeer.Port());
        if (c.lost) {
            // Waits for the log line and not for the popup, because the reconnection can hide the
            // popup again before a frame looks at it.
            ASSERT_TRUE(Until([&] {
                return log.HasFragment("[ConnectionErrorPopup] ConnectionError: LobbyConnectionFailed");
            }));
            ASSERT_TRUE(Until([&] { return auth_->authenticated && !Popup::IsPopupVisible(); }));
            // The popup is hidden by now, but its last contents can still be read.
            EXPECT_EQ(popup_->Shown().bottomLine, Popup::ERROR_RECONNECTING);
        } else {
            // Heartbeats run every 20 ms. Three of them reaching the peer show that the link still
            // carries traffic, whereas a missing popup could also mean that nothing had happened
            // yet.
            ASSERT_TRUE(Until([&] { return lobbyPeer.Received("Heartbeat") >= 3; }));
            EXPECT_FALSE(Popup::IsPopupVisible());
        }
        EXPECT_TRUE(lobby_->IsConnectedToLobby());
    }
}

TEST_F(OnlineMatchFlowTest, ALobbyThatDropsDuringMatchmakingShowsTheLobbyPopup) {
    std::string scenario = (dir_ / "lobby.json").string();
    // The fault waits for FindMatch, so the sign-in succeeds and the link breaks with the match
    // request pending.
    std::ofstream(scenario) << R"({"answers": {"Register": [{"message": "PlayerData"}]},
        "faults": [{"at": "FindMatch", "action": "drop"}]})";
    PeerProcess lobbyPeer("vantor-lobby-peer", scenario);
    StartMatch(lobbyPeer);
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::LobbyConnectionFailed); }));
    // The loss is reported as a lobby error although a match was being sought; MatchNotFound must
    // not take its place.
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_LOST_CONNECTION);
    // By the time the popup shows, the production session has already been replaced, so no request
    // is left waiting for an answer.
    EXPECT_EQ(dynamic_cast<GameLiftNetworkingManager*>(ServicesManager::Get<INetworkingManager>()), nullptr);
}

}  // namespace
}  // namespace SessionTest
