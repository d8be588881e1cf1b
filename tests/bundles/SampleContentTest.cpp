/*
 * Packs the sample content into a temporary folder, serves it from an HTTP server on a free
 * loopback port and takes the bundle manager and the asset manager through one long scenario. Its
 * stages build on each other and can't be reordered: the download fills the cache, the full load
 * reads from it, the match load uses the map fetched at the start, and the second start finds the
 * same cache again. A request counter fed by the server's logger tells the test whether a bundle
 * came over the network or from the cache.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "Application.h"
#include "BundleFolderTest.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "Packer.h"
#include "Paths.h"
#include "Resources.h"
#include "StringHash.h"
#include "bundles/AssetBundle.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "content/localization/LocalizationManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/RetryDelay.h"
#include "lobby/resources/LobbyData.h"

namespace {

namespace fs = std::filesystem;
using CobbalEngine::AssetBundles::AssetBundleManager;
using CobbalEngine::AssetBundles::ContextAssetBundles;
using CobbalEngine::Core::ServicesManager;

// Unique ids in the sample data. The lobby data takes the hashes of the two hero ids, while the
// hero lookups further down take the strings themselves.
const std::string kSampleMax = "9b91128b9aea41c7921981468dc6f40b";
const std::string kSampleZed = "bf046d8ffedd4efebe3b8f397aea6209";
// The id expected on the power card of the first hero above.
const std::string kSampleDash = "44cb59a1dfb7494aa19e1fcbf35dc442";

// The shipped sample content, packed as the build packs it and served over the loopback, from an empty
// bundle cache to every bundle loaded.
class SampleContentTest : public CobbalEngine::AssetBundles::Testing::BundleFolderTest {
protected:
    void SetUp() override {
        MakeFolder("samples");
        // The output folder is also the one mounted below. Packing comes first because
        // set_mount_point returns false for a directory that doesn't exist.
        packed_ = packer::Packer::PackFile(rt::Paths::AssetsRoot() + "/samples/bundles.json",
                                           (dir_ / "cdn").string());
        // The message is evaluated only when the assertion fails, so the error list isn't read
        // after a good pack.
        ASSERT_TRUE(packed_.ok()) << packed_.errors.front();
        ASSERT_TRUE(server_.set_mount_point("/cdn/", (dir_ / "cdn").string()));
        // One request per connection: no server worker stays tied to an idle keep-alive
        // connection, which would also delay stopping the server.
        server_.set_keep_alive_max_count(1);
        // Runs on the server's threads, hence the atomic counter. rfind with position 0 matches
        // only at the start of the path, so requests for the bundle map are left out and the rest
        // are counted, whatever their status.
        server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            if (req.path.rfind("/cdn/BundleMap", 0) != 0) ++bundleRequests_;
        });
        // Binding here, before the thread starts, makes the port known to StartBundles. A failed
        // bind gives a negative number.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for at most 2000 sleeps of 1 ms, about two seconds. TearDown depends on this as
        // well, since stop() acts only on a running server and the join needs the listen call to
        // return.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

        UseFolder();
        // The types are registered before the application exists and before the test creates an
        // instance or loads a bundle.
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        CobbalEngine::AssetBundles::RegisterContentBundleTypes();
        ProjectVantor::RegisterContentAssetTypes();
        app_ = std::make_unique<rt::Application>();
    }
    // Also runs when an assertion in SetUp failed, possibly before the thread was started, hence
    // the joinable check. The thread has to be joined before the fixture is destroyed, because
    // destroying a joinable std::thread terminates the process. Bundles and resources are unloaded
    // before the remaining objects are destroyed.
    void TearDown() override {
        app_.reset();
        server_.stop();
        if (thread_.joinable()) thread_.join();
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        ReleaseFolder();
    }
    // Builds a new manager on each call and registers it as the bundle service. Calling it again
    // on the same folder stands for a restart of the game, with the cache still filled.
    AssetBundleManager* StartBundles() {
        auto* m = rt::CreateInstance<AssetBundleManager>();
        m->m_useCDN = false;
        // The path has to match the mount point set in SetUp, including the closing slash.
        m->m_webStorageBaseUrl = "http://127.0.0.1:" + std::to_string(port_) + "/cdn/";
        m->m_gameSceneContextTag = "Game";
        // The asset manager in the test is given the same two tags, so a change here has to be
        // made there too.
        m->m_contextAssetBundles = {ContextAssetBundles{"Menu", true}, ContextAssetBundles{"Game", false}};
        m->hasReceivedPlayerData = [] { return true; };
        m->lastTutorialLevelBeforeMainMenuCompleted = [] { return true; };
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetBundleManager>(m);
        return m;
    }

    // Kept after SetUp because the number of definitions gives the expected number of downloads.
    packer::PackResult packed_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> bundleRequests_{0};
};

TEST_F(SampleContentTest, DownloadsEverythingThenLoadsTheWholeCatalogue) {
    AssetBundleManager* bundles = StartBundles();
    // Waiting for either outcome lets a failed start show up in the next assertion instead of as a
    // timeout.
    ASSERT_TRUE(Until([&] { return bundles->ShowAcceptDownloadPopup() || bundles->startupFailed(); }));
    ASSERT_FALSE(bundles->startupFailed());
    EXPECT_GT(bundles->DataSizeToDownloadInKB(), 0);
    bundles->AcceptedToDownloadMoreData(true);
    ASSERT_TRUE(Until([&] { return bundles->isDownloadingFinished(); }));
    // One request for each definition but one: 12 definitions would have to give exactly 11. A
    // bundle fetched twice would break the equality too.
    EXPECT_EQ(bundleRequests_.load(), static_cast<int>(packed_.definitions.size()) - 1) << "all but ui.hd";
    EXPECT_TRUE(fs::exists(dir_ / "data" / "SoundbanksInfo.xml"));
    EXPECT_TRUE(fs::exists(dir_ / "data" / "Main.bnk"));

    // As the boot screen does: everything unloaded, then the whole programme from the cache.
    bundles->UnloadAllBundles();
    LobbyData::Instance()->m_availableHeroIdHashCodes = {rt::StringHash(kSampleMax),
                                                         rt::StringHash(kSampleZed)};
    // The power card checked below isn't among these two, so it has to become available without
    // being listed here.
    LobbyData::Instance()->m_availableCardIdHashCodes = {rt::StringHash("13dd637d2632463baafbcddfd07f50a2"),
                                                         rt::StringHash("05a9f19d9df043e0af42f604ed1cc85e")};
    auto* assets = rt::CreateInstance<BundlesAssetManager>();
    assets->m_homeContextTag = "Menu";
    assets->m_gameSceneContextTag = "Game";
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
    // Taken before LoadAll, so that a single bundle fetched during the load makes the comparison
    // below fail.
    const int downloaded = bundleRequests_.load();
    assets->LoadAll();
    auto& initial = ServicesManager::Instance()->m_bundlesInitialLoadingTasksManager;
    ASSERT_TRUE(Until([&] { return !initial.isLoading(); }));
    EXPECT_EQ(bundleRequests_.load(), downloaded) << "every bundle came from the cache";

    auto* max = assets->GetHeroByUniqueID(kSampleMax);
    // ASSERT guards the pointers that later lines dereference; EXPECT lets the remaining checks
    // run after a failure.
    ASSERT_NE(max, nullptr);
    ASSERT_NE(max->PowerCard(), nullptr);
    EXPECT_EQ(max->PowerCard()->GetUniqueID(), kSampleDash);
    ASSERT_NE(assets->GetHeroByUniqueID(kSampleZed), nullptr);
    ASSERT_EQ(assets->GetChaptersInfo().size(), 1u);
    ASSERT_NE(assets->GetChaptersInfo()[0], nullptr);
    EXPECT_EQ(assets->GetChaptersInfo()[0]->ListLevelInfos().size(), 15u);
    EXPECT_EQ(assets->GetPVELevelsCount(), 15);
    ASSERT_NE(assets->GetPVPLevelInfo(2), nullptr);
    // PVP levels carry negative ids: number 2 has the id -2.
    EXPECT_EQ(assets->GetPVPLevelInfo(2)->LevelId(), -2);
    for (auto* prefab : {assets->GetFogPrefab(), assets->GetLevelPinPrefab(),
                         assets->GetChapterGameObjectPrefab(), assets->GetPVEWorldSlidePrefab()})
        EXPECT_NE(prefab, nullptr);
    EXPECT_NE(assets->GetIcon("SOFT_CURRENCY"), nullptr);
    EXPECT_EQ(assets->GetChestOpeningData("CHEST_GOLD")->m_skin, "gold");
    EXPECT_NE(assets->GetChapter1StagesDifficultyTSVFile(), nullptr);
    EXPECT_NE(assets->GetNotificationsTextTSVFile(), nullptr);
    EXPECT_NE(assets->GetStoreData(), nullptr);
    EXPECT_NE(ServicesManager::Get<CobbalEngine::Core::ITutorialManager>(), nullptr);

    // Every name key of the loaded cards and heroes has a text in both shipped languages.
    auto* english = rt::CreateInstance<LocalizationManager>();
    // Despite the variable's name, this one manager serves both languages and is switched to
    // French in the second pass of the loop.
    english->m_supportedLanguages = {{rt::SystemLanguage::English, "en", "English", ""},
                                     {rt::SystemLanguage::French, "fr", "French", ""}};
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ILocalizationManager>(english);
    for (rt::SystemLanguage language : {rt::SystemLanguage::English, rt::SystemLanguage::French}) {
        english->LoadLanguage(language);
        for (const char* key : {"CARD_FIREBALL", "CARD_BUBBLE", "HERO_MAX", "HERO_ZED"}) {
            EXPECT_FALSE(assets->GetUniqueIdByLocalizationKey(key).empty()) << key;
            // A result equal to the key counts as a missing text, so the test only asks for
            // something different from the key.
            EXPECT_NE(english->GetLocalizedText(key), key) << key;
        }
        EXPECT_NE(english->GetLocalizedText(max->PowerCard()->NameKey()), max->PowerCard()->NameKey());
        ChapterInfo* chapter = assets->GetChaptersInfo()[0];
        EXPECT_NE(english->GetLocalizedText(chapter->TitleLocKey()), chapter->TitleLocKey());
        for (const auto& level : chapter->ListLevelInfos()) {
            ASSERT_NE(level.Get(), nullptr);
            EXPECT_NE(english->GetLocalizedText(level->LevelTitle()), level->LevelTitle());
        }
    }

    // A match of the tutorial set: its cards, hero and objects.
    const auto& map = *bundles->assetBundleMap();
    std::vector<int32_t> objects, heroes, cards;
    // The map lists ids as strings, while the loader takes their hashes.
    for (const auto& id : map.ttO[0]) objects.push_back(rt::StringHash(id));
    for (const auto& id : map.ttH[0]) heroes.push_back(rt::StringHash(id));
    for (const auto& id : map.ttC[0]) cards.push_back(rt::StringHash(id));
    bundles->LoadBundlesForContext("Game");
    // The three arguments have the same type, so the compiler wouldn't notice swapped lists:
    // objects, heroes, cards.
    assets->LoadBundlesForGame(objects, heroes, cards);
    ASSERT_TRUE(Until([&] { return assets->LoadingOfBundlesForGameCompleted(); }));
    EXPECT_NE(assets->GetObjectConfigByUniqueIDHash<WallConfig>(rt::StringHash("object_wall")), nullptr);
    EXPECT_NE(assets->GetFreeMovementCard(), nullptr);
    EXPECT_NE(assets->GetAnimatedZonePrefab(), nullptr);

    // A second start on the same device: the map is unchanged, nothing is downloaded.
    const int before = bundleRequests_.load();
    // The new manager takes over the service registration and finds the files that the first one
    // stored. It has to reach the skipped state with no popup accepted. Fetching the map again is
    // allowed, as the counter ignores it.
    AssetBundleManager* again = StartBundles();
    ASSERT_TRUE(Until([&] { return again->isDownloadingSkipped(); }));
    EXPECT_EQ(bundleRequests_.load(), before);
}

}  // namespace
