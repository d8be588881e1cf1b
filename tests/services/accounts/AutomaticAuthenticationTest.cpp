// The automatic sign-in against the stand-in SDK: the failure table's paths, the counted retries with their
// pauses and the E1000 popup, registration with the scripted lobby and again after a reconnection, a late
// first-party completion, and no secret in any log line.
#include "services/ServicesTestSupport.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "KeyValueStore.h"
#include "platform/sdk/Account.h"
#include "services/accounts/AuthTvkRequestCallback.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/accounts/SecurePrefs.h"

namespace ServicesTest {
namespace {

using Kyr::Mobile::Services::AuthTvkRequestCallback;
using Kyr::Mobile::Services::KyFirstPartyAuthController;
using Kyr::Mobile::Services::KyTvkAuthController;
using Kyr::Mobile::Services::SecurePrefs;
using Kyr::Mobile::Services::TvkUserExtensions;
using Step = KyTvkAuthController::AuthenticationStep;
using rt::services::GameServices;

class AutomaticAuthentication : public ServicesFixture {
protected:
    // The two controllers the sign-in needs, on one object; they start on the next frame.
    KyTvkAuthController* StartControllers(bool firstPartyOnLoad = false) {
        auto* go = rt::GameObject::Create("KyServicesManager");
        firstParty = go->AddComponent<KyFirstPartyAuthController>();
        // Set before a frame runs, so the flag is already in place when the controller starts.
        firstParty->AuthenticateFirstPartyOnLoad = firstPartyOnLoad;
        auth = go->AddComponent<KyTvkAuthController>();
        return auth;
    }
    // An anonymous account that exists in the SDK, cached as the device's account.
    std::string CacheExistingAccount() {
        std::string id;
        orbit::Account::AnonymousCreate([&](uint64_t, std::shared_ptr<orbit::AccountResult> r,
                                            orbit::OrbitError, auto) { id = r->User()->Id(); });
        // Delivers the answer while the local id, captured by reference, is still alive. Storing
        // the id before this pump would cache an empty string.
        orbit::Orbit::Pump();
        SecurePrefs::Default().SetString(AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey(), id);
        return id;
    }
    // Counts what the SDK itself holds, not what the controllers believe. A state without an
    // accounts entry counts as zero.
    int Accounts() {
        return static_cast<int>(SdkControl::Query("state").value("accounts", nlohmann::json::array()).size());
    }
    std::string CachedId() { return AuthTvkRequestCallback::CachedAnonymousId(); }

    // Both pointers are null until StartControllers sets them, and each further call replaces
    // them.
    KyFirstPartyAuthController* firstParty = nullptr;
    KyTvkAuthController* auth = nullptr;
};

// Each case differs only in what is prepared before the controllers start. The shared checks then
// expect a signed-in user, a failure count of zero and no popup.
TEST_F(AutomaticAuthentication, EachPathOfTheChainEndsSignedInWithTheRightAccount) {
    enum class Setup { Fresh, CachedAccount, FirstPartyUser, NewAccountRefusedOnce };
    struct Case {
        const char* name;
        Setup setup;
        bool anonymous;
        int countedFailures;  // before the success, which resets the count
        const char* attemptLine;
    };
    for (const Case& c : {
             Case{"fresh install", Setup::Fresh, true, 0, "Attempting to create new anonymous account..."},
             Case{"cached account", Setup::CachedAccount, true, 0, "Attempting to login anonymous ouid "},
             Case{"first-party user", Setup::FirstPartyUser, false, 0, "Attempting first party login..."},
             Case{"refused creation", Setup::NewAccountRefusedOnce, true, 1,
                  "[IncrementAutomaticAuthentication] All authentication methods failed"},
         }) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each pass closes the open session
        // before starting its own. The last pass is closed by the framework's TearDown.
        TearDown();
        SetUp();
        std::string cached;
        if (c.setup == Setup::CachedAccount) cached = CacheExistingAccount();
        if (c.setup == Setup::FirstPartyUser)
            GameServices::SetSignedIn(GameServices::LocalUser{"Player", "g-1", false});
        // Armed after SetUp, which resets the SDK control, and before the first request. The one
        // refusal gives one counted failure and one "Retrying" line; the next creation succeeds
        // and puts the count back to 0.
        if (c.setup == Setup::NewAccountRefusedOnce)
            SdkControl::RefuseNextRequest("orbit_Account_AnonymousCreate");
        // Taken after CacheExistingAccount, so an unchanged number later proves that the cached
        // account was reused and no second one created.
        const int accountsBefore = Accounts();
        StartControllers(c.setup == Setup::FirstPartyUser);
        // 200 frames of 0.1 s allow 20 simulated seconds, well beyond the one-second pause that
        // the refused case has to wait out.
        ASSERT_TRUE(PumpUntil([&] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
        auto user = KyTvkAuthController::AuthenticatedUser();
        EXPECT_EQ(TvkUserExtensions::IsAnonymous(*user), c.anonymous);
        // Before "::" the name lookup skips functions, so Step here is the AuthenticationStep
        // alias and not the Step() call that advances a frame.
        EXPECT_EQ(auth->CurrentAuthenticationStep(), Step::AuthenticateWithLobby);  // no lobby in this test
        EXPECT_EQ(auth->AuthenticationFailedCount(), 0);
        EXPECT_GE(LinesContaining(c.attemptLine), 1);
        // The log is not cleared between cases, so this is a running total. It matches because the
        // one case with a counted failure comes last; a failing case placed earlier would raise
        // the total for those after it.
        EXPECT_EQ(LinesContaining("Retrying"), c.countedFailures);
        // The first-party user enters neither branch, since the account is not anonymous and no
        // cached anonymous id is expected of it.
        if (c.setup == Setup::CachedAccount) {
            EXPECT_EQ(user->Id(), cached);
            EXPECT_EQ(Accounts(), accountsBefore);
        } else if (c.anonymous) {
            EXPECT_EQ(CachedId(), user->Id());  // a new anonymous account is cached
        }
        // Holds for the refused creation too: a single failure that recovers is not shown to the
        // player.
        EXPECT_FALSE(Popup::IsPopupVisible());
        // The cached path logs a line that ends in "ouid ", so this also checks that the id does
        // not follow it in clear.
        ExpectNotLogged(user->Id());
        ExpectNotLogged(user->SessionId());
    }
}

// The frame counts trace the schedule at 0.1 s a frame: the first attempt falls within 0.3 s, the
// second between 1.0 and 1.5 s, the third by 3.0 s. Changing the pause or the number of attempts
// means recounting these frames.
TEST_F(AutomaticAuthentication, RepeatedRejectionsRetryAfterOneSecondThenShowThePlatformPopup) {
    struct Case {
        const char* name;
        bool cachedId;         // a cached id the platform does not know
        bool firstPartyKnown;  // "First Party Auth Succeeded" stored, no first-party user
        const char* attemptLine;
    };
    for (const Case& c :
         {Case{"rejected cached account", true, false, "Attempting to login anonymous ouid "},
          Case{"failing first party", false, true, "[ProcessAutomaticAuthentication] FirstParty"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.cachedId)
            SecurePrefs::Default().SetString(AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey(),
                                             "anon-unknown-42");
        if (c.firstPartyKnown)
            rt::KeyValueStore::Default().SetInt(KyFirstPartyAuthController::FirstPartyAuthSucceededPrefKey,
                                                1);
        StartControllers();
        Frames(3, 0.1f);
        // A baseline instead of a fixed 1, because the log may already hold matching lines. The
        // later checks count from it.
        const int first = LinesContaining(c.attemptLine);
        ASSERT_GE(first, 1);
        Frames(7, 0.1f);  // 0.7 s: the pause has not ended
        EXPECT_EQ(LinesContaining(c.attemptLine), first);
        Frames(5, 0.1f);
        EXPECT_EQ(LinesContaining(c.attemptLine), first + 1);
        Frames(15, 0.1f);
        EXPECT_EQ(LinesContaining(c.attemptLine), first + 2);
        // The first attempt and two retries all failed, and with no success the count is not
        // reset. The third failure is the one that brings up the popup.
        EXPECT_EQ(auth->AuthenticationFailedCount(), 3);
        EXPECT_TRUE(PopupShows(PopupError::OrbitConnectionFailed));
        EXPECT_EQ(popup_->Shown().code, "E1000");
        // Three more seconds would be enough for further attempts if the retries had not stopped.
        Frames(30, 0.1f);
        EXPECT_EQ(LinesContaining(c.attemptLine), first + 2);  // gave up
        EXPECT_FALSE(KyTvkAuthController::IsAuthenticated());
        if (c.cachedId) {
            // Rejection does not erase the cached id, so the saved account is not lost to failures
            // that may pass.
            EXPECT_EQ(CachedId(), "anon-unknown-42");
            ExpectNotLogged("anon-unknown-42");
        }
    }
}

TEST_F(AutomaticAuthentication, ASignInThatNeverAnswersTimesOutAndEndsOnThePlatformPopup) {
    KyTvkAuthController::SetSignInTimeoutSeconds(2);
    SdkControl::Withhold("*", true);  // an SDK that never calls back, as one without its pump
    StartControllers();
    bool shown = false;
    // Ends as soon as the popup appears, and at the latest after 60 simulated seconds. The 2 s
    // timeout and the one-second pauses fit well within that.
    for (int i = 0; i < 600 && !shown; ++i) {
        Frame(0.1f);
        shown = PopupShows(PopupError::OrbitConnectionFailed);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(popup_->Shown().code, "E1000");
    // The first request that never answers times out; the retries then fail at once on the SDK's request
    // still pending.
    EXPECT_EQ(LinesContaining("[ProcessAutomaticAuthentication] NewAnonymous got no answer within 2 s"), 1);
    // The timeout counts as one failure like a rejection does, and the two retries bring the total
    // to 3.
    EXPECT_EQ(auth->AuthenticationFailedCount(), 3);
    EXPECT_FALSE(KyTvkAuthController::IsAuthenticated());
    // Lifted here because TearDown terminates the SDK before it resets the control, so the hold
    // would otherwise still apply during termination.
    SdkControl::Withhold("*", false);
    // The timeout is a static setting and would carry over into later tests. The checks above are
    // EXPECT and not ASSERT, so a failed one still reaches this line.
    KyTvkAuthController::SetSignInTimeoutSeconds(KyTvkAuthController::SIGN_IN_TIMEOUT_SECONDS);
}

TEST_F(AutomaticAuthentication, RegistersWithTheLobbyAndAgainAfterAReconnection) {
    SessionTest::PeerProcess lobbyPeer("vantor-lobby-peer", SessionTest::ScenarioPath("lobby_quiet.json"));
    ASSERT_GT(lobbyPeer.Port(), 0);
    StartControllers();
    ASSERT_TRUE(PumpUntil([&] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
    int authenticatedEvents = 0;
    // Subscribed after the platform sign-in but before the lobby starts, so the first lobby
    // registration is counted.
    auto token = auth->OnAuthenticatedWithLobby().Subscribe([&] { ++authenticatedEvents; });
    StartLobby(lobbyPeer.Port());
    ASSERT_TRUE(PumpUntil([&] { return auth->CurrentAuthenticationStep() == Step::Authenticated; }));
    EXPECT_EQ(authenticatedEvents, 1);
    // The peer is a separate process and may record the message after the controller has changed
    // step, so the test waits first. The exact count that follows rules out a duplicate
    // registration.
    ASSERT_TRUE(lobbyPeer.WaitReceived("Register"));
    EXPECT_EQ(lobbyPeer.Received("Register"), 1);
    // The popup sees the controller through its link.
    ASSERT_NE(SessionTest::LobbyAuthenticationLink::Current(), nullptr);
    EXPECT_TRUE(SessionTest::LobbyAuthenticationLink::Current()->IsAuthenticated());

    // Raises the connected event a second time to act as a reconnection; the peer keeps running.
    // The controller must register again, giving two events and two Register messages in total.
    KyLobbyConnectionController::OnLobbyConnected().Invoke();
    ASSERT_TRUE(PumpUntil([&] { return authenticatedEvents == 2; }));
    ASSERT_TRUE(lobbyPeer.WaitReceived("Register", 2));
    EXPECT_EQ(lobbyPeer.Received("Register"), 2);
    EXPECT_EQ(auth->CurrentAuthenticationStep(), Step::Authenticated);
    ExpectNotLogged(KyTvkAuthController::AuthenticatedUser()->SessionId());
}

TEST_F(AutomaticAuthentication, AFirstPartyCompletionAfterSignInKeepsTheSession) {
    StartControllers();
    ASSERT_TRUE(PumpUntil([&] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
    const std::string id = KyTvkAuthController::AuthenticatedUser()->Id();
    const int accounts = Accounts();
    // The local user is set before the completion is reported, so the late result arrives with a
    // first-party user really present.
    GameServices::SetSignedIn(GameServices::LocalUser{"Late", "g-2", false});
    firstParty->OnFirstPartyAuthenticationResult(true, "late");
    // Half a second of frames gives an unwanted account switch time to happen before the checks.
    Frames(5, 0.1f);
    EXPECT_EQ(KyTvkAuthController::AuthenticatedUser()->Id(), id);
    EXPECT_EQ(CachedId(), id);
    EXPECT_EQ(Accounts(), accounts);
    ExpectNotLogged("g-2");
}

TEST_F(AutomaticAuthentication, TheCachedIdIsKeptInAnOwnerOnlyFile) {
    StartControllers();
    ASSERT_TRUE(PumpUntil([&] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
    const std::string path = SecurePrefs::Default().Path();
    struct stat info {};
    // The file has to exist by now, since signing in with a new anonymous account stores its id.
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file-type bits, leaving the permissions: 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Not in the shared store.
    EXPECT_FALSE(rt::KeyValueStore::Default().HasKey(AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey()));
    // A second instance opened on the same path shows that the id reached the disk and is not just
    // held in memory by the default store.
    SecurePrefs reread(path);
    EXPECT_EQ(reread.GetString(AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey()), CachedId());
}

// A damaged credentials file (cut short, random bytes, empty) is set aside, never written over, and the
// player is told that the saved account could not be read before a new anonymous account takes its place.
TEST_F(AutomaticAuthentication, ADamagedAccountFileIsSetAsideAndToldBeforeANewAccountIsMade) {
    // Binary mode keeps the bytes unchanged, so the set-aside copy can be compared exactly with
    // the damage written.
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The second sample needs its explicit length of 5 because it contains a zero byte, at which a
    // plain C string would end.
    for (const std::string& damage :
         {std::string(R"({"TVK Cached Anon OU)"), std::string("\x8f\x01\xfe\x00\x7f", 5), std::string()}) {
        TearDown();
        SetUp();
        const std::string path = SecurePrefs::Default().Path();
        // Removes an earlier set-aside copy, so the one compared below comes from this pass.
        std::filesystem::remove(path + ".corrupt");
        // The temporary stream closes at the end of the statement, so the damage is on disk before
        // ResetDefault opens the file again. The default store was opened in SetUp and would not
        // notice the change by itself.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damage;
        SecurePrefs::ResetDefault(path);
        ASSERT_TRUE(SecurePrefs::Default().DamagedAtOpening());
        EXPECT_EQ(read(path + ".corrupt"), damage);
        const int accounts = Accounts();
        StartControllers();
        // Two seconds pass without a click, and the sign-in must still be waiting with the account
        // count unchanged.
        Frames(20, 0.1f);
        EXPECT_FALSE(KyTvkAuthController::IsAuthenticated());
        EXPECT_EQ(Accounts(), accounts) << "no new account before the player is told";
        ASSERT_TRUE(Popup::IsPopupVisible());
        EXPECT_EQ(popup_->Shown().code, "E1005");
        EXPECT_EQ(popup_->Shown().title, Popup::ERROR_ACCOUNT_LOST_TITLE);
        // The click is what lets the sign-in continue; exactly one new account may follow it.
        popup_->OnButtonClicked();
        ASSERT_TRUE(PumpUntil([&] { return KyTvkAuthController::IsAuthenticated(); }, 200, 0.1f));
        EXPECT_EQ(Accounts(), accounts + 1);
        EXPECT_EQ(CachedId(), KyTvkAuthController::AuthenticatedUser()->Id());
        EXPECT_EQ(read(path + ".corrupt"), damage) << "the damaged file is kept as it was";
    }
}

}  // namespace
}  // namespace ServicesTest
