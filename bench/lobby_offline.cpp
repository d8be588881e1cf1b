// The offline lobby's costs: saving the whole player record (JSON, atomic store write with fsync) next to a
// bare write and fsync of the same bytes, and the offline service's answers to the queries a main-menu
// frame asks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Resources.h"
#include "engine/core/DelayedActionPool.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "playerrecord/PlayerSaveFormat.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"

namespace {

using namespace ProjectVantor;
using namespace std::chrono;

// Everything the benchmarks below share: the application, a scratch directory and the offline
// service on top of them. The constructor builds them in dependency order and the destructor takes
// them down, so the whole set lives and dies together.
struct OfflineWorld {
    std::unique_ptr<rt::Application> app;
    std::filesystem::path dir;
    // A plain pointer: nothing here deletes it. The object comes from rt::CreateInstance, and the
    // destructor leaves it to ObjectTable::DestroyAll.
    MobileLobby::FakeLobbyPlayerResourcesManager* service = nullptr;

    OfflineWorld() {
        RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        // The manual clock gets a fixed moment instead of the machine's time, so code that reads
        // it sees the same time in every run.
        app->GetManualClock()->SetUtcNow(sys_days(year(2026) / 12 / 27) + hours(10));
        // The process id keeps two runs at the same time apart, which matters because the
        // destructor deletes the whole directory.
        dir = std::filesystem::temp_directory_path() / ("bench-offline-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The default store must point into the scratch directory before the player is loaded: the
        // saves timed below go through this store.
        rt::KeyValueStore::ResetDefault((dir / "prefs.json").string());
        CobbalEngine::Core::DelayedActionPool::Instance();
        auto* data = rt::Resources::Load<FakeLobbyData>("Singletons/FakeLobbyData");
        // The lobby instance is handed over here and dropped again by SetInstance(nullptr) in the
        // destructor.
        MobileLobby::FakeMobileLobby::SetInstance(std::make_unique<MobileLobby::FakeMobileLobby>(data));
        service = rt::CreateInstance<MobileLobby::FakeLobbyPlayerResourcesManager>();
        service->OnInitialize();
        service->LoadPlayer();
        // A player some weeks in: a full collection, progress on quests, sections and levels.
        auto& lobby = MobileLobby::FakeMobileLobby::Instance();
        lobby.UnlockAllGadgets();
        lobby.UnlockAllHeroes();
        auto& p = lobby.GetPlayer();
        for (int i = 1; i <= 40; ++i) p.m_completedLevels.push_back(i);
        for (int i = 1; i < 8; ++i) p.m_mapSections.push_back({i, true, {}, false});
        for (int i = 0; i < 30; ++i) p.m_questValuesDictionary["Quest_" + std::to_string(i)] = i;
        for (int i = 0; i < 20; ++i) p.m_completedQuests.push_back("Mission_" + std::to_string(i));
        // These four entries are overwritten by index, not appended, so the list must already hold
        // at least four when this runs.
        for (int i = 0; i < 4; ++i)
            p.m_currentDailyQuests[static_cast<size_t>(i)].m_questId = "DQ_" + std::to_string(i);
        // The edits above only touched the record in memory; this puts the filled record in the
        // store before any benchmark starts.
        lobby.SavePlayer();
    }
    // Runs at program exit, since World() holds the object in a static. The default store is moved
    // off prefs.json before the directory is removed.
    ~OfflineWorld() {
        MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        app.reset();
        rt::ObjectTable::DestroyAll();
        rt::KeyValueStore::ResetDefault((dir / "after.json").string());
        std::filesystem::remove_all(dir);
    }
};

// Built on the first call and then shared, so changes carry over: the experience written by
// BM_SaveFullRecord is still in the record when a later benchmark uses it. Each benchmark calls
// this before its timed loop to keep the setup out of the measurement.
OfflineWorld& World() {
    static OfflineWorld world;
    return world;
}

void BM_SaveFullRecord(benchmark::State& state) {
    World();
    auto& lobby = MobileLobby::FakeMobileLobby::Instance();
    int32_t i = 0;
    for (auto _ : state) {
        lobby.GetPlayer().m_experience = ++i;  // a real change each time
        lobby.SavePlayer();
    }
    // Read back from the store after the loop, so this is the size of the last save as stored.
    state.counters["bytes"] = static_cast<double>(
        rt::KeyValueStore::Default().GetString(MobileLobby::FakeMobileLobby::PLAYER_OBJECT_KEY).size());
}

// The floor the save is measured against: the same bytes written to a file and fsynced.
void BM_BareFsyncOfTheSameBytes(benchmark::State& state) {
    World();
    // Serialized once, outside the loop, so the timed part is file work alone.
    std::string text =
        Persistence::PlayerSaveFormat::Write(MobileLobby::FakeMobileLobby::Instance().GetPlayer());
    std::string path = (World().dir / "bare.bin").string();
    for (auto _ : state) {
        // O_TRUNC makes each pass write the file from empty. Opening and closing are timed along
        // with the write and the fsync.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
        ::fsync(fd);
        ::close(fd);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The same record with no store and no disk. Set against BM_SaveFullRecord, it shows how much of a
// save is formatting.
void BM_SerializeRecordOnly(benchmark::State& state) {
    World();
    auto& player = MobileLobby::FakeMobileLobby::Instance().GetPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(Persistence::PlayerSaveFormat::Write(player));
}

// What the main menu asks in one frame: balances, level, deck, chests and their timers, daily quests,
// chapter, loot cap, notices.
void BM_MainMenuQueriesOneFrame(benchmark::State& state) {
    // Numbers and flags are folded into one sum and objects go to DoNotOptimize, so the compiler
    // cannot drop a query whose answer is otherwise unused. A query added here needs one or the
    // other.
    auto* s = World().service;
    for (auto _ : state) {
        int64_t sum = s->GetSoftCurrency() + s->GetHardCurrency() + s->GetTrophies() + s->GetCurrentArena() +
                      s->GetCurrentPlayerLevel() + s->GetExperience() + s->GetMaxPlayerLevel();
        benchmark::DoNotOptimize(s->GetCurrentPlayerLevelData());
        benchmark::DoNotOptimize(s->GetCurrentDeck());
        benchmark::DoNotOptimize(s->GetUnlockedGadgets());
        sum += s->IsFreeChestLocked() + s->IsParticipantChestLocked() + s->GetFlagForParticipantChestCount();
        std::chrono::system_clock::duration left{};
        sum += s->HasPVPChestTimeExceeded(left) + s->GetCurrentPvpChestsCount();
        // All three slots are asked for a name, whatever the chest count above returned.
        for (int i = 0; i < 3; ++i) sum += static_cast<int64_t>(s->GetPvpChestName(i).size());
        int32_t price = 0;
        sum += s->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price) + price;
        benchmark::DoNotOptimize(s->GetCurrentDailyQuests());
        benchmark::DoNotOptimize(s->GetDailyQuestCompletedTimes());
        for (int i = 0; i < 4; ++i) sum += s->IsDailyQuestReadyToRedeem(i) + s->DailyQuestHasBeenRedeemed(i);
        sum += s->CanBuyExtraDailyQuests() + s->GetCurrentChapter() + s->IsLootCapEmpty() +
               s->ShouldDisplayRateAppPopup() + s->GetShouldDisplayPromotion() + s->GetShouldDisplayDemote() +
               s->HasRedeemableQuest() + s->IsPvENew();
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFsyncOfTheSameBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerializeRecordOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuQueriesOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
