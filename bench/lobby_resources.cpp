// The online player-resources service applying a full player record, and rolling chests from the shipped
// loot tables.
#include <benchmark/benchmark.h>

#include <memory>

#include "Application.h"
#include "Log.h"
#include "Object.h"
#include "Random.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "engine/core/EngineCoreRegistration.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/LobbyResourcesRegistration.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"

namespace {

using namespace Kyr::Mobile::Messaging::ClientVantorLobby;

// Built from plain loops with no randomness, so every call returns the same record and runs can be
// compared.
MsgPlayerData FullRecord() {
    MsgPlayerData msg;
    msg.playerLevel = 5;
    msg.trophyCount = 1234;
    // Ids run from 1000 to 1199. The last field is true for every third card, 67 of the 200.
    for (int i = 0; i < 200; ++i) msg.cards.push_back({1000 + i, 5, 12, i % 3 == 0});
    for (int i = 0; i < 32; ++i) msg.heroes.push_back({5000 + i, 4, 3, false});
    // The decks refer only to ids listed above: 5000 to 5004 are among the heroes and 1000 to 1007
    // among the cards. Keep the ranges in step when changing either.
    for (int d = 0; d < 5; ++d)
        msg.decks.push_back({5000 + d, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}, 0});
    // Two shapes of section. The first 50 have the flag set and a zero time; the last ten are the
    // reverse, for example s = 50 gives {50, false, 1700000050, true}.
    for (uint32_t s = 0; s < 60; ++s)
        msg.fogSections.push_back({s, s < 50, s < 50 ? 0u : 1700000000u + s, s >= 50});
    for (uint32_t l = 1; l <= 60; ++l) msg.completedLevels.push_back(l);
    for (int q = 0; q < 200; ++q)
        msg.questValues.push_back({"QUEST_" + std::to_string(q), static_cast<uint32_t>(q)});
    for (int q = 0; q < 100; ++q) msg.completedQuests.push_back("MISSION_" + std::to_string(q));
    for (int q = 0; q < 4; ++q)
        msg.currentDailyQuests.push_back({"DAILY_" + std::to_string(q), false, 0, "SOFT_CURRENCY", 50});
    // The two lists are tied by quest id, so each reward must repeat the id of its quest.
    for (int q = 0; q < 20; ++q) {
        msg.specialEventDailyQuests.push_back(
            {"EVENT", "EVENT_QUEST_" + std::to_string(q), false, 1700000000});
        msg.specialEventDailyQuestsRewards.push_back(
            {"EVENT_QUEST_" + std::to_string(q), {"HARD_CURRENCY", 5}});
    }
    for (int t = 0; t < 40; ++t) msg.completedTutorialsData.push_back({static_cast<uint32_t>(t), 1});
    msg.currentPvpChests = {"Chest_PvP_Wood", "Chest_PvP_Silver"};
    return msg;
}

void BM_ApplyFullPlayerRecord(benchmark::State& state) {
    rt::RegisterRuntimeTypes();
    CobbalEngine::Core::RegisterEngineCoreTypes();
    RegisterLobbyResourcesTypes();
    rt::Log::SetConsole(false);  // each completed level is logged
    {
        auto app = std::make_unique<rt::Application>();
        auto* service = rt::CreateInstance<LobbyPlayerResourcesManager>();
        service->OnInitialize();
        // One message serves every pass. Only the first pass meets a fresh service; later ones
        // apply the record over an identical one.
        const MsgPlayerData msg = FullRecord();
        for (auto _ : state) {
            service->HandleMsgPlayerDataPayload(msg);
            benchmark::DoNotOptimize(service->PlayerObject());
        }
        // Runs while the application still exists, as app is destroyed at the closing brace.
        // Console logging stays off until both are gone.
        rt::ObjectTable::DestroyAll();
    }
    rt::Log::SetConsole(true);
}
BENCHMARK(BM_ApplyFullPlayerRecord)->Unit(benchmark::kMicrosecond);

// 10,000 chests of the shipped chest list in turn, at the five arenas; the rate is per item rolled.
void BM_RollShippedChests(benchmark::State& state) {
    rt::RegisterRuntimeTypes();
    RegisterLobbyResourcesTypes();
    // The table is static and the library may call this function several times, so each call
    // starts from an empty table.
    InventoryItemLookUpTable::Reset();
    rt::Log::SetConsole(false);  // the table loading lines
    const LobbyData* data = rt::Resources::Load<LobbyData>("Singletons/LobbyData");
    if (!data) {
        // This path returns before the end of the function, so it has to switch the console back
        // on itself.
        rt::Log::SetConsole(true);
        state.SkipWithError("the shipped lobby data does not load (run from the repository root)");
        return;
    }
    std::vector<const rt::TextAsset*> lists;
    for (const auto& list : data->m_leveledLists) lists.push_back(list.Get());
    InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                      data->m_stackDistributors.Get());
    // Looked up once here so that finding a chest by id is not part of the timing. The pointers
    // are used only until the Reset below.
    std::vector<const InventoryItem*> chests;
    for (const std::string& id : data->ChestList) chests.push_back(InventoryItemLookUpTable::Find(id));
    // A fixed seed starts every call from the same random sequence.
    rt::Random::InitState(1);
    int64_t items = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // The arena cycles through 1 to 5 while the chest index wraps at the end of the list:
            // i = 7 asks for arena 3.
            LootPairs rolled = chests[static_cast<size_t>(i) % chests.size()]->GetItems(1 + i % 5);
            items += static_cast<int64_t>(rolled.size());
            benchmark::DoNotOptimize(rolled);
        }
    }
    state.counters["items"] = benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsRate);
    // kInvert turns the rate into seconds per item: 20,000,000 items in one second give 5e-8,
    // which is 50 ns.
    state.counters["ns_per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The table is emptied before the assets it was loaded from are unloaded.
    InventoryItemLookUpTable::Reset();
    rt::Resources::UnloadAll();
    rt::Log::SetConsole(true);
}
BENCHMARK(BM_RollShippedChests)->Unit(benchmark::kMillisecond);

}  // namespace
