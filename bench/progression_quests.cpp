// The quest objectives' dispatch: 1,000 lobby gameplay events (match results, currency changes, level-ups)
// through 60 active objectives. The events pass the objectives' shared checks (kind, requirement, not
// redeemed, won match) and are turned down by each class's own filter, so that what is measured is the
// dispatch and not the offline lobby's save of a progress step. Three ways in: prebuilt records handed to
// the objectives' listener of each kind (the dispatch itself), the typed records fired on the lobby bus as
// the offline lobby sends them (the objectives only read them: no copy), and their JSON texts fired on the
// bus (one record rebuilt from its text per event).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Resources.h"
#include "engine/core/DelayedActionPool.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "progression/quests/QuestFactory.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::Quests;
using namespace ProjectVantor::MobileLobby::GameplayEvents;
using namespace std::chrono;

// The registered catalogues, but for their table loading: the shipped quest tables stay unloaded.
struct WithoutTableLoading final : MobileLobby::OfflineQuestCatalogues {
    explicit WithoutTableLoading(std::unique_ptr<OfflineQuestCatalogues> registered)
        : inner(registered ? std::move(registered) : std::make_unique<OfflineQuestCatalogues>()) {}
    void LoadTable(std::string_view, std::string_view) override {}
    std::optional<std::vector<std::string>> DrawDailyQuests(int32_t count) override {
        return inner->DrawDailyQuests(count);
    }
    std::optional<std::string> DailyQuestRewardId(std::string_view id) override {
        return inner->DailyQuestRewardId(id);
    }
    std::optional<std::string> DailyQuestSpecialEvent(std::string_view id) override {
        return inner->DailyQuestSpecialEvent(id);
    }
    std::optional<std::string> MissionSpecialEvent(std::string_view id) override {
        return inner->MissionSpecialEvent(id);
    }
    std::vector<MobileLobby::SpecialEventDailyQuest> SpecialEventDailyQuests() override {
        return inner->SpecialEventDailyQuests();
    }
    std::vector<MobileLobby::SpecialEventWindow> RunningSpecialEvents() override {
        return inner->RunningSpecialEvents();
    }
    std::optional<MobileLobby::QuestObjectiveReward> MissionObjective(std::string_view id) override {
        return inner->MissionObjective(id);
    }
    std::optional<MobileLobby::QuestObjectiveReward> AchievementObjective(std::string_view id) override {
        return inner->AchievementObjective(id);
    }
    std::unique_ptr<OfflineQuestCatalogues> inner;
};

struct QuestWorld {
    std::unique_ptr<rt::Application> app;
    std::filesystem::path dir;
    std::vector<std::unique_ptr<QuestObjective>> objectives;
    std::vector<std::unique_ptr<GameplayEventData>> events;
    std::vector<std::pair<GameplayEvent, std::string>> texts;

    QuestWorld() {
        RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        app->GetManualClock()->SetUtcNow(sys_days(year(2026) / 12 / 27) + hours(10));
        dir = std::filesystem::temp_directory_path() / ("bench-quests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        rt::KeyValueStore::ResetDefault((dir / "prefs.json").string());
        CobbalEngine::Core::DelayedActionPool::Instance();
        // Only the objectives below listen: the shipped quest tables stay unloaded.
        auto registered = MobileLobby::OfflineQuestCatalogues::Register(nullptr);
        if (!dynamic_cast<WithoutTableLoading*>(registered.get()))
            registered = std::make_unique<WithoutTableLoading>(std::move(registered));
        MobileLobby::OfflineQuestCatalogues::Register(std::move(registered));
        auto* data = rt::Resources::Load<FakeLobbyData>("Singletons/FakeLobbyData");
        MobileLobby::FakeMobileLobby::SetInstance(std::make_unique<MobileLobby::FakeMobileLobby>(data));

        auto add = [&](std::string_view keyword, Variables vars) {
            auto requirement = std::make_shared<AchievementRequirement>("", false);
            auto o = QuestFactory::MakeQuest(keyword, 1, "Quest_" + std::to_string(objectives.size()),
                                             "Reward", requirement, "10", std::move(vars));
            objectives.push_back(std::move(o));
        };
        for (int i = 0; i < 10; ++i) add("MatchPlay", {"ANY", "menu_pvp", "True"});
        for (int i = 0; i < 10; ++i) add("WinWithXCards", {"ANY", "ANY", "LESS", "3"});
        for (int i = 0; i < 10; ++i) add("EnemyDefeatTotal", {"CardCategory_Trap", "", "ANY", "ANY"});
        for (int i = 0; i < 10; ++i) add("WinCardsManaCostInDeck", {"ANY", "ONLY", "LESS", "2"});
        for (int i = 0; i < 10; ++i) add("ResourceEarn", {"menu_prefix_hardcurrency"});
        for (int i = 0; i < 10; ++i) add("CardHeroLevel", {"ANY", "99"});

        for (int i = 0; i < 1000; ++i) {
            std::unique_ptr<GameplayEventData> e;
            switch (i % 3) {
                case 0: {
                    auto m = std::make_unique<MatchResultEvent>();
                    m->m_gameMode = MobileLobby::GameplayEvents::GameMode::PvE;
                    m->m_success = true;
                    m->m_totalCardsPlayed = 12;
                    m->m_deckCardCosts.assign(8, 4);
                    m->m_defeatedEnemies = {"a", "b", "c"};
                    m->m_enemiesTypes = {CardType::Summon, CardType::Summon, CardType::Summon};
                    m->m_defeatedCards = {"x", "y", "z"};
                    m->m_cardsTypes = {CardType::Projectile, CardType::Projectile, CardType::Projectile};
                    e = std::move(m);
                    break;
                }
                case 1: {
                    auto c = std::make_unique<CurrencyEvent>();
                    c->m_currencyType = ResourcesType::SoftCurrency;
                    c->m_amount = 25;
                    e = std::move(c);
                    break;
                }
                default: {
                    auto l = std::make_unique<LevelUpEvent>();
                    l->m_level = 3;
                    e = std::move(l);
                    break;
                }
            }
            texts.emplace_back(e->m_gameplayEvent, e->ToJson());
            events.push_back(std::move(e));
        }
    }
    ~QuestWorld() {
        objectives.clear();
        MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        app.reset();
        rt::ObjectTable::DestroyAll();
        std::filesystem::remove_all(dir);
    }
};

QuestWorld& World() {
    static QuestWorld world;
    return world;
}

// Argument: how many quests the player has redeemed (every event asks the offline lobby whether its quest is
// among them).
void BM_ThousandEventsThroughSixtyObjectives(benchmark::State& state) {
    auto& w = World();
    auto& completed = MobileLobby::FakeMobileLobby::Instance().GetPlayer().m_completedQuests;
    completed.clear();
    for (int64_t i = 0; i < state.range(0); ++i) completed.push_back("Redeemed_" + std::to_string(i));
    for (auto _ : state)
        for (auto& e : w.events) QuestObjective::DispatchToObjectives(e->m_gameplayEvent, *e);
    state.counters["events"] = static_cast<double>(w.events.size());
    state.counters["objectives"] = static_cast<double>(w.objectives.size());
    state.counters["completed"] = static_cast<double>(completed.size());
}
BENCHMARK(BM_ThousandEventsThroughSixtyObjectives)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_ThousandTypedEventsThroughTheLobbyBus(benchmark::State& state) {
    auto& w = World();
    auto* bus = FakeLobbyGameplayEventManager::Instance();
    for (auto _ : state) {
        for (const auto& e : w.events) {
            switch (e->m_gameplayEvent) {
                case GameplayEvent::MatchResult:
                    bus->FireEvent(static_cast<const MatchResultEvent&>(*e));
                    break;
                case GameplayEvent::Currency:
                    bus->FireEvent(static_cast<const CurrencyEvent&>(*e));
                    break;
                case GameplayEvent::LevelUp:
                    bus->FireEvent(static_cast<const LevelUpEvent&>(*e));
                    break;
                default:
                    break;
            }
        }
    }
}
BENCHMARK(BM_ThousandTypedEventsThroughTheLobbyBus)->Unit(benchmark::kMicrosecond);

void BM_ThousandEventsThroughTheLobbyBus(benchmark::State& state) {
    auto& w = World();
    auto* bus = FakeLobbyGameplayEventManager::Instance();
    for (auto _ : state)
        for (const auto& [kind, text] : w.texts) bus->FireEvent(kind, text);
}
BENCHMARK(BM_ThousandEventsThroughTheLobbyBus)->Unit(benchmark::kMicrosecond);

// Registering and removing 100,000 objectives of one kind and filter, first to last, as a manager's table
// does when it goes; the argument is how many.
void BM_RegisterAndTearDownObjectives(benchmark::State& state) {
    World();
    auto requirement = std::make_shared<AchievementRequirement>("", false);
    std::vector<std::unique_ptr<QuestObjective>> table;
    for (auto _ : state) {
        state.PauseTiming();
        table.clear();
        table.reserve(static_cast<size_t>(state.range(0)));
        state.ResumeTiming();
        for (int64_t i = 0; i < state.range(0); ++i)
            table.push_back(QuestFactory::MakeQuest("MatchPlay", 1, "Row_" + std::to_string(i), "Reward",
                                                    requirement, "10", {"ANY", "menu_pvp", "True"}));
        table.clear();
    }
    state.counters["objectives"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RegisterAndTearDownObjectives)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
