// The client booting from the content-delivery folder over the loopback: title storage names the content root,
// the boot asks consent for the download, the content is downloaded and cached; a restart uses the cache
// without asking.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "CdnServer.h"
#include "JourneySteps.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "engine/tasks/RetryDelay.h"
#include "StringHash.h"
#include "ui/RichText.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/BundlesAssetManager.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"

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

// The stand-in SDK's world (kept in the journey's folder) names `root` in the content-delivery slot of the
// branch the shipped title-storage configuration asks for.
bool NameTheContentRoot(JourneyDriver& d, const std::string& root) {
    const fs::path state = d.Folder() / "orbitsdk" / "state.json";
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
    d.Note("title storage names the content root " + root);
    return true;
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

void BootFromContentDelivery(JourneyDriver& d) {
    d.SetExtraBootServices({std::string(AssetBundleManager::StaticType().fullName),
                            std::string(BundlesAssetManager::StaticType().fullName)});
}

TEST(Journeys, ContentIsDownloadedWithConsentCachedAndUsedAgainWithoutAsking) {
    ASSERT_GT(BundlesInTheMap(), 0u) << "the shipped content is not packed in " << kCdn;
    JourneyDriver d("content");
    ASSERT_TRUE(Journeys::MakeReturningPlayer(d));
    cdnserver::CdnServer cdn(kCdn);
    ASSERT_TRUE(cdn.Start());
    ASSERT_TRUE(NameTheContentRoot(d, cdn.Root()));
    BootFromContentDelivery(d);

    d.Start();
    ASSERT_TRUE(d.WaitFor([&] { return ConsentMessage(d).find("The game needs " + SizeToDownload()) == 0; },
                          "the download consent for " + SizeToDownload()));
    EXPECT_EQ(cdn.BundleRequests(), 0);
    ASSERT_TRUE(d.Tap("BootCanvas/DownloadPopup/AcceptButton"));
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] { return d.CurrentContext() == "Contexts/MainMenu"; }),
                          "the main menu after the download", 20000));
    EXPECT_EQ(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
    EXPECT_EQ(CachedBundles(d), BundlesInTheMap());
    EXPECT_EQ(rt::KeyValueStore::Default().GetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY),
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
    // Only the hash file travels: the bundles come from the cache.
    EXPECT_EQ(cdn.Requests(), requestsBefore + 1);
    EXPECT_EQ(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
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
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] {
                              return LinesWith(log, "(keeps failing: 3 attempts in a row)") > 0;
                          }),
                          "three failed attempts in a row", 20000));
    EXPECT_GE(LinesWith(log, "BundleMapHashcode.txt"), 1);
    EXPECT_EQ(LinesWith(log, ". Retrying in 0.02 s"), 1);
    EXPECT_EQ(LinesWith(log, ". Retrying in 0.04 s (keeps failing: 2 attempts in a row)"), 1);
    EXPECT_EQ(ProgressLabel(d), "The content server cannot be reached. Trying again...");
    EXPECT_EQ(d.CurrentContext(), "Contexts/Boot");

    ASSERT_TRUE(cdn.Start(cdn.Port()));
    d.Note("the content server is back");
    ASSERT_TRUE(d.WaitFor(
        GivingTheDownloadsTime([&] { return ConsentMessage(d).find("The game needs " + SizeToDownload()) == 0; }),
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
    d.Start();
    ASSERT_TRUE(d.WaitFor(
        GivingTheDownloadsTime([&] { return ConsentMessage(d).find("The game needs " + SizeToDownload()) == 0; }),
        "the download consent", 20000));
    EXPECT_EQ(d.Find("BootCanvas/EulaPanel"), nullptr);
    ASSERT_TRUE(d.Tap("BootCanvas/DownloadPopup/AcceptButton"));
    ASSERT_TRUE(d.WaitFor(GivingTheDownloadsTime([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }),
                          "the agreement panel after the download", 20000));
    // Only the tutorial set travels before the first match.
    EXPECT_LT(static_cast<size_t>(cdn.BundleRequests()), BundlesInTheMap());
    EXPECT_GT(cdn.BundleRequests(), 0);
    ASSERT_TRUE(Journeys::AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game"));
}

}  // namespace
