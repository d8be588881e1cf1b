// The whole client offline with the shipped content: a returning player's start, from the application's
// creation to the main menu standing (frames of 1/60 s of game time, as fast as they run), from the
// resources and from the content-delivery cache (the map's hash checked with a loopback content server, the
// bundles read from the cache), and one frame of the idle main menu with the heap allocations it makes
// ("allocs/frame", goal 0). Beside the times, counts that do not depend on the machine: the objects a boot
// leaves standing on the main menu ("objects") and the scene objects the scene-wide searches visit on the
// way ("scene visits") or per main-menu frame ("scene visits/frame"); per boot, the resource documents
// parsed ("documents", of which "parsed again" had been parsed before in that boot), the resource
// directories listed ("listings") and the cards whose behaviour graph was read ("card graphs").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CdnServer.h"
#include "GameObject.h"
#include "Log.h"
#include "Object.h"
#include "ResourceFolder.h"
#include "boot/ProgressSlider.h"
#include "bundles/AssetBundleManager.h"
#include "cardmodel/CardModelAssets.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

#include "CountingAllocator.h"
#include "support/InProcessClient.h"

namespace {

using namespace CobbalEngine::Core;
namespace fs = std::filesystem;

struct Quiet {
    rt::Subscription sink = rt::Log::AddSink([](rt::LogType, std::string_view) {});
};

// What one boot read, from a reset at its start.
struct BootReads {
    static void Reset() {
        rt::ResourceFolder::ResetCounts();
        ProjectVantor::CardModel::CardModelAssets::ResetCardGraphsRead();
    }
    static void Report(benchmark::State& state) {
        const rt::ResourceFolder::Counts& counts = rt::ResourceFolder::GetCounts();
        state.counters["documents"] = static_cast<double>(counts.documentsParsed);
        state.counters["parsed again"] = static_cast<double>(counts.documentsParsedAgain);
        state.counters["listings"] = static_cast<double>(counts.directoriesListed + counts.directoriesChecked);
        state.counters["card graphs"] =
            static_cast<double>(ProjectVantor::CardModel::CardModelAssets::CardGraphsRead());
    }
};

class Client {
public:
    // With contentDelivery the content comes from the content root that title storage gives, as with the
    // client's --content-delivery.
    explicit Client(bool contentDelivery = false) : client_(Start(contentDelivery)) {}
    static const fs::path& Folder() {
        static const fs::path folder = [] {
            fs::path f = fs::temp_directory_path() / ("vantor-bench-boot-" + std::to_string(::getpid()));
            fs::create_directories(f);
            return f;
        }();
        return folder;
    }
    void Step() { client_.Step(1.0f / 60); }
    // Frames until `done`; the count, or -1 past the frame limit or 20 s of real time (transfers run in
    // real time, frames as fast as they can).
    template <class F>
    int StepUntil(F done, int limit = 3600) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            if ((i & 63) == 0 && std::chrono::steady_clock::now() > end) break;
            Step();
        }
        return -1;
    }
    static bool OnMainMenu() {
        auto* contexts = ServicesManager::Get<IContextManager>();
        return contexts && contexts->CurrentContext() == "Contexts/MainMenu" &&
               !contexts->InContextTransition();
    }

private:
    static ClientSupport::ClientStart Start(bool contentDelivery) {
        ClientSupport::ClientStart start{Folder(), {}, {}};
        start.content.contentDelivery = contentDelivery;
        return start;
    }
    ClientSupport::InProcessClient client_;
};

// Once per program: the record of a player past the agreement and the tutorials before the main menu.
bool MakeReturningPlayer() {
    static const bool made = [] {
        Client client;
        // The agreement through the boot screen's own controls, as a new player accepts it.
        ProgressSlider* screen = rt::FindObjectOfType<ProgressSlider>();
        if (!screen || client.StepUntil([&] {
                return screen->AssetsLoaded() && screen->_eulaPanel &&
                       screen->_eulaPanel->IsActiveInHierarchy();
            }) < 0)
            return false;
        screen->_acceptEulaToggle->SetIsOn(true);
        screen->_eulaPlayGameButton->Press();
        IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
        TutorialManager* tutorials = nullptr;
        if (client.StepUntil([&] {
                tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
                return tutorials && tutorials->HasTutorialBeenLoaded() &&
                       player->GetTutorialCollectionId() > 0;
            }) < 0)
            return false;
        for (Tutorial* tutorial : tutorials->GetRuntimeTutorials()) player->CompleteTutorial(tutorial);
        using ProjectVantor::MobileLobby::OfflineTutorialCollections;
        if (auto last = OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(player->GetTutorialCollectionId()))
            player->SetLevelDone(-*last);
        return player->LastTutorialLevelBeforeMainMenuCompleted();
    }();
    return made;
}

void BM_BootToTheMainMenu(benchmark::State& state) {
    Quiet quiet;
    if (!MakeReturningPlayer()) {
        state.SkipWithError("the returning player could not be made");
        return;
    }
    int frames = 0;
    size_t objects = 0;
    uint64_t visits = 0;
    for (auto _ : state) {
        const uint64_t visitsBefore = rt::SceneSearchVisits();
        BootReads::Reset();
        auto client = std::make_unique<Client>();
        frames = client->StepUntil(Client::OnMainMenu);
        state.PauseTiming();
        visits = rt::SceneSearchVisits() - visitsBefore;
        objects = rt::ObjectTable::Count();
        BootReads::Report(state);
        client.reset();
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the main menu was not reached");
            return;
        }
    }
    state.counters["frames"] = frames;
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["scene visits"] = static_cast<double>(visits);
}
BENCHMARK(BM_BootToTheMainMenu)->Unit(benchmark::kMillisecond);

// Once per program: a loopback server over the content-delivery folder, named in the content-delivery slot of
// title storage, and the shipped content downloaded once (consent given) into the cache.
cdnserver::CdnServer* CachedContentServer() {
    static cdnserver::CdnServer* const server = []() -> cdnserver::CdnServer* {
        static cdnserver::CdnServer cdn(VANTOR_CDN_DIR);
        if (!MakeReturningPlayer() || !cdn.Start()) return nullptr;
        const fs::path state = Client::Folder() / "orbitsdk" / "state.json";
        std::ifstream in(state);
        nlohmann::json world = nlohmann::json::parse(in, nullptr, false);
        if (!world.is_object()) return nullptr;
        nlohmann::json files = nlohmann::json::array();
        for (const auto& file : world["titleStorage"])
            if (file.value("slot", 0) != 2) files.push_back(file);
        files.push_back({{"platform", "googleplay"},
                         {"slot", 2},
                         {"branch", "test"},
                         {"build", ""},
                         {"lastUpdated", "Mon Dec 28 06:00:00 2026"},
                         {"content", {{"version", 1}, {"root_url", cdn.Root()}}}});
        world["titleStorage"] = files;
        std::ofstream(state, std::ios::trunc) << world.dump();
        Client client(true);
        auto* bundles = dynamic_cast<CobbalEngine::AssetBundles::AssetBundleManager*>(
            ServicesManager::Get<IAssetBundleManager>());
        if (!bundles) return nullptr;
        // The consent as the popup's button gives it, once the map is read and measured.
        if (client.StepUntil([&] { return bundles->assetBundleMap() || bundles->startupFailed(); }, 1 << 30) <
                0 ||
            bundles->startupFailed())
            return nullptr;
        bundles->AcceptedToDownloadMoreData(true);
        if (client.StepUntil(Client::OnMainMenu, 1 << 30) < 0 || !bundles->isDownloadingFinished())
            return nullptr;
        return &cdn;
    }();
    return server;
}

void BM_BootToTheMainMenuFromCachedContent(benchmark::State& state) {
    Quiet quiet;
    cdnserver::CdnServer* cdn = CachedContentServer();
    if (!cdn) {
        state.SkipWithError("the shipped content could not be downloaded into the cache");
        return;
    }
    const int bundleRequests = cdn->BundleRequests();
    int frames = 0;
    size_t objects = 0;
    for (auto _ : state) {
        BootReads::Reset();
        auto client = std::make_unique<Client>(true);
        frames = client->StepUntil(Client::OnMainMenu, 1 << 30);
        state.PauseTiming();
        objects = rt::ObjectTable::Count();
        BootReads::Report(state);
        client.reset();
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the main menu was not reached");
            return;
        }
    }
    if (cdn->BundleRequests() != bundleRequests) state.SkipWithError("bundles were downloaded again");
    state.counters["frames"] = frames;
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BootToTheMainMenuFromCachedContent)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    Quiet quiet;
    if (!MakeReturningPlayer()) {
        state.SkipWithError("the returning player could not be made");
        return;
    }
    Client client;
    if (client.StepUntil(Client::OnMainMenu) < 0) {
        state.SkipWithError("the main menu was not reached");
        return;
    }
    // Past the opening tweens and the event log's first batch, which goes out once the start's records have
    // waited the queue's interval: a steady frame is what follows.
    using Kyr::Mobile::Services::KyEventLogQueueController;
    const int settle = static_cast<int>((KyEventLogQueueController::EventLogQueueFlushIntervalS + 1) * 60);
    for (int i = 0; i < settle; ++i) client.Step();
    const uint64_t before = gAllocations.load();
    const uint64_t visitsBefore = rt::SceneSearchVisits();
    for (auto _ : state) client.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["scene visits/frame"] = static_cast<double>(rt::SceneSearchVisits() - visitsBefore) /
                                           static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
