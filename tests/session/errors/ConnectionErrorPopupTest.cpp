// The connection popup's rules without any connection: what replaces what, the buttons and bottom lines,
// the tutorial, the network watch and the owed game-server popup.
#include "../SessionTestSupport.h"

#include "LogCapture.h"
#include "Reflection.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/tasks/NetworkReachability.h"
#include "session/errors/TutorialMatchReplay.h"

namespace SessionTest {
namespace {

using CobbalEngine::Core::ServicesManager;
using CobbalEngine::Tasks::NetworkReachability;

// Reports the tutorial as loaded and none of its types as completed. The popup takes the two
// answers together as being in the first-time tutorial.
class InFtueTutorial : public CobbalEngine::Core::NullTutorialManager {
public:
    bool HasTutorialBeenLoaded() override { return true; }
    bool HasCompletedTutorialOfType(TutorialType) override { return false; }
};

class ConnectionErrorPopupTest : public SessionFixture {
protected:
    void TearDown() override {
        // Reachability is global. Left at false, it would bring up the no-internet popup in the
        // next test, which would hold back the errors that test wants to see.
        NetworkReachability::SetReachable(true);
        SessionFixture::TearDown();
    }
};

TEST_F(ConnectionErrorPopupTest, EachErrorShowsItsCodeAndEitherTheButtonOrTheBottomLine) {
    struct Case {
        PopupError error;
        // Empty where no connection was closed, as for a match that was not found.
        std::optional<Reason> reason;
        const char* title;
        const char* message;
        const char* code;
        // Stands for two checks: the bottom line is expected exactly when the button is not.
        bool button;
    };
    // The server and match errors can be dismissed, so they have the OK button. The platform,
    // lobby and internet errors leave nothing to confirm and show a bottom line instead.
    for (const Case& c : {Case{PopupError::OrbitConnectionFailed, Reason::Logout, Popup::ERROR_ORBIT_TITLE,
                               Popup::ERROR_ORBIT_MAIN, "E1000", false},
                          Case{PopupError::LobbyConnectionFailed, Reason::Kick, Popup::ERROR_LOBBY_TITLE,
                               Popup::ERROR_LOBBY_KICK, "E1001", false},
                          Case{PopupError::ServerConnectionFailed, Reason::ConnectionFailed,
                               Popup::ERROR_SERVER_TITLE, Popup::ERROR_SERVER_FAILED, "E1002", true},
                          Case{PopupError::MatchNotFound, std::nullopt, Popup::ERROR_MATCH_TITLE,
                               Popup::ERROR_MATCH_MAIN, "E1003", true},
                          Case{PopupError::NoInternet, Reason::LostConnection, Popup::ERROR_NO_INTERNET_TITLE,
                               Popup::ERROR_NO_INTERNET_MAIN, "", false}}) {
        SCOPED_TRACE(Popup::ErrorName(c.error));
        // Each row needs a new popup. The platform failure comes first and nothing replaces it, so
        // without a fresh fixture none of the later rows would ever show.
        TearDown();
        SetUp();
        Popup::Show(c.error, c.reason);
        ASSERT_TRUE(PopupShows(c.error));
        const auto& shown = popup_->Shown();
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.mainMessage, c.message);
        EXPECT_EQ(shown.code, c.code);
        EXPECT_EQ(shown.buttonShown, c.button);
        EXPECT_EQ(shown.bottomLineShown, !c.button);
        if (c.button) {
            EXPECT_EQ(shown.buttonText, Popup::MENU_OK);
        }
    }
}

// A disconnect reason from outside the enumeration (a newer server) is named as unknown, in the log line and
// on the popup, instead of leaving the message empty.
TEST_F(ConnectionErrorPopupTest, AReasonOutsideTheEnumerationIsNamedAsUnknown) {
    for (PopupError error : {PopupError::LobbyConnectionFailed, PopupError::ServerConnectionFailed}) {
        SCOPED_TRACE(Popup::ErrorName(error));
        TearDown();
        SetUp();
        rt::LogCapture log;
        // The cast makes a value that has no name in the enumeration. Show has to give it both a
        // message and a log text, with the number kept in the log.
        Popup::Show(error, static_cast<Reason>(42));
        ASSERT_TRUE(PopupShows(error));
        EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_UNKNOWN_REASON);
        EXPECT_TRUE(log.HasFragment("DisconnectReason: Unknown (42)"));
    }
}

TEST_F(ConnectionErrorPopupTest, APlatformFailureReplacesAnyPopupAndNothingReplacesIt) {
    Popup::Show(PopupError::ServerConnectionFailed, Reason::LostConnection);
    // Shown straight over the server popup, with no Hide or Step between: the replacement happens
    // inside Show.
    Popup::Show(PopupError::OrbitConnectionFailed, Reason::Logout);
    ASSERT_TRUE(PopupShows(PopupError::OrbitConnectionFailed));
    // The platform failure is also tried against itself; with a different reason it still leaves
    // the same popup up.
    for (PopupError later : {PopupError::LobbyConnectionFailed, PopupError::ServerConnectionFailed,
                             PopupError::MatchNotFound, PopupError::OrbitConnectionFailed}) {
        Popup::Show(later, Reason::Heartbeat);
        EXPECT_TRUE(PopupShows(PopupError::OrbitConnectionFailed));
    }
}

TEST_F(ConnectionErrorPopupTest, NoInternetHoldsBackConnectionErrorsAndComesBackAsTheLobbyPopup) {
    NetworkReachability::SetReachable(false);
    // The network is looked at in intervals, and 1.1 s is enough to get past the next look. The
    // same step is used for the way back.
    Step(1.1f);
    ASSERT_TRUE(PopupShows(PopupError::NoInternet));
    for (PopupError later :
         {PopupError::LobbyConnectionFailed, PopupError::ServerConnectionFailed, PopupError::MatchNotFound}) {
        // These errors are dropped from view while the device is offline. No attempt to reach a
        // lobby or a server could succeed before the network is back.
        Popup::Show(later, Reason::LostConnection);
        EXPECT_TRUE(PopupShows(PopupError::NoInternet));
    }
    NetworkReachability::SetReachable(true);
    Step(1.1f);
    // Back online with the lobby down: the lobby popup, reconnecting.
    ASSERT_TRUE(PopupShows(PopupError::LobbyConnectionFailed));
    // Nothing passed a reason for this popup, so it carries the heartbeat message, the same one
    // that OK on a server popup leads to.
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_HEARTBEAT);
    EXPECT_EQ(popup_->Shown().bottomLine, Popup::ERROR_RECONNECTING);
}

TEST_F(ConnectionErrorPopupTest, TheNetworkIsNotWatchedDuringAMatch) {
    Popup::SetIsInMatch(true);
    NetworkReachability::SetReachable(false);
    // Longer than the 1.1 s that brings up the popup outside a match, so its absence is due to the
    // match and not to the interval.
    Step(1.5f);
    EXPECT_FALSE(Popup::IsPopupVisible());
    Popup::SetIsInMatch(false);
    // One plain frame is enough after the match: the missing network is noticed at once, without
    // waiting out another interval.
    Step();
    EXPECT_TRUE(PopupShows(PopupError::NoInternet));
}

TEST_F(ConnectionErrorPopupTest, OkOnAServerPopupWithTheLobbyDownBringsUpTheLobbyPopup) {
    // This test starts no lobby, so the lobby counts as down.
    Popup::Show(PopupError::ServerConnectionFailed, Reason::Heartbeat);
    // The click closes the server popup and shows the lobby popup within the same call, which is
    // why no Step follows.
    popup_->OnButtonClicked();
    ASSERT_TRUE(PopupShows(PopupError::LobbyConnectionFailed));
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_HEARTBEAT);
}

// A player service that plays without a lobby (the offline record).
class WithoutLobby : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(WithoutLobby, CobbalEngine::Core::NullPlayerResourcesManager, "Tests.Session.WithoutLobby")
public:
    // The popup asks this when it closes. With false, a missing lobby connection is no error, so
    // no lobby popup follows.
    bool ShouldConnectToLobby() override { return false; }
    template <class V>
    void Reflect(V& v) {
        // Passes on to the base, so that its reflected fields are kept.
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(WithoutLobby)

// The first-time tutorial has no menu to go back to: a broken match is played again from the button (where a
// replay is possible; otherwise the restart line stays), and a lost lobby reconnects as elsewhere.
struct CountedReplay final : ProjectVantor::Session::TutorialMatchReplay {
    // Tests flip this while the replay is registered; the popup asks for it each time it shows.
    bool possible = true;
    int replays = 0;
    bool CanReplay() override { return possible; }
    void Replay() override { ++replays; }
};

TEST_F(ConnectionErrorPopupTest, InTheFirstTimeTutorialABrokenMatchIsPlayedAgainAndTheLobbyReconnects) {
    using ProjectVantor::Session::TutorialMatchReplay;
    // Register takes ownership, and the bare pointer is kept to read the counter. It stays valid
    // until the earlier replay is registered again at the end of the test.
    auto* replay = new CountedReplay;
    // Register returns the replay that was in place before, which has to be put back because the
    // registration is global.
    auto before = TutorialMatchReplay::Register(std::unique_ptr<TutorialMatchReplay>(replay));
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ITutorialManager>(
        rt::CreateInstance<InFtueTutorial>());
    // No lobby to lose: a hidden popup owes none.
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(
        rt::CreateInstance<WithoutLobby>());
    for (PopupError broken : {PopupError::MatchNotFound, PopupError::ServerConnectionFailed}) {
        SCOPED_TRACE(Popup::ErrorName(broken));
        Popup::Show(broken, Reason::Heartbeat);
        ASSERT_TRUE(PopupShows(broken));
        EXPECT_TRUE(popup_->Shown().buttonShown);
        EXPECT_FALSE(popup_->Shown().bottomLineShown);
        EXPECT_EQ(popup_->Shown().buttonText, Popup::MENU_RETRY);
        // Read before the click, so that each pass checks one more replay whatever the earlier
        // passes added.
        const int replays = replay->replays;
        popup_->OnButtonClicked();
        EXPECT_EQ(replay->replays, replays + 1) << "the button does not play the match again";
        // Hide can start a replay as well, as the in-match lobby case below shows. After the
        // button has already done so, it must not add a second one.
        popup_->Hide();
        EXPECT_EQ(replay->replays, replays + 1) << "played again twice";
    }

    // The replay stays registered and merely refuses, so the popup must offer no button and fall
    // back to the restart line.
    replay->possible = false;
    Popup::Show(PopupError::MatchNotFound);
    ASSERT_TRUE(PopupShows(PopupError::MatchNotFound));
    EXPECT_FALSE(popup_->Shown().buttonShown) << "a button that leads nowhere";
    EXPECT_EQ(popup_->Shown().bottomLine, Popup::ERROR_RESTART_GAME);
    popup_->Hide();

    // The lobby lost: it reconnects; in the menus nothing is replayed, in the match (whose playback the
    // popup stopped) the match is played again once the popup hides.
    replay->possible = true;
    for (bool inMatch : {false, true}) {
        SCOPED_TRACE(inMatch ? "in the match" : "in the menus");
        // Set before Show, because the same lobby error has a different ending in a match: its
        // playback was stopped and has to be started again.
        Popup::SetIsInMatch(inMatch);
        rt::LogCapture log;
        Popup::Show(PopupError::LobbyConnectionFailed, Reason::Heartbeat);
        // No lobby controller runs in this test, so the log line is the evidence that a
        // reconnection was tried.
        EXPECT_TRUE(log.Has("[ConnectionErrorPopup] Attempting reconnection to lobby"));
        EXPECT_EQ(popup_->Shown().bottomLine, Popup::ERROR_RECONNECTING);
        EXPECT_FALSE(popup_->Shown().buttonShown);
        const int replays = replay->replays;
        popup_->Hide();
        // In the menus the count stays as it was; in the match Hide adds exactly one.
        EXPECT_EQ(replay->replays, replays + (inMatch ? 1 : 0));
    }
    // The match flag is static, like the replay registration that is restored next.
    Popup::SetIsInMatch(false);
    // Ends the life of the counting replay; the bare pointer must not be used after this line.
    TutorialMatchReplay::Register(std::move(before));
}

TEST_F(ConnectionErrorPopupTest, OkOnAServerPopupOfAClientWithoutLobbyClosesIt) {
    // Compare the OK test above: the click is the same, but there the lobby was expected and
    // missing. Here the client wants none, so the popup closes with nothing after it.
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(
        rt::CreateInstance<WithoutLobby>());
    rt::LogCapture log;
    Popup::Show(PopupError::ServerConnectionFailed, Reason::LostConnection);
    ASSERT_TRUE(PopupShows(PopupError::ServerConnectionFailed));
    popup_->OnButtonClicked();
    EXPECT_FALSE(Popup::IsPopupVisible());
    // Closing must not try a reconnection in the background either, which the popup's visibility
    // alone would not reveal.
    EXPECT_FALSE(log.Has("[ConnectionErrorPopup] Attempting reconnection to lobby"));
}

TEST_F(ConnectionErrorPopupTest, AnotherErrorInAMatchOwesTheServerPopupOnceTheLobbyIsUp) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    auto* lobby = StartLobby(lobbyPeer.Port());
    // The lobby has to be up first. Were it down, OK would lead to the lobby popup and the owed
    // server popup would not be the next one seen.
    ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
    Popup::SetIsInMatch(true);
    Popup::Show(PopupError::MatchNotFound);
    // Showing any error during a match, even one that is not about the server, tells the match
    // that its connection is lost. The server popup is owed from here on.
    EXPECT_EQ(match_.connectionLost, 1);
    ASSERT_TRUE(PopupShows(PopupError::MatchNotFound));
    // Closing the first popup pays the debt: the server popup appears inside the click.
    popup_->OnButtonClicked();
    ASSERT_TRUE(PopupShows(PopupError::ServerConnectionFailed));
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_SERVER_LOST_CONNECTION);
    // Owed once only.
    popup_->OnButtonClicked();
    EXPECT_FALSE(Popup::IsPopupVisible());
}

TEST_F(ConnectionErrorPopupTest, AFailedReconnectionRetriesEveryFiveSecondsInsteadOfSticking) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    RecordingAuth auth;
    // Handed over by address, so auth has to live as long as the lobby uses it. Its authenticated
    // flag is how the test sees the sign-in.
    LobbyAuthenticationLink::SetCurrent(&auth);
    rt::LogCapture log;
    auto* lobby = StartLobby(1);  // nothing listens on port 1: every attempt fails
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::LobbyConnectionFailed); }));
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_FAILED);
    // The popup's own reconnection fails too; the popup stays and schedules another attempt.
    ASSERT_TRUE(
        Until([&] { return log.Has("[ConnectionErrorPopup] Connection Error Popup already visible"); }));
    // Two attempts so far: the one made by StartLobby, whose failure raised the popup, and the one
    // the popup made itself. The second failure finds the popup already visible.
    const int attempts = log.Count("Attempting Connection to:127.0.0.1");
    EXPECT_EQ(attempts, 2);
    // The lobby comes back: a later retry reaches it, and signing in hides the popup.
    config_->FallbackConnectionInfo.port = lobbyPeer.Port();
    // Up to 2000 steps of 0.05 s cover 100 s of game time, room for many retries at five seconds
    // each.
    ASSERT_TRUE(Until([&] { return auth.authenticated; }, 2000, 0.05f));
    // More attempts than before shows that a scheduled retry got through, not one of the first
    // two.
    EXPECT_GT(log.Count("Attempting Connection to:127.0.0.1"), attempts);
    EXPECT_FALSE(Popup::IsPopupVisible());
    EXPECT_TRUE(lobby->IsConnectedToLobby());
}

}  // namespace
}  // namespace SessionTest
