// The content pipeline: from an empty bundle cache to every sample bundle loaded over the loopback, and the
// card look-up by id hash among 10,000 loaded cards.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "KeyValueStore.h"
#include "Log.h"
#include "Packer.h"
#include "Paths.h"
#include "StringHash.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleArchive.h"
#include "bundles/BundleBuilder.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "content/tables/StringZipper.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/LobbyData.h"

namespace {

namespace fs = std::filesystem;
using CobbalEngine::AssetBundles::AssetBundleManager;
using CobbalEngine::AssetBundles::ContextAssetBundles;
using CobbalEngine::Core::ServicesManager;

// One engine for the whole program: the application, the registrations and a scratch folder.
struct Engine {
    // Each type registration runs once, before the application is created. The process id in the
    // folder name keeps two runs at the same time apart, and the first remove_all clears what an
    // earlier process with the same id left there.
    Engine() {
        rt::Log::SetConsole(false);
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        CobbalEngine::AssetBundles::RegisterContentBundleTypes();
        ProjectVantor::RegisterContentAssetTypes();
        dir = fs::temp_directory_path() / ("bench-content-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        app = std::make_unique<rt::Application>();
    }
    // The application is destroyed while its folder still exists; the folder goes last, with every
    // device and published bundle below it.
    ~Engine() {
        app.reset();
        fs::remove_all(dir);
    }
    // Steps frames until done; false after a minute.
    template <class F>
    bool Until(F done) {
        // The limit is real time, while each step advances the game by 0.016 s. The condition is
        // tested before the first step, so one that already holds costs no frame, and the limit is
        // only looked at between frames.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            app->Step(0.016f);
        }
        return true;
    }
    // A fresh device: an empty persistent folder (no bundle cache) and an empty key-value store.
    void FreshDevice(const std::string& name) {
        // A name used before is emptied, not reused. Call this before StartBundles and before
        // writing any key, since the default store is replaced here.
        const fs::path device = dir / name;
        fs::remove_all(device);
        fs::create_directories(device);
        rt::Paths::SetPersistentDataPath(device.string());
        rt::KeyValueStore::ResetDefault((device / "prefs.json").string());
    }
    AssetBundleManager* StartBundles(const std::string& root) {
        auto* m = rt::CreateInstance<AssetBundleManager>();
        m->m_useCDN = false;
        m->m_webStorageBaseUrl = root;
        m->m_gameSceneContextTag = "Game";
        m->m_contextAssetBundles = {ContextAssetBundles{"Menu", true}, ContextAssetBundles{"Game", false}};
        // Both callbacks answer true from the first frame, so the start does not depend on a
        // player record.
        m->hasReceivedPlayerData = [] { return true; };
        m->lastTutorialLevelBeforeMainMenuCompleted = [] { return true; };
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetBundleManager>(m);
        return m;
    }
    BundlesAssetManager* StartAssets() {
        auto* assets = rt::CreateInstance<BundlesAssetManager>();
        // The two tags repeat those that StartBundles lists in m_contextAssetBundles; change them
        // together.
        assets->m_homeContextTag = "Menu";
        assets->m_gameSceneContextTag = "Game";
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        return assets;
    }

    fs::path dir;
    std::unique_ptr<rt::Application> app;
};

// Built on first use. SampleServer and TenThousandCards call this inside their constructors, so
// the engine is complete before they are and, as a static, is destroyed after them: the server
// thread has ended before the folder is removed.
Engine& TheEngine() {
    static Engine engine;
    return engine;
}

// The packed sample content served over the loopback by cpp-httplib.
struct SampleServer {
    SampleServer() {
        Engine& e = TheEngine();
        // Packing comes before the mount, because cpp-httplib mounts only a directory that exists.
        // A failed pack does not stop the constructor; the benchmark checks packed.ok().
        packed = packer::Packer::PackFile(rt::Paths::AssetsRoot() + "/samples/bundles.json",
                                          (e.dir / "cdn").string());
        server.set_mount_point("/cdn/", (e.dir / "cdn").string());
        // Binding apart from listening makes the port known before the thread starts, so Root()
        // can name it.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop(), hence its own thread. The loop after it holds the
        // constructor back until the server runs, so the first request finds it ready.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SampleServer() {
        // stop() makes the listening call return, and only then can join() finish. Destroying a
        // thread that is still joinable would end the program.
        server.stop();
        thread.join();
    }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port) + "/cdn/"; }

    packer::PackResult packed;
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

void BM_EmptyCacheToAllSampleBundlesLoaded(benchmark::State& state) {
    Engine& e = TheEngine();
    static SampleServer server;
    if (!server.packed.ok()) {
        state.SkipWithError("the samples do not pack");
        return;
    }
    auto& initial = ServicesManager::Instance()->m_bundlesInitialLoadingTasksManager;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The first run gets device0, the next device1, so no run finds the bundles of the one
        // before. The folder work stays outside the timing.
        e.FreshDevice("device" + std::to_string(run++));
        state.ResumeTiming();
        AssetBundleManager* bundles = e.StartBundles(server.Root());
        // The popup is the sign that the map has been read; the consent on the next lines then
        // lets the download go on.
        if (!e.Until([&] { return bundles->ShowAcceptDownloadPopup(); }))
            return state.SkipWithError("no map");
        bundles->AcceptedToDownloadMoreData(true);
        if (!e.Until([&] { return bundles->isDownloadingFinished(); }))
            return state.SkipWithError("no download");
        // Drops whatever the download left loaded, so the loading that follows starts with no
        // bundle in memory.
        bundles->UnloadAllBundles();
        BundlesAssetManager* assets = e.StartAssets();
        assets->LoadAll();
        if (!e.Until([&] { return !initial.isLoading(); })) return state.SkipWithError("no load");
        benchmark::DoNotOptimize(assets->GetFogPrefab());
        state.PauseTiming();
        bundles->UnloadAllBundles();
        state.ResumeTiming();
    }
    // Counts the definitions the packer produced, not the bundles seen loading.
    state.counters["bundles"] = static_cast<double>(server.packed.definitions.size());
}
// The fixed count bounds the disk use: the device folders stay until the engine is destroyed.
BENCHMARK(BM_EmptyCacheToAllSampleBundlesLoaded)->Unit(benchmark::kMillisecond)->Iterations(10);

// 10,000 cards, one per bundle as the content-delivery server publishes them, loaded from file addresses.
struct TenThousandCards {
    static constexpr int kCards = 10000;

    TenThousandCards() {
        Engine& e = TheEngine();
        const fs::path cdn = e.dir / "cards-cdn";
        fs::create_directories(cdn);
        std::vector<std::pair<std::string, std::string>> ids;  // asset id, bundle name
        // The fixed seed gives the same ids on each run of one build.
        std::mt19937_64 random(7);
        for (int i = 0; i < kCards; ++i) {
            // Two 64-bit numbers of 16 zero-padded hex digits each make 32 characters, and the
            // 33rd is the terminator.
            char id[33];
            std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(random()),
                          static_cast<unsigned long long>(random()));
            const std::string bundle = "card_" + std::to_string(i);
            ids.emplace_back(id, bundle);
            rt::BundleBuilder builder;
            std::string error, out;
            builder.Add(std::string(id) + ".json",
                        R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "CARD_)" +
                            std::to_string(i) +
                            R"(", "nodes": [{"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": ")" +
                            id + R"("}]})",
                        error);
            builder.Build(out, error);
            // The temporary stream closes at the end of this statement, so the file is complete at
            // once. Binary mode keeps its bytes equal to those the checksum on the next line
            // covers.
            std::ofstream(cdn / bundle, std::ios::binary) << out;
            crcs.push_back(rt::BundleArchive::Crc32(out));
            hashes.push_back(rt::StringHash(id));
        }
        // Both arrays follow the order of ids, so entry i of each describes card i. The first
        // definition reads {"n": "card_0", "c": its checksum, "d": [], "s": 1}.
        std::string map = R"({"ids": [)";
        for (size_t i = 0; i < ids.size(); ++i) map += (i ? ",\"" : "\"") + ids[i].first + "\"";
        map += R"(], "def": [)";
        for (size_t i = 0; i < ids.size(); ++i)
            map += std::string(i ? "," : "") + R"({"n": ")" + ids[i].second + R"(", "c": )" +
                   std::to_string(crcs[i]) + R"(, "d": [], "s": 1})";
        map += "]}";

        e.FreshDevice("cards");
        auto& store = rt::KeyValueStore::Default();
        const std::string root = "file://" + cdn.string() + "/";
        // The published hash and the stored one are the same word, so the zipped map in the store
        // counts as current and the start is expected to end in isDownloadingSkipped().
        std::ofstream(cdn / "BundleMapHashcode.txt") << "cards";
        store.SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY, "cards");
        store.SetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY, StringZipper::ZipString(map));
        AssetBundleManager* bundles = e.StartBundles(root);
        // The wait ends on success or on failure, so failure is tested once more afterwards; a
        // timeout also leaves ok false.
        ok = e.Until([&] { return bundles->isDownloadingSkipped() || bundles->startupFailed(); }) &&
             !bundles->startupFailed();
        if (!ok) return;
        assets = e.StartAssets();
        // These calls only request the cards; the frames stepped below bring them in. One card
        // that never arrives keeps the count under 10,000, and ok turns false after the minute.
        for (int32_t hash : hashes) assets->LoadCardAsset(hash);
        ok = e.Until([&] { return assets->LoadedCardCount() == static_cast<size_t>(kCards); });
    }

    std::vector<uint32_t> crcs;
    std::vector<int32_t> hashes;
    // Stays null when the bundle start fails, so read ok first.
    BundlesAssetManager* assets = nullptr;
    bool ok = false;
};

void BM_CardByIdHashAmongTenThousand(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count, and the cards should load once.
    static TenThousandCards cards;
    if (!cards.ok) {
        state.SkipWithError("the cards did not load");
        return;
    }
    std::mt19937 random(11);
    std::vector<int32_t> order(cards.hashes);
    // The shuffled copy keeps the look-ups from following the order in which the cards were
    // requested.
    std::shuffle(order.begin(), order.end(), random);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cards.assets->GetCardByUniqueIDHash(order[i]));
        // Wraps from 9,999 to 0 with a comparison, which adds less to the measured time than a
        // division would.
        if (++i == order.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardByIdHashAmongTenThousand);

}  // namespace
