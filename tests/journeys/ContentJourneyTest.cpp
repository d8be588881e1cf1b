// The client booting from the content-delivery folder over the loopback: title storage names the content
// root, the boot asks consent for the download, the content is downloaded and cached; a restart uses the
// cache without asking.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "CdnServer.h"
#include "JourneySteps.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "StringHash.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/RetryDelay.h"
#include "ui/RichText.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using CobbalEngine::AssetBundles::AssetBundleManager;
using CobbalEngine::Core::IAssetBundleManager;
using CobbalEngine::Core::IAssetManager;
using CobbalEngine::Core::ServicesManager;
using Journeys::JourneyDriver;

const fs::path kCdn = VANTOR_CDN_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stand-in SDK's world (kept in the player's data folder) names `root` in the content-delivery slot of
// the branch the shipped title-storage configuration asks for.
bool NameTheContentRoot(const fs::path& folder, const std::string& root) {
    const fs::path state = folder / "orbitsdk" / "state.json";
    nlohmann::json world = nlohmann::json::parse(
        ReadFile(fs::exists(state) ? state : fs::path("assets/orbitsdk/OrbitSdkSeed.json")), nullptr, false);
    if (!world.is_object()) return false;
    nlohmann::json& files = world["titleStorage"];
    if (!files.is_array()) files = nlohmann::json::array();
    for (auto it = files.begin(); it != files.end();)
        it = it->value("slot", 0) == 2 ? files.erase(it) : it + 1;
    files.push_back({{"platform", "googleplay"},
                     {"slot", 2},
                     {"branch", "test"},
                     {"build", ""},
                     {"lastUpdated", "Mon Dec 28 06:00:00 2026"},
                     {"content", {{"version", 1}, {"root_url", root}}}});
    fs::create_directories(state.parent_path());
    std::ofstream(state, std::ios::trunc) << world.dump(1);
    return true;
}

bool NameTheContentRoot(JourneyDriver& d, const std::string& root) {
    d.Note("title storage names the content root " + root);
    return NameTheContentRoot(d.Folder(), root);
}

// The download size the map announces, as the consent popup writes it.
std::string SizeToDownload() {
    auto map = nlohmann::json::parse(ReadFile(kCdn / "BundleMapUncompressed.txt"), nullptr, false);
    int64_t kilobytes = 0;
    if (map.is_object() && map["def"].is_array())
        for (const auto& bundle : map["def"]) kilobytes += bundle.value("s", int64_t{0});
    return AcceptDownloadPopup::SizeText(kilobytes);
}

size_t BundlesInTheMap() {
    auto map = nlohmann::json::parse(ReadFile(kCdn / "BundleMapUncompressed.txt"), nullptr, false);
    return map.is_object() && map["def"].is_array() ? map["def"].size() : 0;
}

size_t CachedBundles(const JourneyDriver& d) {
    size_t count = 0;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(d.Folder() / "BundleCache", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".bundle") ++count;
    return count;
}

// The consent popup's message while the popup shows; empty otherwise.
std::string ConsentMessage(const JourneyDriver& d) {
    rt::GameObject* message = d.Find("BootCanvas/DownloadPopup/Message");
    auto* text = message ? message->GetComponent<rt::RichText>() : nullptr;
    return text ? text->GetText() : std::string();
}

// Frames run far faster than the loopback transfers: each frame of a wait on downloads leaves them a
// millisecond of real time, so the frame bound of the wait stays a bound.
std::function<bool()> GivingTheDownloadsTime(std::function<bool()> done) {
    return [done = std::move(done)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    };
}

// Every error line the client logged, for the failure message; a content boot logs none.
std::string ErrorLines(const rt::LogCapture& log) {
    std::string lines;
    for (const auto& line : log.Lines())
        if (line.type == rt::LogType::Error || line.type == rt::LogType::Exception) lines += line.text + "\n";
    return lines;
}

// As the client's --content-delivery: the root from title storage.
void BootFromContentDelivery(JourneyDriver& d) {
    ContentSource content;
    content.contentDelivery = true;
    d.SetContentSource(content);
}

TEST(Journeys, ContentIsDownloadedWithConsentCachedAndUsedAgainWithoutAsking) {
    ASSERT_GT(BundlesInTheMap(), 0u) << "the shipped content is not packed in " << kCdn;
    JourneyDriver d("content");
    ASSERT_TRUE(Journeys::MakeReturningPlayer(d));
    cdnserver::CdnServer cdn(kCdn);
    ASSERT_TRUE(cdn.Start());
    ASSERT_TRUE(NameTheContentRoot(d, cdn.Root()));
    BootFromContentDelivery(d);

    rt::LogCapture log;
    d.Start();
    ASSERT_TRUE(d.WaitFor([&] { return ConsentMessage(d).find("The game needs " + SizeToDownload()) == 0; },
                          "the download consent for " + SizeToDownload()));
    EXPECT_EQ(cdn.BundleRequests(), 0);
    ASSERT_TRUE(d.Tap("BootCanvas/DownloadPopup/AcceptButton"));
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] { return d.CurrentContext() == "Contexts/MainMenu"; }),
                          "the main menu after the download", 20000));
    EXPECT_EQ(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
    EXPECT_EQ(CachedBundles(d), BundlesInTheMap());
    EXPECT_EQ(AssetBundleManager::ContentCache().GetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY),
              ReadFile(kCdn / "BundleMapHashcode.txt"));

    const int requestsBefore = cdn.Requests();
    d.Restart();
    bool asked = false;
    ASSERT_TRUE(d.WaitFor(
        [&] {
            asked = asked || !ConsentMessage(d).empty();
            return d.CurrentContext() == "Contexts/MainMenu" && !d.InTransition();
        },
        "the main menu from the cache", 20000));
    EXPECT_FALSE(asked);
    // The menus read the cards from their bundles.
    auto* bundles = dynamic_cast<AssetBundleManager*>(ServicesManager::Get<IAssetBundleManager>());
    ASSERT_NE(bundles, nullptr);
    EXPECT_TRUE(bundles->isDownloadingSkipped());
    EXPECT_TRUE(bundles->IsLoaded("card_fireball"));
    auto* assets = dynamic_cast<BundlesAssetManager*>(ServicesManager::Get<IAssetManager>());
    ASSERT_NE(assets, nullptr);
    EXPECT_NE(assets->GetCardByUniqueIDHash(rt::StringHash("13dd637d2632463baafbcddfd07f50a2")), nullptr);
    EXPECT_NE(assets->GetIcon("HardCurrency"), nullptr)
        << "the currency icon does not travel with the UI data";
    // Only the hash file travels: the bundles come from the cache.
    EXPECT_EQ(cdn.Requests(), requestsBefore + 1);
    EXPECT_EQ(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
    EXPECT_EQ(ErrorLines(log), "");
}

}  // namespace

namespace {

// The boot screen's progress label (a rich text).
std::string ProgressLabel(const JourneyDriver& d) {
    rt::GameObject* label = d.Find("BootCanvas/ProgressLabel");
    auto* text = label ? label->GetComponent<rt::RichText>() : nullptr;
    return text ? text->GetText() : std::string();
}

int LinesWith(const rt::LogCapture& log, std::string_view fragment) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
}

TEST(Journeys, AContentServerThatIsDownIsRetriedWithBackOffAndTheBootGoesOnWhenItIsBack) {
    ASSERT_GT(BundlesInTheMap(), 0u) << "the shipped content is not packed in " << kCdn;
    JourneyDriver d("content-down");
    ASSERT_TRUE(Journeys::MakeReturningPlayer(d));
    cdnserver::CdnServer cdn(kCdn);
    ASSERT_TRUE(cdn.Start());  // for a port the client will be told; then the server goes down
    cdn.Stop();
    ASSERT_TRUE(NameTheContentRoot(d, cdn.Root()));
    BootFromContentDelivery(d);
    // Short waits between attempts; they still double after each failure in a row.
    struct ShortRetries {
        float saved = CobbalEngine::Tasks::RetryDelay::Seconds();
        ShortRetries() { CobbalEngine::Tasks::RetryDelay::SetSeconds(0.02f); }
        ~ShortRetries() { CobbalEngine::Tasks::RetryDelay::SetSeconds(saved); }
    } shortRetries;

    rt::LogCapture log;
    d.Start();
    ASSERT_TRUE(d.WaitFor(
        GivingTheDownloadsTime([&] { return LinesWith(log, "(keeps failing: 3 attempts in a row)") > 0; }),
        "three failed attempts in a row", 20000));
    EXPECT_GE(LinesWith(log, "BundleMapHashcode.txt"), 1);
    EXPECT_EQ(LinesWith(log, ". Retrying in 0.02 s"), 1);
    EXPECT_EQ(LinesWith(log, ". Retrying in 0.04 s (keeps failing: 2 attempts in a row)"), 1);
    EXPECT_EQ(ProgressLabel(d), "The content server cannot be reached. Trying again...");
    EXPECT_EQ(d.CurrentContext(), "Contexts/Boot");

    ASSERT_TRUE(cdn.Start(cdn.Port()));
    d.Note("the content server is back");
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] {
                              return ConsentMessage(d).find("The game needs " + SizeToDownload()) == 0;
                          }),
                          "the download consent once the server is back", 20000));
    EXPECT_EQ(ProgressLabel(d), "0%");
    ASSERT_TRUE(d.Tap("BootCanvas/DownloadPopup/AcceptButton"));
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] { return d.CurrentContext() == "Contexts/MainMenu"; }),
                          "the main menu after the download", 20000));
    EXPECT_EQ(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
}

}  // namespace

namespace {

// A new install: the content update asked first, then the agreement, then the first tutorial's match, with
// the content (the tutorial set) from the content-delivery folder.
TEST(Journeys, AFirstStartAsksForTheContentUpdateThenTheAgreementAndPlaysTheFirstTutorial) {
    ASSERT_GT(BundlesInTheMap(), 0u) << "the shipped content is not packed in " << kCdn;
    cdnserver::CdnServer cdn(kCdn);
    ASSERT_TRUE(cdn.Start());
    JourneyDriver d("content-first-start");
    ASSERT_TRUE(NameTheContentRoot(d, cdn.Root()));
    BootFromContentDelivery(d);
    rt::LogCapture log;
    d.Start();
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] {
                              return ConsentMessage(d).find("The game needs " + SizeToDownload()) == 0;
                          }),
                          "the download consent", 20000));
    EXPECT_EQ(d.Find("BootCanvas/EulaPanel"), nullptr);
    ASSERT_TRUE(d.Tap("BootCanvas/DownloadPopup/AcceptButton"));
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }),
                          "the agreement panel after the download", 20000));
    // Only the tutorial set travels before the first match.
    EXPECT_LT(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
    EXPECT_GT(cdn.BundleRequests(), 0);
    EXPECT_EQ(AssetBundleManager::ContentCache().GetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY), "");
    ASSERT_TRUE(Journeys::AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game"));
    EXPECT_EQ(ErrorLines(log), "");
}

}  // namespace

namespace {

// The client executable, beside this test program.
fs::path ClientExecutable() {
    return fs::canonical("/proc/self/exe").parent_path() / "vantor";
}

// The client executable run headless on a data folder, its output in the folder's client.log; stopped as
// a player's device stops it (SIGTERM) once `done` holds or its frames ran out. Its exit status, or -1
// when it could not be started.
int RunTheClient(const fs::path& data, std::vector<std::string> args, const std::function<bool()>& done) {
    args.insert(args.begin(), {ClientExecutable().string(), "--headless", "--frames", "1800"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string dataVariable = "VANTOR_DATA=" + data.string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("VANTOR_DATA=", 0) != 0) env.push_back(*e);
    env.push_back(dataVariable.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (data / "client.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // Bounded: 1,800 frames at 60 per second end the client after 30 s whatever happens.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (done()) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The shipped executable takes its content from the content-delivery server only when its command line
// says so: the root from title storage (--content-delivery) or given (--content-root). It then fetches the
// map's hash and the map and waits for the player's consent before any bundle; a plain start boots from
// its resources without asking any server, even when title storage names one.
TEST(Journeys, TheClientExecutableBootsFromTheContentServerOnlyWhenItsCommandLineSaysSo) {
    if (!fs::exists(ClientExecutable())) GTEST_SKIP() << "the client is not built beside the tests";
    ASSERT_GT(BundlesInTheMap(), 0u) << "the shipped content is not packed in " << kCdn;
    cdnserver::CdnServer cdn(kCdn);
    ASSERT_TRUE(cdn.Start());
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool titleStorageNamesTheRoot;
        bool asksTheServer;
    };
    const Case cases[] = {
        {"a plain start", {}, true, false},
        {"--content-delivery", {"--content-delivery"}, true, true},
        {"--content-root", {"--content-root", cdn.Root()}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data =
            fs::temp_directory_path() / ("vantor-exe-content-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        if (c.titleStorageNamesTheRoot) {
            ASSERT_TRUE(NameTheContentRoot(data, cdn.Root()));
        }
        const int before = cdn.Requests();
        const int bundlesBefore = cdn.BundleRequests();
        // The plain start is given two seconds to ask once it is booting (a loaded machine can take longer
        // than that to reach main, and a stop before then is no stop of the client); the others stop once
        // hash and map have travelled.
        std::optional<std::chrono::steady_clock::time_point> booting;
        const int status = RunTheClient(data, c.args, [&] {
            if (c.asksTheServer) return cdn.Requests() - before >= 2;
            if (!booting) {
                if (ReadFile(data / "client.log").find("vantor: booting") == std::string::npos) return false;
                booting = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - *booting > std::chrono::seconds(2);
        });
        const std::string log = ReadFile(data / "client.log");
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(cdn.Requests() - before, c.asksTheServer ? 2 : 0) << log;
        EXPECT_EQ(cdn.BundleRequests(), bundlesBefore) << log;
        fs::remove_all(data);
    }
}

}  // namespace
