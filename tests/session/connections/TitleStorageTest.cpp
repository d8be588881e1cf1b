// The title-storage client against a scripted storage: names, the local copy and its stamp (newer and older
// storage copies), failures, JSON slots, the last-updated text; and how the lobby controller acts on them.
#include "../SessionTestSupport.h"

#include <fstream>

#include "session/connections/KyJsonTitleStorage.h"
#include "session/connections/TSSDownloadDataUtils.h"
#include "session/devtools/DeveloperBuild.h"
#include "session/devtools/IpConfig.h"

namespace SessionTest {
namespace {

using orbit::OrbitError;

// Plays the platform storage in memory, runs the title-storage slots against it, and then the
// lobby controller on top of them. MakeRequest asks the scripted backend for a file, compares its
// last-updated text with the stamp in the key-value store, and either downloads or uses the local
// copy. The outcome arrives through OnFileLoaded or OnTitleStorageFailure. The backend answers
// inside the call, so slot tests need no frames, while connection tests talk to peer processes and
// poll with Until. The current backend is a global pointer that the fixture sets and clears around
// a test.
class ScriptedStorage : public ITitleStorageBackend {
public:
    // Serves both as the template a test edits and as the handle given to the slot. Get copies it,
    // so editing the template later does not change a handle already given out.
    struct File : DownloadData {
        std::string lastUpdated;
        std::string content;
        OrbitError downloadError = OrbitError::Success;
        // Points at the storage's counter, because each request gets its own copy of the file. It
        // is null in the template and is set by Get before the handle is passed on.
        int* downloads = nullptr;
        std::string GetLastUpdated() const override { return lastUpdated; }
        void Download(std::function<void(OrbitError)> done) override {
            // The attempt is counted before its result is reported, so a failed download counts as
            // well.
            ++*downloads;
            done(downloadError);
        }
        std::vector<uint8_t> GetDownloadedFile() const override { return {content.begin(), content.end()}; }
    };
    // Records the request before choosing its outcome, so a failed listing still appears in
    // requests. On a listing error the callback gets a null file and no download can follow.
    void Get(const std::string& platform, int32_t slot, const std::string& branch,
             const std::optional<std::string>& build, GetCallback done) override {
        requests.push_back({platform, slot, branch, build});
        if (listError != OrbitError::Success) return done(listError, nullptr);
        auto f = std::make_shared<File>(file);
        f->downloads = &downloads;
        done(OrbitError::Success, f);
    }
    struct Request {
        std::string platform;
        int32_t slot;
        std::string branch;
        // Optional, so that a test can tell an omitted build from an empty one.
        std::optional<std::string> build;
    };
    std::vector<Request> requests;
    OrbitError listError = OrbitError::Success;
    File file;
    int downloads = 0;
};

class TitleStorageTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        ITitleStorageBackend::SetCurrent(&storage_);
        // The same instant as kMarch5, which lets a test place the local stamp a known number of
        // seconds before or after the storage's time.
        storage_.file.lastUpdated = "Tue Mar 05 10:20:30 2024";
        // The record carries a member beyond the host name and port, and loading has to succeed
        // with it there.
        storage_.file.content = R"({"hostname": "lobby.test", "port": 4100, "extra": 1})";
        // Loads and errors are collected in order, so a test can check both the value and how many
        // events were raised.
        loaded_ = slot_.OnFileLoaded.Subscribe([this](auto& s) { loads.push_back(s.DeserializedObject); });
        failed_ = slot_.OnTitleStorageFailure.Subscribe([this](OrbitError e) { failures.push_back(e); });
    }
    void TearDown() override {
        // Cleared before the base teardown, while storage_ is still alive; the global pointer must
        // not outlast this fixture.
        ITitleStorageBackend::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // Plants a version record under the slot's own key, as if an earlier run had saved it.
    // Stamp("b7", kMarch5 - 1) claims a copy from build b7 that is one second older than the
    // storage's.
    void Stamp(const std::string& build, int64_t seconds) {
        rt::KeyValueStore::Default().SetString(
            slot_.PlayerPrefKey(), rt::ToJson(KyTitleStorageBase::VersionData{build, seconds}).dump());
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the slot reads it.
    void WriteLocal(const std::string& text) { std::ofstream(slot_.FilePath()) << text; }

    ScriptedStorage storage_;
    KyLobbyConnectionTitleStorage slot_;
    std::vector<Kyr::Mobile::Network::ConnectionInfo> loads;
    std::vector<OrbitError> failures;
    rt::Subscription loaded_, failed_;
};

// Midnight of that day is 19787 * 86400 = 1709596800, and 10:20:30 adds 37230 seconds.
constexpr int64_t kMarch5 = 1709634030;  // Tue Mar 05 10:20:30 2024 UTC

// Branch and tag are joined by a hyphen. File names and stamp keys use lower case, so "Live" and
// "EU" give live-eu, while the request keeps the configured case, Live-EU. The slot made before
// the change follows it too, so names are worked out from the configuration when they are needed.
TEST_F(TitleStorageTest, NamesFollowTheSlotAndTheFullBranch) {
    EXPECT_EQ(slot_.FileName(), "tss_lobbyconnection_test");
    EXPECT_EQ(slot_.FilePath(), dir_.string() + "/tss_lobbyconnection_test.json");
    KyCDNTitleStorage cdn;
    config_->Branch = "Live";
    config_->BranchTag = "EU";
    EXPECT_EQ(cdn.FileName(), "tss_cdn_live-eu");
    // A build of spaces counts as no build: the request leaves it out and the stamp stores an
    // empty string.
    config_->Build = "   ";
    slot_.MakeRequest();
    ASSERT_EQ(storage_.requests.size(), 1u);
    EXPECT_EQ(storage_.requests[0].platform, "googleplay");
    EXPECT_EQ(storage_.requests[0].slot, 1);
    EXPECT_EQ(storage_.requests[0].branch, "Live-EU");
    EXPECT_FALSE(storage_.requests[0].build.has_value());
    // Stamped with an empty build.
    auto stamp = rt::Json::parse(rt::KeyValueStore::Default().GetString("tss_lobbyconnection_live-eu"));
    EXPECT_EQ(stamp["Build"], "");
    EXPECT_EQ(stamp["LastUpdatedTime"], kMarch5);
}

// A download happens when the stamp or the file is missing, or when the stamp is older than the
// storage's time. Equal times are not newer: the b7 stamp at kMarch5 keeps the local copy, and at
// kMarch5 - 1 it downloads. A different build does not force a download by itself.
TEST_F(TitleStorageTest, TheLocalCopyIsUsedOnlyWhileTheStorageHasNothingNewer) {
    struct Case {
        const char* name;
        bool stamp, file;
        std::string stampBuild;
        int64_t stampSeconds;
        bool downloads;
    };
    for (const Case& c : {Case{"first run, a stray file", false, true, "", kMarch5, true},
                          Case{"same build, file deleted", true, false, "", kMarch5, true},
                          Case{"same build, storage newer", true, true, "", kMarch5 - 60, true},
                          Case{"same build, storage older", true, true, "", kMarch5 + 60, false},
                          Case{"other build, stamp current", true, true, "b7", kMarch5, false},
                          Case{"other build, storage newer", true, true, "b7", kMarch5 - 1, true}}) {
        SCOPED_TRACE(c.name);
        // Stamp, file, counter and loads are reset for each case, because a case that downloads
        // leaves a new stamp behind that would steer the next one. The failures are not reset, as
        // no case may add one.
        rt::KeyValueStore::Default().DeleteAll();
        std::filesystem::remove(slot_.FilePath());
        storage_.downloads = 0;
        loads.clear();
        if (c.stamp) Stamp(c.stampBuild, c.stampSeconds);
        if (c.file) WriteLocal(R"({"hostname": "local.copy", "port": 1})");
        slot_.MakeRequest();
        EXPECT_EQ(storage_.downloads, c.downloads ? 1 : 0);
        ASSERT_EQ(loads.size(), 1u);
        // The host name tells which copy was read: lobby.test comes from the storage and
        // local.copy from the file.
        EXPECT_EQ(loads[0].hostname, c.downloads ? "lobby.test" : "local.copy");
        EXPECT_TRUE(failures.empty());
    }
}

TEST_F(TitleStorageTest, FailuresRaiseTheEventAndKeepThePreviousCopy) {
    // A stamp 60 seconds behind the storage makes the slot try a download, which is what has to
    // fail here.
    Stamp("", kMarch5 - 60);
    WriteLocal(R"({"hostname": "local.copy", "port": 1})");
    storage_.file.downloadError = OrbitError::InvalidURL;
    slot_.MakeRequest();
    ASSERT_EQ(failures, std::vector<OrbitError>{OrbitError::InvalidURL});
    EXPECT_TRUE(loads.empty());
    // The stamp may move only after a successful download. Had it moved to kMarch5 here, the next
    // request would take the old local file for the current one.
    auto stamp = rt::Json::parse(rt::KeyValueStore::Default().GetString(slot_.PlayerPrefKey()));
    EXPECT_EQ(stamp["LastUpdatedTime"], kMarch5 - 60);
    std::ifstream in(slot_.FilePath());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("local.copy"), std::string::npos);

    failures.clear();
    // Now the listing itself fails, so the slot gets no file to download and passes the listing's
    // own error on.
    storage_.listError = OrbitError::TitleStorageNotFound;
    slot_.MakeRequest();
    EXPECT_EQ(failures, std::vector<OrbitError>{OrbitError::TitleStorageNotFound});

    // A file that is not JSON is a failure too, not a load of defaults.
    failures.clear();
    // Both errors are switched back so that only the content is bad. The stamp is still 60 seconds
    // behind, so the slot downloads again and the cut-off text fails to parse.
    storage_.listError = OrbitError::Success;
    storage_.file.downloadError = OrbitError::Success;
    storage_.file.content = "{\"hostname\": ";
    slot_.MakeRequest();
    EXPECT_EQ(failures, std::vector<OrbitError>{OrbitError::Unknown});
    EXPECT_TRUE(loads.empty());

    // No platform storage at all.
    failures.clear();
    // With no backend set, the slot reports Unknown through the same event, so a listener needs no
    // separate check for a missing platform storage.
    ITitleStorageBackend::SetCurrent(nullptr);
    slot_.MakeRequest();
    EXPECT_EQ(failures, std::vector<OrbitError>{OrbitError::Unknown});
}

TEST_F(TitleStorageTest, TheContentSlotReadsItsRecordAndNamesIt) {
    storage_.file.content = R"({"version": 3, "root_url": "https://cdn.test/v3/"})";
    KyCDNTitleStorage cdn;
    std::vector<CDNInfo> got;
    auto token = cdn.OnFileLoaded.Subscribe([&](auto& s) { got.push_back(s.DeserializedObject); });
    cdn.MakeRequest();
    ASSERT_EQ(storage_.requests.size(), 1u);
    // The content record is in slot 2, while the lobby address is asked for in slot 1.
    EXPECT_EQ(storage_.requests[0].slot, 2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].version, 3);
    EXPECT_EQ(got[0].ToString(), "CDN Info: Version - 3; Root URL - https://cdn.test/v3/");
}

// The day may be padded with a zero, a space or nothing, and surplus spaces are ignored. Rejected
// text gives nullopt and not 0, because 0 is a valid time, the start of 1970. Rejected are a
// weekday that does not fit the date (5 March 2024 was a Tuesday), a day the month lacks, a time
// without seconds, an unknown month name and empty text.
TEST(TSSDownloadDataUtilsTest, BothFormatsReadAsUtc) {
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    };
    // The leap-day case falls on day 19782 since 1970, in its last second: 19782 * 86400 + 86399 =
    // 1709251199.
    for (const Case& c :
         {Case{"Tue Mar 05 10:20:30 2024", kMarch5}, Case{"Tue Mar  5 10:20:30 2024", kMarch5},
          Case{"  Tue  Mar 5   10:20:30 2024 ", kMarch5}, Case{"Thu Jan 01 00:00:00 1970", 0},
          Case{"Thu Feb 29 23:59:59 2024", 1709251199}, Case{"Wed Mar 05 10:20:30 2024", std::nullopt},
          Case{"Fri Feb 30 10:20:30 2024", std::nullopt}, Case{"Tue Mar 05 10:20 2024", std::nullopt},
          Case{"", std::nullopt}, Case{"Tue Mrz 05 10:20:30 2024", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TSSDownloadDataUtils::GetLastUpdateSeconds(c.text), c.seconds);
    }
}

// Empty text and spaces both mean no build and compare equal; named builds must match exactly,
// including case.
TEST(KyTitleStorageBaseTest, BlankBuildsAreTheSame) {
    EXPECT_TRUE(KyTitleStorageBase::AreBuildsTheSame("", "  "));
    EXPECT_FALSE(KyTitleStorageBase::AreBuildsTheSame("", "b1"));
    EXPECT_TRUE(KyTitleStorageBase::AreBuildsTheSame("b1", "b1"));
    EXPECT_FALSE(KyTitleStorageBase::AreBuildsTheSame("b1", "B1"));
}

// The lobby controller's use of the slot.
class LobbyAddressTest : public TitleStorageTest {};

// BYPASS goes to the fallback address without asking the storage. FALLBACK asks first and turns to
// that address when the storage fails. EXCLUSIVE has no second address, so a storage failure ends
// in the popup.
TEST_F(LobbyAddressTest, UsageModesDecideBetweenTheStorageTheFallbackAndThePopup) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    struct Case {
        TitleStorageUsageType usage;
        bool storageFails;
        bool connects;
        bool asksStorage;
    };
    for (const Case& c : {Case{TitleStorageUsageType::BYPASS, false, true, false},
                          Case{TitleStorageUsageType::FALLBACK, true, true, true},
                          Case{TitleStorageUsageType::EXCLUSIVE, true, false, true},
                          Case{TitleStorageUsageType::EXCLUSIVE, false, true, true}}) {
        // The trace number packs both inputs: the usage value times ten, plus one when the storage
        // fails.
        SCOPED_TRACE(static_cast<int>(c.usage) * 10 + c.storageFails);
        // Gives each case a new session and leaves the last one open for the framework's own
        // TearDown. The storage object is a member and keeps its requests across this, so the
        // BYPASS case, which expects none, has to come first.
        TearDown();
        SetUp();
        config_->SetConnectionInfoStorage(std::make_shared<KyLobbyConnectionTitleStorage>());
        config_->SetTitleStorageUsage(c.usage);
        storage_.listError = c.storageFails ? OrbitError::TitleStorageNotFound : OrbitError::Success;
        // The stored file names the same peer as the fallback, so either address leads to a
        // working connection.
        storage_.file.content =
            R"({"hostname": "127.0.0.1", "port": )" + std::to_string(lobbyPeer.Port()) + "}";
        rt::LogCapture log;
        auto* lobby = StartLobby(lobbyPeer.Port());
        EXPECT_EQ(!storage_.requests.empty(), c.asksStorage);
        if (c.connects) {
            ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
            // The storage failure is logged even when the fallback then connects, as in the
            // FALLBACK case.
            EXPECT_EQ(log.Has("Failed to get title storage: TitleStorageNotFound"), c.storageFails);
            EXPECT_FALSE(Popup::IsPopupVisible());
        } else {
            ASSERT_TRUE(PopupShows(PopupError::LobbyConnectionFailed));
            EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_FAILED);
        }
    }
}

TEST_F(LobbyAddressTest, ALateStorageFailureLeavesAWorkingConnectionAlone) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    config_->SetConnectionInfoStorage(std::make_shared<KyLobbyConnectionTitleStorage>());
    auto* lobby = StartLobby(lobbyPeer.Port());  // BYPASS: straight to the fallback
    ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
    // Raised by hand, as a late answer would raise it. With the connection already up, the
    // controller must neither show the popup nor drop the connection.
    config_->ConnectionInfoStorage()->OnTitleStorageFailure.Invoke(OrbitError::TitleStorageNotFound);
    EXPECT_FALSE(Popup::IsPopupVisible());
    EXPECT_TRUE(lobby->IsConnectedToLobby());
}

TEST_F(LobbyAddressTest, TheDeveloperOverrideRedirectsTheConnectionAndALateAddressIsIgnored) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    // The override is static and would redirect later tests. The destructor clears it even when a
    // failed ASSERT leaves the test early.
    struct ClearOverride {
        ~ClearOverride() { IpConfig::m_ipAddress.clear(); }
    } clear;
    IpConfig::m_ipAddress = "127.0.0.1";
    config_->SetConnectionInfoStorage(std::make_shared<KyLobbyConnectionTitleStorage>());
    // The .invalid domain is reserved and does not resolve, so a connection shows that the
    // override replaced the host name and kept the port.
    config_->FallbackConnectionInfo = {"lobby.invalid", lobbyPeer.Port()};
    rt::LogCapture log;
    auto* lobby = rt::GameObject::Create("Lobby")->AddComponent<KyLobbyConnectionController>();
    ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
    EXPECT_TRUE(log.Has("***Debug: Replacing hostname lobby.invalid with IPConfig setting 127.0.0.1!*** "));
    // An address that arrives while connected changes nothing.
    const int32_t id = lobby->LobbyConnectionId;
    auto* slot = config_->ConnectionInfoStorage();
    // Port 1 is not the peer's port. Had the controller acted on this address, the connection id
    // would have changed.
    slot->DeserializedObject = {"127.0.0.1", 1};
    slot->OnFileLoaded.Invoke(*slot);
    Settle(10);
    EXPECT_EQ(lobby->LobbyConnectionId, id);
    EXPECT_TRUE(lobby->IsConnectedToLobby());
}

TEST_F(LobbyAddressTest, ANewAttemptClosesTheOpenLobbyConnectionWithoutAPopup) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    auto* lobby = StartLobby(lobbyPeer.Port());
    ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
    // Taken before ConnectTo, which replaces the id; the old one is needed to follow the closing
    // connection.
    const int32_t first = lobby->LobbyConnectionId;
    int disconnected = 0;
    auto token = KyLobbyConnectionController::RegisterForLobbyDisconnected([&] { ++disconnected; });
    lobby->ConnectTo("127.0.0.1", lobbyPeer.Port());
    ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
    EXPECT_NE(lobby->LobbyConnectionId, first);
    // Closing ends on a later frame, so the old id is polled for and not checked once.
    EXPECT_TRUE(Until([&] { return !lobby->ConnectionManager->GetConnection(first); }));
    // A few more frames give a late disconnect time to arrive before its absence is checked:
    // replacing a connection on purpose must not be announced as a loss.
    Settle(10);
    EXPECT_FALSE(Popup::IsPopupVisible());
    EXPECT_EQ(disconnected, 0);
}

// The stored value replaces only the host name, and the port stays 24100. Outside a developer
// build the same stored value leaves the host at 127.0.0.1.
TEST_F(LobbyAddressTest, TheStoredCustomLobbyHostIsHonouredOnlyInDeveloperBuilds) {
    rt::KeyValueStore::Default().SetString(KyLobbyConnectionController::KY_PLAYER_PREFS_CUSTOM_LOBBY_IP,
                                           "10.1.2.3");
    TitleStorageConfig shipped;
    KyLobbyConnectionController::ApplyCustomLobbyAddress(shipped);
    EXPECT_EQ(shipped.FallbackConnectionInfo.hostname, "127.0.0.1");
    // The flag is global, so it is on only around the second call and is put back before the
    // checks.
    DeveloperBuild::Set(true);
    rt::LogCapture log;
    TitleStorageConfig developer;
    KyLobbyConnectionController::ApplyCustomLobbyAddress(developer);
    DeveloperBuild::Set(false);
    EXPECT_EQ(developer.FallbackConnectionInfo.hostname, "10.1.2.3");
    EXPECT_EQ(developer.FallbackConnectionInfo.port, 24100);
    EXPECT_TRUE(log.HasFragment("Using the custom lobby address 10.1.2.3"));
}

// Without the flag diagnostics stay off. With it, branch "test" turns them on and "live" keeps
// them off, until the usage is set to BYPASS, which turns them on there as well.
TEST_F(LobbyAddressTest, DiagnosticsAreOffUnlessTheBuildTurnsThemOn) {
    TitleStorageConfig config;  // branch "test"
    EXPECT_FALSE(config.DiagnosticsEnabled());
    config.NetworkDiagnostics = true;
    EXPECT_TRUE(config.DiagnosticsEnabled());
    config.Branch = "live";
    EXPECT_FALSE(config.DiagnosticsEnabled());
    config.SetTitleStorageUsage(TitleStorageUsageType::BYPASS);
    EXPECT_TRUE(config.DiagnosticsEnabled());
}

// Loads the packaged configuration in place of one built by the test, so a package with
// diagnostics left on or another fallback port fails here.
TEST(TitleStorageConfigTest, TheShippedConfigurationLoads) {
    auto config = TitleStorageConfig::LoadFromResources();
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->NetworkDiagnostics);
    EXPECT_EQ(config->FallbackConnectionInfo.port, 24100);
}

TEST(KyClientConnectionsControllerTest, ListeningTwiceOnAPortIsRefusedUntilItStops) {
    rt::Application app;
    auto* go = rt::GameObject::Create("KyClientConnectionsController");
    auto* listening = go->AddComponent<KyClientConnectionsController>();
    // Port 0 lets the system pick a free port, so the test does not depend on a fixed one. The
    // entry is filed under 0, and the real port has to be read from the listener.
    ASSERT_TRUE(listening->ListenForConnections(0));
    int32_t port = 0;
    auto listener =
        listening->ConnectionManager->GetConnection(listening->ListenerConnections.begin()->second);
    ASSERT_TRUE(listener);
    port = listener->LocalPort();
    // Gives up the test's own hold on the listener, which could otherwise outlast StopListening.
    listener.reset();
    // Files the listener under its real port, so that the next call with that port finds it. The
    // id must be copied before the entry under 0 is erased.
    listening->ListenerConnections[port] = listening->ListenerConnections.begin()->second;
    listening->ListenerConnections.erase(0);
    rt::LogCapture log;
    EXPECT_FALSE(listening->ListenForConnections(port));
    EXPECT_TRUE(log.HasFragment("Already listening on port"));
    listening->StopListening(port);
    // The stale entry of a stopped port does not block listening there again (once the socket is closed).
    bool again = false;
    // The socket closes over some frames, so listening is tried again only once the manager no
    // longer knows the old id. The loop gives up after 500 rounds of 2 ms, about one second of
    // sleeping.
    for (int i = 0; i < 500 && !again; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        app.Step(0.02f);
        if (!listening->ConnectionManager->GetConnection(listening->ListenerConnections[port]))
            again = listening->ListenForConnections(port);
    }
    EXPECT_TRUE(again);
    EXPECT_EQ(listening->ListenerConnections.count(port), 1u);
}

}  // namespace
}  // namespace SessionTest

namespace SessionTest {
namespace {

TEST_F(SessionFixture, ANewGameServerConnectionClosesThePreviousOne) {
    // The peer serves one client at a time: the second connection is served only once the first is gone.
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_match.json"));
    auto* server = StartGameServerController();
    int connected = 0;
    auto token = server->RegisterForGameServerConnected([&] { ++connected; });
    server->Connect("127.0.0.1", gameServer.Port());
    ASSERT_TRUE(Until([&] { return connected == 1; }));
    // Taken before the second Connect, which puts a new id in its place.
    const int32_t first = server->GameServerConnectionId;
    server->Connect("127.0.0.1", gameServer.Port());
    ASSERT_TRUE(Until([&] { return connected == 2; }));
    server->SendMessageToGameServer(Kyr::Mobile::Messaging::ClientGameServer::MsgConnect{});
    // The connected event is seen on this side only; the peer's own count shows that the second
    // connection is really being served.
    ASSERT_TRUE(Until([&] { return gameServer.Received("Connect") == 1; }));
    EXPECT_NE(server->GameServerConnectionId, first);
    // The closed connection leaves the manager on a later frame, once its socket is shut.
    EXPECT_TRUE(Until([&] { return !server->ConnectionManager->GetConnection(first); }));
    EXPECT_FALSE(Popup::IsPopupVisible());
}

}  // namespace
}  // namespace SessionTest
