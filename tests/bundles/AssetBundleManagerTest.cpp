/*
 * Drives the asset bundle manager against a loopback content server and checks its start-up, its
 * downloads and how it loads and unloads bundles. A typical test publishes a SampleContent, may
 * seed the content cache with StoreMap, registers a manager and then waits for a condition on it.
 * Results are read from the manager's state, the server's hit counts, the cached records and the
 * captured log. Registering the manager sets its start-up going, so content, cache and hooks have
 * to be in place before that. BundleLoadingTest begins with the map already stored, and
 * TitleStorageStartTest takes the content root from a scripted slot instead of a fixed address.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "BundleFolderTest.h"
#include "ContentServer.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "bundles/AssetBundle.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "engine/tasks/RetryDelay.h"
#include "engine/tasks/TransferRetries.h"
#include "platform/sdk/Orbit.h"
#include "session/connections/TitleStorageConfig.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/contexts/ContextManager.h"

namespace CobbalEngine::AssetBundles {
namespace {

namespace fs = std::filesystem;
using Testing::ContentServer;
using Testing::SampleContent;

// Binary mode keeps every byte as written, including the zero byte inside sfx_bank.bnk. A file
// that cannot be opened gives an empty string, so a missing file shows up as a failed comparison.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sample: three audio banks, a variant family, shared dependencies and the tutorial set.
SampleContent Sample() {
    SampleContent c;
    // The bank's length of 8 is given because its text has a zero byte after BKHD; without it the
    // string would end at 4 characters. gamescene asks for ui.4k, which no bundle here is called,
    // so the manager has to settle on a variant that exists.
    c.Add("audio_events", "sfx_events", {}, "sfx_events.xml", "<?xml version=\"1.0\"?><banks/>", 2)
        .Add("audio_notes", "sfx_notes", {}, "sfx_notes.txt", "bank notes", 2)
        .Add("audio_bank", "sfx_bank", {}, "sfx_bank.bnk", std::string("BKHD\0\x01\x02\xff", 8), 10)
        .Add("shared", "shared_art", {}, {}, "content", 3)
        .Add("ui.sd", "ui_data", {}, {}, "content", 5)
        .Add("ui.hd", "ui_data_hd", {}, {}, "content", 50)
        .Add("gamescene", "gamescene_root", {"shared", "ui.4k"}, {}, "content", 7)
        .Add("card_fire", "card_fire", {"shared"}, {}, "content", 11);
    // The au and ui entries hold asset ids, not bundle names: ui_data is the id of the bundle
    // ui.sd. The nev entry holds the bundle name shared, whose id is shared_art, and that bundle
    // is later found in neverUnloadedBundles.
    c.members["au"] = {"sfx_events", "sfx_notes", "sfx_bank"};
    c.members["ui"] = "ui_data";
    c.members["ttC1"] = {"card_fire"};
    c.members["nev"] = {"shared"};
    return c;
}

class AssetBundleManagerTest : public Testing::BundleFolderTest {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(server_.running());
        MakeFolder("abm");
        UseFolder();
        Core::RegisterEngineCoreTypes();
        RegisterContentBundleTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, while server_ is still there to answer. Bundles and then the
        // remaining objects are cleared so that the next test in the process starts without them.
        app_.reset();
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::ObjectTable::DestroyAll();
        ReleaseFolder();
    }

    // A manager on the loopback server; `tutorialDone` answers the player record's question.
    AssetBundleManager* Start(bool tutorialDone = true) {
        // The hooks and the address are set before RegisterService, because registration already
        // begins the start-up. With m_useCDN off the content root is m_webStorageBaseUrl, so no
        // title storage is needed.
        auto* m = rt::CreateInstance<AssetBundleManager>();
        m->m_useCDN = false;
        m->m_webStorageBaseUrl = server_.Root();
        m->hasReceivedPlayerData = [] { return true; };
        // tutorialDone is captured by value, as the manager keeps calling the hook after Start has
        // returned.
        m->lastTutorialLevelBeforeMainMenuCompleted = [tutorialDone] { return tutorialDone; };
        Core::ServicesManager::Instance()->RegisterService<Core::IAssetBundleManager>(m);
        return m;
    }
    // Steps game time by 16 ms a frame and sleeps 1 ms of real time, so transfers get a chance to
    // move. Frames(20) is 0.32 s of game time. Tests use it to show that nothing happens, where
    // there is no condition to wait for.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app_->Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Writes the hash and the compressed map as a pair, the state a finished full pass leaves
    // behind. It must run before the manager is registered, since start-up compares the stored
    // hash with the server's.
    void StoreMap(const SampleContent& c) {
        AssetBundleManager::ContentCache().SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY, c.Hash());
        AssetBundleManager::ContentCache().SetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY,
                                                     c.Compressed());
    }
    // Path of a file unpacked from an audio bundle, in the data folder under the test's own
    // folder.
    fs::path Data(const std::string& file) const { return dir_ / "data" / file; }

    ContentServer server_;
};

// A service configuration listing the manager registers the shipped configured asset, not a fresh one.
TEST_F(AssetBundleManagerTest, ConfigurationComesFromItsServiceResource) {
    // Only the type name is passed in, so the values checked below, such as the game scene's
    // context tag, have to come from the resource.
    Core::ServicesProvider::Create(AssetBundleManager::StaticType().fullName);
    auto* m = dynamic_cast<AssetBundleManager*>(Core::ServicesManager::Get<Core::IAssetBundleManager>());
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(rt::Resources::Exists("Services/AssetBundleManager"));
    EXPECT_EQ(m->bundleSource(), BundleSource::DownloadStorage);
    EXPECT_EQ(m->BundlePlatformFolder(), "Android/");
    EXPECT_EQ(m->m_gameSceneContextTag, "Contexts/Game");  // the shipped game scene's context
    EXPECT_TRUE(m->m_useCDN);
    // The content root then comes from the run's title-storage configuration.
    ASSERT_TRUE(m->titleStorageConfigData);
    EXPECT_EQ(m->titleStorageConfigData(), TitleStorageConfig::Current());
    EXPECT_NE(TitleStorageConfig::Current()->CDNInfoStorage(), nullptr);
}

TEST_F(AssetBundleManagerTest, UnchangedHashSkipsEveryDownload) {
    SampleContent c = Sample();
    c.Publish(server_);
    StoreMap(c);
    AssetBundleManager* m = Start();
    ASSERT_TRUE(Until([&] { return m->isDownloadingSkipped(); }));
    // The extra frames give a late request time to reach the server before the hit counts are
    // checked for zero.
    Frames(20);
    ASSERT_NE(m->assetBundleMap(), nullptr);
    EXPECT_EQ(m->assetBundleMap()->ids.size(), c.bundles.size());
    EXPECT_FALSE(m->ShowAcceptDownloadPopup());
    EXPECT_FALSE(m->isAudioDownloadingStarted());
    EXPECT_FALSE(m->isDownloadingStarted());
    EXPECT_EQ(m->TutorialID(), 0);
    // One request for the hash is all that start-up costs here. The hash matches, so the map comes
    // from the cache and its file is not asked for.
    EXPECT_EQ(server_.Hits("BundleMapHashcode.txt"), 1);
    EXPECT_EQ(server_.Hits("BundleMapCompressed.txt"), 0);
    EXPECT_EQ(server_.TotalBundleHits(), 0);
    EXPECT_FALSE(fs::exists(Data("sfx_events.xml")));
    EXPECT_EQ(m->neverUnloadedBundles().count("shared"), 1u);
}

TEST_F(AssetBundleManagerTest, ChangedHashMeasuresWaitsForConsentThenRunsTheFullPass) {
    SampleContent c = Sample();
    c.Publish(server_);
    // An old map is stored; one bundle already has the matching record, another a bare number.
    AssetBundleManager::ContentCache().SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY, "old");
    AssetBundleManager::ContentCache().SetString("Bundle_Crc_shared",
                                                 "Bundle_Crc_" + std::to_string(c.Crc("shared")));
    // A valid record repeats the prefix in its value, as the one for shared does. The bare number
    // is not accepted even though the checksum is right, so card_fire stays in the download and is
    // fetched once.
    AssetBundleManager::ContentCache().SetString("Bundle_Crc_card_fire", std::to_string(c.Crc("card_fire")));
    AssetBundleManager* m = Start();
    ASSERT_TRUE(Until([&] { return m->ShowAcceptDownloadPopup(); }));
    // Everything but shared (recorded) and ui.hd (not this device's variant).
    EXPECT_EQ(m->DataSizeToDownloadInKB(), 2 + 2 + 10 + 5 + 7 + 11);
    // Consent has not been given yet, so these frames must start neither the audio nor any other
    // bundle.
    Frames(30);
    EXPECT_FALSE(m->isAudioDownloadingStarted());
    EXPECT_EQ(server_.TotalBundleHits(), 0);

    m->AcceptedToDownloadMoreData(true);
    ASSERT_TRUE(Until([&] { return m->isDownloadingFinished(); }));
    EXPECT_EQ(m->TutorialID(), 1);
    // The contents of the audio bundles end up as plain files under the data folder, byte for
    // byte, each with the file name it was packed under.
    EXPECT_EQ(ReadFile(Data("sfx_events.xml")), "<?xml version=\"1.0\"?><banks/>");
    EXPECT_EQ(ReadFile(Data("sfx_notes.txt")), "bank notes");
    EXPECT_EQ(ReadFile(Data("sfx_bank.bnk")), std::string("BKHD\0\x01\x02\xff", 8));

    auto& store = AssetBundleManager::ContentCache();
    for (const char* name : {"audio_events", "audio_notes", "audio_bank", "ui.sd", "gamescene", "card_fire"})
        EXPECT_EQ(store.GetString(std::string("Bundle_Crc_") + name),
                  "Bundle_Crc_" + std::to_string(c.Crc(name)))
            << name;
    // The unused variant gets no record and no request, while shared keeps the record it had and
    // is not fetched again.
    EXPECT_FALSE(store.HasKey("Bundle_Crc_ui.hd"));
    EXPECT_EQ(server_.Hits("ui.hd"), 0);
    EXPECT_EQ(server_.Hits("shared"), 0);
    EXPECT_EQ(server_.Hits("card_fire"), 1);
    // These are the two records StoreMap seeds. Written after the full pass, they let a later
    // start with the same hash skip the downloads.
    EXPECT_EQ(store.GetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY), c.Hash());
    EXPECT_EQ(store.GetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY), c.Compressed());
}

// The downloaded content's records live in a store of their own: a map kept by an older client in the
// player's store is dropped from it, and the map, its hash and the bundles fetched are written beside it.
TEST_F(AssetBundleManagerTest, TheMapIsKeptInAStoreOfItsOwnApartFromThePlayersRecord) {
    SampleContent c = Sample();
    c.Publish(server_);
    auto& player = rt::KeyValueStore::Default();
    // DEVICE_ID has nothing to do with bundles and shows that the clean-up removes the map's two
    // keys and leaves the player's other values alone.
    player.SetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY, std::string(200000, 'p'));
    player.SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY, "old");
    player.SetString("DEVICE_ID", "d-1");
    AssetBundleManager* m = Start();
    ASSERT_TRUE(Until([&] { return m->ShowAcceptDownloadPopup(); }));
    m->AcceptedToDownloadMoreData(true);
    ASSERT_TRUE(Until([&] { return m->isDownloadingFinished(); }));
    // A second store opened on the same path reads the file rather than the live store's memory,
    // so this also checks that the removal was saved.
    rt::KeyValueStore playerOnDisk(player.Path());
    EXPECT_FALSE(playerOnDisk.HasKey(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY));
    EXPECT_FALSE(playerOnDisk.HasKey(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY));
    EXPECT_FALSE(playerOnDisk.HasKey("Bundle_Crc_card_fire"));
    EXPECT_EQ(playerOnDisk.GetString("DEVICE_ID"), "d-1");
    // The cache file lies in the same folder as the player's file, under its own name.
    rt::KeyValueStore cache(
        (fs::path(player.Path()).parent_path() / AssetBundleManager::CONTENT_CACHE_FILE).string());
    EXPECT_EQ(cache.GetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY), c.Compressed());
    EXPECT_EQ(cache.GetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY), c.Hash());
    EXPECT_EQ(cache.GetString("Bundle_Crc_card_fire"), "Bundle_Crc_" + std::to_string(c.Crc("card_fire")));
}

TEST_F(AssetBundleManagerTest, TutorialPassFetchesTheTutorialSetAndStoresNoHash) {
    SampleContent c = Sample();
    // It is in none of the member lists, which is why the tutorial pass passes over it. It has to
    // be added before Publish to be part of the map on the server.
    c.Add("card_ice", "card_ice");  // outside the tutorial set
    c.Publish(server_);
    AssetBundleManager* m = Start(/*tutorialDone=*/false);
    ASSERT_TRUE(Until([&] { return m->ShowAcceptDownloadPopup(); }));
    m->AcceptedToDownloadMoreData(true);
    ASSERT_TRUE(Until([&] { return m->isDownloadingFinished(); }));
    EXPECT_EQ(server_.Hits("gamescene"), 1);
    EXPECT_EQ(server_.Hits("card_fire"), 1);
    EXPECT_EQ(server_.Hits("ui.sd"), 1);  // asked for as ui.4k by gamescene and as the map's ui
    EXPECT_EQ(server_.Hits("ui.hd"), 0);
    // A stored hash would make the next start skip every download although card_ice is still
    // missing, so the tutorial pass must leave it unset.
    EXPECT_FALSE(AssetBundleManager::ContentCache().HasKey(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY));
    EXPECT_TRUE(m->IsLoaded("ui.sd"));

    // A match's bundles without the boot screen's request start nothing; with it the full pass fetches
    // what the tutorial set left out, skips what it has, and stores the hash and the map.
    m->OnBundlesForGameLoaded(false);
    Frames(5);
    EXPECT_EQ(server_.Hits("card_ice"), 0);
    m->OnBundlesForGameLoaded(true);
    // The tutorial pass has already reported its downloads as finished, so the stored hash is what
    // marks the end of the full pass here.
    ASSERT_TRUE(Until([&] {
        return AssetBundleManager::ContentCache().GetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY) ==
               c.Hash();
    }));
    EXPECT_EQ(
        AssetBundleManager::ContentCache().GetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY),
        c.Compressed());
    EXPECT_EQ(server_.Hits("card_ice"), 1);
    // The counts of gamescene and card_fire are still 1 from the tutorial pass: their records
    // match, so the full pass fetches only what is missing.
    EXPECT_EQ(server_.Hits("gamescene"), 1);
    EXPECT_EQ(server_.Hits("card_fire"), 1);
    EXPECT_EQ(server_.Hits("ui.hd"), 0);
}

// A stored map whose hash still matches but which no longer reads is dropped and fetched again, once:
// start-up goes on with the server's map instead of stopping on every launch.
TEST_F(AssetBundleManagerTest, CorruptStoredMapIsDroppedAndDownloadedAgain) {
    SampleContent c = Sample();
    c.Publish(server_);
    auto& store = AssetBundleManager::ContentCache();
    // The hash equals the server's, so start-up turns to the stored map first and finds only on
    // reading it that it is unusable.
    store.SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY, c.Hash());
    store.SetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY, "%%%% not a map");
    rt::LogCapture log;
    AssetBundleManager* m = Start();
    ASSERT_TRUE(Until([&] { return m->ShowAcceptDownloadPopup(); }));
    EXPECT_FALSE(m->startupFailed());
    EXPECT_NE(m->assetBundleMap(), nullptr);
    EXPECT_FALSE(m->isDownloadingSkipped());
    EXPECT_EQ(server_.Hits("BundleMapCompressed.txt"), 1);
    EXPECT_TRUE(
        log.HasFragment("[AssetBundleManager] The stored bundle map cannot be read: it does not decode"));
    EXPECT_TRUE(log.HasFragment("It is dropped and downloaded again"));
    // The server's map is in use by now but is not written to the store while consent is pending.
    // Until then the store has no map rather than the broken one.
    EXPECT_FALSE(store.HasKey(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY));
}

TEST_F(AssetBundleManagerTest, AnUnreadableBundleMapIsAskedForAgainUntilOneReads) {
    struct Case {
        const char* name;
        std::string compressed;
        const char* expected;
    };
    // Both of these decode, so they reach the checks made on the content of a map: an asset id may
    // belong to one bundle only, and a bundle name may not contain path parts.
    SampleContent dup;
    dup.Add("one", "same_id").Add("two", "same_id");
    SampleContent escape;
    escape.Add("../../outside", "evil");
    const Case cases[] = {
        {"not base64", "%%%% not a map",
         "[AssetBundleManager] The bundle map cannot be read: it does not decode"},
        {"duplicate ids", dup.Compressed(),
         "[AssetBundleManager] The bundle map cannot be read: the asset id same_id occurs twice. Asking again "
         "in 0.02 s"},
        {"path in a name", escape.Compressed(),
         "[AssetBundleManager] The bundle map cannot be read: the bundle name \"../../outside\" is not a "
         "plain file name. Asking again in 0.02 s"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        server_.Put("BundleMapHashcode.txt", std::string("hash of ") + k.name);
        server_.Put("BundleMapCompressed.txt", k.compressed);
        // Hit counts add up over the cases, so each case measures from where the one before left
        // off.
        const int hitsBefore = server_.Hits("BundleMapCompressed.txt");
        rt::LogCapture log;
        AssetBundleManager* m = Start();
        // Asked again, each wait longer, and counted as a failing transfer meanwhile (the boot screen's retry
        // text): start-up neither stops nor goes on.
        ASSERT_TRUE(Until([&] { return server_.Hits("BundleMapCompressed.txt") >= hitsBefore + 3; }));
        EXPECT_TRUE(log.HasFragment(k.expected)) << k.expected;
        EXPECT_TRUE(log.HasFragment("Asking again in 0.04 s (keeps failing: 2 attempts in a row)"));
        EXPECT_FALSE(m->startupFailed());
        EXPECT_FALSE(m->ShowAcceptDownloadPopup());
        // A rejected map is not kept, so nothing that needs the map can go on with a partly read
        // one.
        EXPECT_EQ(m->assetBundleMap(), nullptr);
        EXPECT_GT(Tasks::TransferRetries::Failing(), 0);
        // Once the server holds a map that reads, start-up goes on to the consent.
        SampleContent good = Sample();
        // Publishing replaces the bad files on the server; the manager picks the new map up on its
        // next attempt without being registered again.
        good.Publish(server_);
        ASSERT_TRUE(Until([&] { return m->ShowAcceptDownloadPopup(); }));
        EXPECT_NE(m->assetBundleMap(), nullptr);
        EXPECT_EQ(Tasks::TransferRetries::Failing(), 0);
        // Removes this case's manager, so the next case starts without one.
        Core::ServicesManager::Instance()->UnregisterService<Core::IAssetBundleManager>();
    }
}

// Loading on a map read from the store: nothing downloads until asked.
class BundleLoadingTest : public AssetBundleManagerTest {
protected:
    // The base fixture comes first, as it sets up the folder, the server and the application that
    // everything after it uses. The map is stored before Start, which is what makes start-up skip
    // the downloads.
    void SetUp() override {
        AssetBundleManagerTest::SetUp();
        content_ = Sample();
        // hero asks for fx.4k, which does not exist and resolves to fx.sd, while hero_b names
        // fx.hd outright. missing_one is in no map. common is used by both heroes and, unlike
        // shared, is not in the nev list.
        content_.Add("fx.sd", "fx_art")
            .Add("fx.hd", "fx_art_hd")
            .Add("common", "common_art")
            .Add("hero", "hero_a", {"shared", "common", "fx.4k", "missing_one"})
            .Add("hero_b", "hero_b", {"shared", "common", "fx.hd"});
        content_.Publish(server_);
        StoreMap(content_);
        m_ = Start();
        ASSERT_TRUE(Until([&] { return m_->isDownloadingSkipped(); }));
    }
    // The result of the look-up is dereferenced unchecked, so name must be a bundle of content_.
    const BundleDefinition& Def(const std::string& name) {
        return *m_->assetBundleMap()->DefinitionByBundleName(name);
    }
    SampleContent content_;
    AssetBundleManager* m_ = nullptr;
};

TEST_F(BundleLoadingTest, MergedWaitersGiveOneTaskAndRunInRequestOrder) {
    std::vector<std::string> calls;
    auto main = &Core::ServicesManager::Instance()->m_mainTasksManager;
    // Other tasks may already be active, so the check below compares with this count and not with
    // zero.
    const int before = main->ForegroundActiveCount();
    m_->LoadBundle(
        Def("card_fire"),
        [&](const std::string& id, rt::AssetBundle* b) {
            calls.push_back("first:" + id + ":" + (b ? b->GetName() : "null"));
        },
        false, 0, {}, false);
    m_->LoadBundle(
        Def("card_fire"), [&](const std::string& id, rt::AssetBundle*) { calls.push_back("second:" + id); },
        false, 0, {}, false);
    // No frame has run between the two requests, so the second finds the first still pending and
    // joins it instead of adding a task.
    EXPECT_EQ(main->ForegroundActiveCount(), before + 1);
    ASSERT_TRUE(Until([&] { return calls.size() == 2; }));
    // The callbacks get the asset id first and the bundle second, and they run in the order in
    // which the requests were made.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:card_fire:card_fire", "second:card_fire"}));
    EXPECT_EQ(server_.Hits("card_fire"), 1);
    // Already loaded: the callback runs before LoadBundle returns.
    bool now = false;
    m_->LoadBundle(
        Def("card_fire"), [&](const std::string&, rt::AssetBundle*) { now = true; }, true, 0, {}, false);
    // No frame runs between the call and this check, so a callback put off to a later step would
    // fail here.
    EXPECT_TRUE(now);
}

TEST_F(BundleLoadingTest, DependenciesFirstWithVariantsAndOneErrorForAMissingOne) {
    rt::LogCapture log;
    bool loaded = false;
    m_->LoadBundle(
        Def("hero"),
        [&](const std::string& id, rt::AssetBundle* b) {
            // The request went by the bundle name hero, but the callback is given the asset id
            // hero_a.
            loaded = id == "hero_a" && b != nullptr;
            // The dependencies arrived before the bundle itself.
            EXPECT_TRUE(m_->IsLoaded("shared"));
            EXPECT_TRUE(m_->IsLoaded("fx.sd"));
        },
        true, 0, {}, false);
    ASSERT_TRUE(Until([&] { return loaded; }));
    // The unknown dependency is reported once and does not keep hero from loading.
    EXPECT_EQ(log.Count("Asset bundle missing_one not found"), 1);
    EXPECT_EQ(server_.Hits("fx.sd"), 1);
    EXPECT_EQ(server_.Hits("fx.hd"), 0);
    // fx.4k is not in the map and becomes fx.sd; fx.hd is there and stays as asked, even though it
    // is not the variant a missing one falls back to; fx has no variant suffix and comes back
    // unchanged.
    EXPECT_EQ(m_->GetCorrectVariant("fx.4k"), "fx.sd");
    EXPECT_EQ(m_->GetCorrectVariant("fx.hd"), "fx.hd");
    EXPECT_EQ(m_->GetCorrectVariant("fx"), "fx");
    // The missing dependency must not leave a task behind that waits for it.
    EXPECT_EQ(Core::ServicesManager::Instance()->m_mainTasksManager.IncomingTasksCount(), 0);
}

TEST_F(BundleLoadingTest, UnloadKeepsADependencyAnotherLoadedBundleUses) {
    int loaded = 0;
    auto count = [&](const std::string&, rt::AssetBundle*) { ++loaded; };
    // card_fire and gamescene both depend on shared, and gamescene also brings in ui.sd through
    // its request for ui.4k.
    m_->LoadBundle(Def("card_fire"), count, true, 0, {}, false);
    m_->LoadBundle(Def("gamescene"), count, true, 0, {}, false);
    ASSERT_TRUE(Until([&] { return loaded == 2; }));
    // shared is also never unloaded by a plain unload; force it off the list to test the sharing alone.
    std::vector<std::string> unloaded;
    auto note = [&](const std::string& name) { unloaded.push_back(name); };
    m_->UnloadBundle("card_fire", note, true, false);
    EXPECT_FALSE(m_->IsLoaded("card_fire"));
    EXPECT_TRUE(m_->IsLoaded("shared"));
    m_->UnloadBundle("gamescene", note, true, false);
    EXPECT_FALSE(m_->IsLoaded("ui.sd"));
    EXPECT_TRUE(m_->IsLoaded("shared")) << "never unloaded";
    // A direct request for shared is refused as well, and note is not called for it.
    m_->UnloadBundle("shared", note, false, false);
    EXPECT_TRUE(m_->IsLoaded("shared"));
    // The callback hears of the bundle that was asked for, not of dependencies: ui.sd went
    // together with gamescene and is not listed.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"card_fire", "gamescene"}));
    // Unloading everything does not spare the never-unloaded bundles.
    m_->UnloadAllBundles();
    EXPECT_FALSE(m_->IsLoaded("shared"));
}

TEST_F(BundleLoadingTest, SharedDependencyGoesWithTheLastUser) {
    int loaded = 0;
    auto count = [&](const std::string&, rt::AssetBundle*) { ++loaded; };
    // common is the bundle to watch: it is off the never-unloaded list, so only its users keep it
    // loaded. The missing dependency of hero does not stop the count from reaching 2.
    m_->LoadBundle(Def("hero"), count, true, 0, {}, false);
    m_->LoadBundle(Def("hero_b"), count, true, 0, {}, false);
    ASSERT_TRUE(Until([&] { return loaded == 2; }));
    m_->UnloadBundle("hero", {}, true, false);
    EXPECT_FALSE(m_->IsLoaded("fx.sd"));  // hero's alone
    EXPECT_TRUE(m_->IsLoaded("common"));  // hero_b still uses it
    m_->UnloadBundle("hero_b", {}, true, false);
    EXPECT_FALSE(m_->IsLoaded("fx.hd"));
    EXPECT_FALSE(m_->IsLoaded("common"));
}

TEST_F(BundleLoadingTest, ContextListsLoadAndUnloadByBranch) {
    // Menu covers its sub-contexts, so entering Menu/Home loads card_fire although no record is
    // named Menu/Home. Menu/Store has a record of its own and keeps Menu's bundles too.
    ContextAssetBundles menu{"Menu", true};
    menu.m_bundles->push_back({"card_fire", {}, {}, false, false});
    ContextAssetBundles store{"Menu/Store", false};
    store.m_bundles->push_back({"hero_b", {}, {}, /*ignoreAfterLoaded=*/true});
    // Entries configured before initialisation; restart the lookups the way OnInitialize builds them.
    m_->m_contextAssetBundles = {menu, store};
    m_->m_androidBundleSource = BundleSource::ApplicationStorage;  // OnInitialize rebuilds, starts nothing
    m_->OnInitialize();
    m_->m_androidBundleSource = BundleSource::DownloadStorage;
    // The count covers the record with exactly this tag. Menu/Home gives 0 even though entering it
    // loads the bundle listed for Menu.
    EXPECT_EQ(m_->GetLoadingOperationsForContext("Menu/Store"), 1);
    EXPECT_EQ(m_->GetLoadingOperationsForContext("Menu/Home"), 0);

    m_->LoadBundlesForContext("Menu/Home");
    ASSERT_TRUE(Until([&] { return m_->IsLoaded("card_fire"); }));
    m_->LoadBundlesForContext("Menu/Store");
    ASSERT_TRUE(Until([&] { return m_->IsLoaded("hero_b"); }));
    EXPECT_TRUE(m_->IsLoaded("card_fire"));
    EXPECT_EQ(server_.Hits("card_fire"), 1);
    // Once loaded, an entry with ignoreAfterLoaded no longer counts as work for its context, so
    // the 1 from before has become 0.
    EXPECT_EQ(m_->GetLoadingOperationsForContext("Menu/Store"), 0);  // ignoreAfterLoaded
    // Game lies outside the Menu branch, so the bundle held for that branch is let go.
    m_->LoadBundlesForContext("Game");
    EXPECT_FALSE(m_->IsLoaded("card_fire"));
}

// The shipped records on the shipped context tree, fed the targets the context manager passes when the main
// scene changes: the menu's content stays loaded on every menu screen (their tags are siblings of
// "Contexts/MainMenu", not names containing it) and leaves for a match; the game scene's goes with it.
TEST_F(BundleLoadingTest, ShippedContextListsFollowTheShippedContextTree) {
    RegisterUiFrameworkTypes();
    Core::ServicesProvider::Create(ContextManager::StaticType().fullName);
    ASSERT_NE(dynamic_cast<ContextManager*>(Core::ServicesManager::Get<Core::IContextManager>()), nullptr);
    auto* shipped = rt::Resources::Load<AssetBundleManager>("Services/AssetBundleManager");
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->m_contextAssetBundles.size(), 2u);
    // Fresh lists: the shipped asset's own stay empty for the rest of the process.
    for (const ContextAssetBundles& record : shipped->m_contextAssetBundles) {
        // The tag and the sub-context flag are the shipped ones; only the bundle differs. The game
        // context gets hero_b and the menu context card_fire, so one look at each bundle tells
        // which record is active.
        ContextAssetBundles copy{record.m_context, record.m_includeSubContexts};
        const bool game = record.m_context == shipped->m_gameSceneContextTag;
        copy.m_bundles->push_back({game ? "hero_b" : "card_fire", {}, {}, false, false});
        m_->m_contextAssetBundles.push_back(copy);
    }
    m_->m_androidBundleSource = BundleSource::ApplicationStorage;
    m_->OnInitialize();
    m_->m_androidBundleSource = BundleSource::DownloadStorage;
    // Decides whether one context lies under another. By name alone, Contexts/Settings would not
    // count as below Contexts/MainMenu, and the walk expects it to.
    m_->contextIsBelow = &AssetBundleManager::ContextIsBelowInTheContextTree;
    EXPECT_EQ(m_->GetLoadingOperationsForContext("Contexts/MainMenu"), 1);
    EXPECT_EQ(m_->GetLoadingOperationsForContext("Contexts/Game"), 1);

    // One move to a context, with what must be loaded once it has settled.
    struct Step {
        const char* target;
        bool menuContent;
        bool gameContent;
    };
    // The order matters, as each step starts from what the one before left loaded. The step from
    // EmptyScene to PveMap, for instance, checks that the menu's bundle comes back after both were
    // gone, and Game is entered from two different menu contexts.
    const Step walk[] = {
        {"Contexts/MainMenu", true, false},
        {"Contexts/Settings", true, false},
        {"Contexts/Pve", true, false},
        {"Contexts/PveLevelInfo", true, false},
        {"Contexts/Game", false, true},
        {"Contexts/PveResult", false, false},
        {"Contexts/EmptyScene", false, false},
        {"Contexts/PveMap", true, false},
        {"Contexts/MainMenu/Store", true, false},
        {"Contexts/Game", false, true},
        {"Contexts/PvpResult", false, false},
        {"Contexts/Pvp", true, false},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.target);
        m_->LoadBundlesForContext(step.target);
        // Unloads are at once; loads wait for their dependencies and tasks.
        Until([&] {
            return m_->IsLoaded("card_fire") == step.menuContent &&
                   m_->IsLoaded("hero_b") == step.gameContent;
        });
        EXPECT_EQ(m_->IsLoaded("card_fire"), step.menuContent);
        EXPECT_EQ(m_->IsLoaded("hero_b"), step.gameContent);
    }
}

// A repeated tag in the configured records is refused with an error; the first record stays.
TEST_F(BundleLoadingTest, ARepeatedContextTagIsAConfigurationError) {
    rt::Json fields = {{"$type", AssetBundleManager::StaticType().fullName},
                       {"m_androidBundleSource", 0},
                       {"m_contextAssetBundles",
                        {{{"m_context", "Contexts/Game"},
                          {"m_bundles", {{{"m_bundleName", "card_fire"}, {"m_ignoreAfterUnloaded", true}}}}},
                         {{"m_context", "Contexts/Game"}, {"m_bundles", rt::Json::array()}}}}};
    auto* made = rt::CreateInstance<AssetBundleManager>();
    rt::JsonReadContext reading;
    made->ReadJson(fields, reading);
    // Reading keeps both records. The repeated tag is refused later, in OnInitialize.
    ASSERT_EQ(made->m_contextAssetBundles.size(), 2u);
    ASSERT_EQ(made->m_contextAssetBundles[0].m_bundles->size(), 1u);
    EXPECT_TRUE(made->m_contextAssetBundles[0].m_bundles->front().m_ignoreAfterUnloaded);
    rt::LogCapture log;
    made->OnInitialize();
    EXPECT_EQ(log.Count("[AssetBundleManager] The context Contexts/Game is listed twice; the later entry is "
                        "ignored"),
              1);
    // The first record lists one bundle and the second none, so a result of 0 would mean that the
    // later record had replaced the first.
    EXPECT_EQ(made->GetLoadingOperationsForContext("Contexts/Game"), 1);
}

TEST_F(AssetBundleManagerTest, FailedLoadFromTheApplicationFolderIsAnError) {
    auto* m = rt::CreateInstance<AssetBundleManager>();
    m->m_androidBundleSource = BundleSource::ApplicationStorage;
    Core::ServicesManager::Instance()->RegisterService<Core::IAssetBundleManager>(m);
    rt::LogCapture log;
    bool called = false;
    // This definition is made by hand and belongs to no map or folder, so the load has to fail.
    BundleDefinition missing{"not_there", 1, {}, 1};
    m->LoadBundle(
        missing, [&](const std::string&, rt::AssetBundle*) { called = true; }, false, 0, {}, false);
    // The wait is on IsLoading because the callback does not run for a failed load; a caller that
    // waits for its callback alone would hear nothing.
    ASSERT_TRUE(Until([&] { return !m->IsLoading("not_there"); }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(m->IsLoaded("not_there"));
    EXPECT_TRUE(log.HasFragment("[AssetBundleManager] The bundle not_there failed to load: "));
}

// The content-delivery slot of title storage, answering each request from a script: failures first, then
// the file.
class ScriptedCdnStorage : public KyTitleStorage<CDNInfo> {
public:
    ScriptedCdnStorage() : KyTitleStorage(TitleStorageSlotType::CDN) {}
    std::string FileType() const override { return "json"; }
    // Answers within the call itself. Each failure uses up one of failures, so with 2 set the
    // first two requests fail and the third delivers rootUrl. Every request is counted, whatever
    // its outcome.
    void MakeRequest() override {
        ++requests;
        if (failures > 0) {
            --failures;
            OnTitleStorageFailure.Invoke(orbit::OrbitError::TitleStorageNotFound);
            return;
        }
        DeserializedObject = {7, rootUrl};
        LoadFile();
    }
    // Requests still to be failed; 0 makes the next one succeed.
    int failures = 0;
    int requests = 0;
    std::string rootUrl;
};

class TitleStorageStartTest : public AssetBundleManagerTest {
protected:
    void TearDown() override {
        // The flag is static and would outlast the test, so it is cleared for tests that expect
        // the SDK to be down at first.
        orbit::Orbit::SetInitialized(false);
        AssetBundleManagerTest::TearDown();
    }
    // Unlike Start, this leaves m_useCDN as created and hands over a title-storage configuration,
    // so the root is looked up there.
    AssetBundleManager* StartWithTitleStorage(
        TitleStorageUsageType usage = TitleStorageUsageType::EXCLUSIVE) {
        config_.SetTitleStorageUsage(usage);
        config_.SetCDNInfoStorage(storage_);
        auto* m = rt::CreateInstance<AssetBundleManager>();
        // Differs from the server's root, so DownloadStorageUrl shows whether the root from title
        // storage was taken over or this one was kept.
        m->m_webStorageBaseUrl = "http://127.0.0.1:1/configured/";
        // Points into the fixture, so the manager has to be gone before config_ is; the base
        // TearDown destroys the remaining objects while the fixture's members still exist.
        m->titleStorageConfigData = [this] { return &config_; };
        m->hasReceivedPlayerData = [] { return true; };
        m->lastTutorialLevelBeforeMainMenuCompleted = [] { return true; };
        Core::ServicesManager::Instance()->RegisterService<Core::IAssetBundleManager>(m);
        return m;
    }
    std::shared_ptr<ScriptedCdnStorage> storage_ = std::make_shared<ScriptedCdnStorage>();
    TitleStorageConfig config_;
};

TEST_F(TitleStorageStartTest, WaitsForTheSdkRetriesFailuresThenStartsFromTheRoot) {
    SampleContent c = Sample();
    c.Publish(server_);
    StoreMap(c);
    storage_->failures = 2;
    storage_->rootUrl = server_.Root();
    rt::LogCapture log;
    AssetBundleManager* m = StartWithTitleStorage();
    Frames(20);
    EXPECT_EQ(storage_->requests, 0);  // the SDK is not up yet
    orbit::Orbit::SetInitialized(true);
    // Until the root arrives the look-up counts as a failing transfer, which the boot screen tells.
    ASSERT_TRUE(Until([] { return Tasks::TransferRetries::Failing() == 1; }));
    ASSERT_TRUE(Until([&] { return m->isDownloadingSkipped(); }));
    EXPECT_EQ(Tasks::TransferRetries::Failing(), 0);
    // Two scripted failures and the one success.
    EXPECT_EQ(storage_->requests, 3);
    // Each failure in a row waits twice as long as the one before.
    EXPECT_EQ(log.Count("[AssetBundleManager] OnConnectionInfoTitleStorageFailure TitleStorageNotFound. "
                        "Retrying in 0.02 s"),
              1);
    EXPECT_EQ(log.Count("[AssetBundleManager] OnConnectionInfoTitleStorageFailure TitleStorageNotFound. "
                        "Retrying in 0.04 s (keeps failing: 2 attempts in a row)"),
              1);
    EXPECT_EQ(m->DownloadStorageUrl(), server_.Root());
    EXPECT_EQ(server_.Hits("BundleMapHashcode.txt"), 1);
    // A later answer of the slot does not start a second start-up.
    storage_->MakeRequest();
    Frames(10);
    EXPECT_EQ(server_.Hits("BundleMapHashcode.txt"), 1);
}

TEST_F(TitleStorageStartTest, AManagerReplacedWhileItsLookUpFailsIsNoLongerCountedAsFailing) {
    // Far more failures than the test waits for, so the look-up is still failing when the manager
    // is replaced.
    storage_->failures = 1000;
    orbit::Orbit::SetInitialized(true);
    StartWithTitleStorage();
    ASSERT_TRUE(Until([] { return Tasks::TransferRetries::Failing() == 1; }));
    rt::LogCapture log;  // the replacement has no title storage to read
    Core::ServicesManager::Instance()->RegisterService<Core::IAssetBundleManager>(
        rt::CreateInstance<AssetBundleManager>());
    // No frame has run since the replacement, so the old manager's failing look-up has to be taken
    // off the count during RegisterService.
    EXPECT_EQ(Tasks::TransferRetries::Failing(), 0);
}

TEST_F(TitleStorageStartTest, TheRootIsUsedAsItIsWithoutAnAddedSeparator) {
    std::string root = server_.Root();
    // Cuts off the last character, the separator. A root ending in 8080/ then gives a request
    // ending in 8080BundleMapHashcode.txt, and since that does not reach the server, the log is
    // what the test reads.
    storage_->rootUrl = root.substr(0, root.size() - 1);
    orbit::Orbit::SetInitialized(true);
    rt::LogCapture log;
    StartWithTitleStorage();
    ASSERT_TRUE(
        Until([&] { return log.Has("[DownloadTask] " + storage_->rootUrl + "BundleMapHashcode.txt"); }));
}

TEST_F(TitleStorageStartTest, BypassAndAnAddressThatIsNotAWebRootStopTheStartUp) {
    orbit::Orbit::SetInitialized(true);
    {
        rt::LogCapture log;
        AssetBundleManager* m = StartWithTitleStorage(TitleStorageUsageType::BYPASS);
        ASSERT_TRUE(Until([&] { return m->startupFailed(); }));
        EXPECT_EQ(log.Count("BYPASS has not been implemented yet for CDN TitleStorage."), 1);
        // storage_ is shared by the blocks of this test and its count is not reset, so the check
        // for zero has to come before the block that does send a request.
        EXPECT_EQ(storage_->requests, 0);
    }
    {
        // The slot answers without an error here; it is the address itself that is refused, and
        // the configured one stays in place.
        storage_->rootUrl = "file:///etc/";
        rt::LogCapture log;
        AssetBundleManager* m = StartWithTitleStorage();
        ASSERT_TRUE(Until([&] { return m->startupFailed(); }));
        EXPECT_EQ(log.Count("[AssetBundleManager] The content root from title storage is not an http(s) "
                            "address: \"file:///etc/\". Start-up stops"),
                  1);
        EXPECT_EQ(m->DownloadStorageUrl(), "http://127.0.0.1:1/configured/");
    }
    {
        rt::LogCapture log;
        auto* m = rt::CreateInstance<AssetBundleManager>();
        Core::ServicesManager::Instance()->RegisterService<Core::IAssetBundleManager>(m);
        // There is no wait: without a configuration hook the start-up has already failed when
        // RegisterService returns.
        EXPECT_TRUE(m->startupFailed());
        EXPECT_TRUE(
            log.HasFragment("[AssetBundleManager] No title-storage configuration gives the content root"));
    }
}

}  // namespace
}  // namespace CobbalEngine::AssetBundles
