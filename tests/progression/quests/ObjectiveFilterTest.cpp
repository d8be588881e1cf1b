// The objectives' filters and the dispatch index built on them: a filter never turns away an event that the
// objective's own test would act on, the dispatcher never visits an objective whose filter turns the event
// away, and objectives spread over several key values are still called in registration order, with
// objectives removed or made during the event.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "QuestsFixture.h"
#include "progression/quests/ObjectiveCatalogue.h"

namespace ProjectVantor::Quests::Testing {
namespace {

using namespace MobileLobby::GameplayEvents;
using Match = MatchResultEvent;

std::unique_ptr<GameplayEventData> AMatch(GameMode mode, std::function<void(Match&)> fill = nullptr) {
    auto m = std::make_unique<Match>();
    m->m_gameMode = mode;
    m->m_success = true;
    if (fill) fill(*m);
    return m;
}
std::unique_ptr<GameplayEventData> ACurrency(ResourcesType type, int32_t amount) {
    auto c = std::make_unique<CurrencyEvent>();
    c->m_currencyType = type;
    c->m_amount = amount;
    return c;
}
std::unique_ptr<GameplayEventData> ALevelUp(CardType category, CardRarity rarity, int32_t level) {
    auto l = std::make_unique<LevelUpEvent>();
    l->m_category = category;
    l->m_rarity = rarity;
    l->m_level = level;
    l->m_idHashCode = 99;
    return l;
}

// Records that differ in every field some filter reads.
std::vector<std::unique_ptr<GameplayEventData>> VariedEvents() {
    std::vector<std::unique_ptr<GameplayEventData>> events;
    for (GameMode mode : {GameMode::Any, GameMode::PvP, GameMode::PvE, GameMode::PvAI}) {
        events.push_back(AMatch(mode));
        events.push_back(AMatch(mode, [](Match& m) { m.m_success = false; }));
    }
    events.push_back(AMatch(GameMode::PvE, [](Match& m) {
        m.m_isTutorial = true;
        m.m_stageId = 3;
    }));
    events.push_back(AMatch(GameMode::PvE, [](Match& m) {
        m.m_isTutorial = true;
        m.m_success = false;
        m.m_stageId = 3;
    }));
    events.push_back(AMatch(GameMode::PvE, [](Match& m) {
        m.m_stageId = 14;
        m.m_winningCondition = WinningCondition::FindAndCollect;
        m.m_collectedIds = {"Collectible", "gem"};
        m.m_nbDoorsOpened = 2;
    }));
    events.push_back(AMatch(GameMode::PvE, [](Match& m) { m.m_stageId = 95; }));
    events.push_back(AMatch(GameMode::PvP, [](Match& m) {
        m.m_winningCondition = WinningCondition::Destroy;
        m.m_totalCardsPlayed = 2;
        m.m_totalManaSpent = 40;
        m.m_damageTaken = 300;
        m.m_deckCardCosts.assign(8, 3);
        m.m_defeatedEnemies = {"wolf", "bat"};
        m.m_enemiesTypes = {CardType::Trap, CardType::Summon};
        m.m_defeatedCards = {"bolt", "mine"};
        m.m_cardsTypes = {CardType::Projectile, CardType::Trap};
    }));
    events.push_back(AMatch(GameMode::PvP, [](Match& m) {
        m.m_totalCardsPlayed = 12;
        m.m_totalManaSpent = 5;
        m.m_deckCardCosts = {1, 2, 3, 4, 5, 6, 7, 8};
        m.m_defeatedEnemies = {"wolf", "wolf", "wolf"};
        m.m_enemiesTypes = {CardType::Summon, CardType::Summon, CardType::Summon};
        m.m_defeatedCards = {"bolt", "bolt", "bolt"};
        m.m_cardsTypes = {CardType::Projectile, CardType::Projectile, CardType::Projectile};
        m.m_timeElapsed = 30;
    }));
    for (auto [type, amount] :
         std::vector<std::pair<ResourcesType, int32_t>>{{ResourcesType::SoftCurrency, 25},
                                                        {ResourcesType::HardCurrency, -10},
                                                        {ResourcesType::CardCraftsMaterialTier1, 0},
                                                        {ResourcesType::HeroCraftsMaterialTier2, 5},
                                                        {ResourcesType::AnyCraftsMaterial, 3},
                                                        {ResourcesType::AnyCraftsMaterial, -3}})
        events.push_back(ACurrency(type, amount));
    events.push_back(ALevelUp(CardType::Hero, CardRarity::Epic, 5));
    events.push_back(ALevelUp(CardType::Projectile, CardRarity::Common, 5));
    events.push_back(ALevelUp(CardType::Trap, CardRarity::Epic, 3));
    events.push_back(std::make_unique<QuestCompletedEvent>(QuestType::DailyQuest, "D"));
    events.push_back(std::make_unique<QuestCompletedEvent>(QuestType::Mission, "M"));
    return events;
}

struct Row {
    std::string_view keyword;
    Variables vars;
};

// Rows whose filters narrow (by key, by check, or both), a few of each class.
const Row kRows[] = {
    {"MatchPlay", {"ANY", "menu_pvp", "True"}},
    {"MatchPlay", {"wincondition_collect_title", "menu_pve", "False"}},
    {"MatchPlay", {"bogus", "ANY", "False"}},
    {"CardPowerDamageDealt", {"", "SINGLE", "ANY", "menu_pve"}},
    {"CardPowerUseXTimes", {"CardCategory_Trap", "wincondition_destroy_title", "ANY"}},
    {"ChapterComplete", {"ChapterID_01"}},
    {"DoorsOpen", {"ANY", "ANY"}},
    {"EnemyDefeatPerMatch", {"ANY", "ANY", "2", "CardCategory_Summon"}},
    {"EnemyDefeatPerMatch", {"ANY", "menu_pvp", "0", "CardCategory_Trap"}},
    {"EnemyDefeatTotal", {"CardCategory_Trap", "CardCategory_Projectile", "ANY", "ANY"}},
    {"EnemyDefeatTotal", {"wolf", "", "ANY", "menu_pvp"}},
    {"EnemyDefeatUnderTimePerMatch", {"ANY", "ANY", "60", "3"}},
    {"PickUpTotal", {"gem", "wincondition_collect_title", "ANY"}},
    {"PickupPerMatch", {"ANY", "menu_pve", "1", "ANY"}},
    {"PlayThisPVEStage", {"PVE_C01_Stage_14_title", "True"}},
    {"PlayThisPVEStage", {"ANY", "False"}},
    {"PlayThisTutorialStage", {"Tuto_stage3", "False"}},
    {"QuestTypeComplete", {"QUEST_Daily_Quest"}},
    {"ResourceEarn", {"ANY_CRAFTMAT"}},
    {"ResourceEarn", {"menu_prefix_softcurrency"}},
    {"ResourceSpend", {"ANY_CRAFTMAT"}},
    {"ResourceSpend", {"ANY"}},
    {"StageOptionalComplete", {}},
    {"WinCardCategoryInDeck", {"ANY", "menu_pvp", "WITH", "CardCategory_Trap"}},
    {"WinCardRarityInDeck", {"wincondition_destroy_title", "ANY", "ONLY", "Rarity_01"}},
    {"WinCardsManaCostInDeck", {"ANY", "WITH", "MORE", "8"}},
    {"WinCardsManaCostInDeck", {"ANY", "WITH", "LESS", "2"}},
    {"WinCardsManaCostInDeck", {"ANY", "WITHOUT", "MORE", "3"}},
    {"WinCardsManaCostInDeck", {"ANY", "WITHOUT", "LESS", "3"}},
    {"WinCardsManaCostInDeck", {"menu_pvp", "ONLY", "EQUAL", "3"}},
    {"WinCardsManaCostInDeck", {"ANY", "ONLY", "MORE", "2"}},
    {"WinCardsManaCostInDeck", {"ANY", "AT_LEAST", "MORE", "2"}},
    {"WinCardsManaCostTotalInDeck", {"ANY", "EQUAL", "24"}},
    {"WinConsecutives", {"ANY", "menu_pvp"}},
    {"WinHeroCardCombo", {"menu_pvp", "HERO_NOBODY", "WITH", ""}},
    {"WinReceiveDamage", {"ANY", "ANY", "LESS", "100"}},
    {"WinUnderTimer", {"ANY", "ANY", "PVE_C01_Stage_14_title", "60"}},
    {"WinWithMana", {"ANY", "menu_pvp", "MORE", "30"}},
    {"WinWithXCards", {"ANY", "ANY", "LESS", "3"}},
    {"CardHeroLevel", {"ANYHERO", "5"}},
    {"CardHeroRarityLevel", {"Card", "Rarity_03", "3"}},
    {"CardHeroRarityLevel", {"Hero", "ANY", "5"}},
};

// Whatever an event does to one quest: its stored value, whether it is redeemable, its progress events.
struct QuestState {
    int32_t value = 0;
    bool redeemable = false;
    int progressEvents = 0;
    bool operator==(const QuestState&) const = default;
};

class ObjectiveFilterTest : public QuestsTest {
protected:
    // Hands the objective (of quest "F") each event of its kind that its filter turns away, straight through
    // its own test: none may change the quest. Some event of its kind must be turned away.
    void ExpectTurnedAwayEventsDropped(QuestObjective& objective) {
        int progressEvents = 0, key = 0;
        auto counter = GameplayEventListener::Keyed(&key, [&](GameplayEventData& e) {
            if (static_cast<QuestProgressEvent&>(e).m_questId == "F") ++progressEvents;
        });
        auto* bus = FakeLobbyGameplayEventManager::Instance();
        bus->RegisterListener(GameplayEvent::QuestProgress, counter);
        int turnedAway = 0;
        for (const auto& event : events) {
            if (event->m_gameplayEvent != objective.GetHandledEvent()) continue;
            EventFacts facts(*event);
            if (objective.GetFilter().Admits(facts)) continue;
            ++turnedAway;
            P().m_redeemableQuests.clear();
            lobby_->ResetQuestProgress("F");
            lobby_->IncrementQuestValue(QuestType::Achievement, "F", 1);  // a streak reset would show
            progressEvents = 0;
            const QuestState before{lobby_->GetQuestValue("F"), Redeemable("F"), progressEvents};
            objective.InternalEventHandler(*event);
            const QuestState after{lobby_->GetQuestValue("F"), Redeemable("F"), progressEvents};
            EXPECT_EQ(after, before) << "turned away: " << event->ToJson();
        }
        EXPECT_GT(turnedAway, 0);
        bus->RemoveListener(GameplayEvent::QuestProgress, counter);
    }
    std::vector<std::unique_ptr<GameplayEventData>> events = VariedEvents();
};

// Every event that a row's filter turns away is one its objective's own test drops too; and every row's
// filter turns some event of its kind away.
TEST_F(ObjectiveFilterTest, AFilterTurnsAwayOnlyEventsTheObjectiveWouldDrop) {
    Start();
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.keyword) + " " + row.vars[0] + " " + row.vars[1] + " " + row.vars[2] +
                     " " + row.vars[3]);
        auto objective = Make(row.keyword, "1000", row.vars, "F");
        ASSERT_NE(objective, nullptr);
        ExpectTurnedAwayEventsDropped(*objective);
    }
}

// The objectives that no keyword builds state their filters too.
TEST_F(ObjectiveFilterTest, UnlistedObjectivesFilterAsTheirOwnTestsDo) {
    Start();
    auto definition = [] {
        return QuestObjective::Definition{1, "F", "Reward",
                                          std::make_shared<AchievementRequirement>("", false)};
    };
    std::vector<std::unique_ptr<QuestObjective>> objectives;
    objectives.push_back(std::make_unique<CardCategoryDontUseObjective>(definition(), "1000",
                                                                        Variables{"PvP", "Any", "Trap"}));
    objectives.push_back(
        std::make_unique<CurrencyCareerTotalObjective>(definition(), "1000", Variables{"SoftCurrency"}));
    objectives.push_back(
        std::make_unique<WinUntouchedObjective>(definition(), "1000", Variables{"PvE", "Any"}));
    for (auto& objective : objectives) {
        objective->Register();
        ExpectTurnedAwayEventsDropped(*objective);
        objective.reset();
    }
}

// An objective whose own test takes every match, and whose filter admits only PvP matches with five cards
// played or more: it counts the calls that reach it.
class CountingObjective : public QuestObjective {
public:
    using QuestObjective::QuestObjective;
    GameplayEvent GetHandledEvent() const override { return GameplayEvent::MatchResult; }
    int calls = 0;

protected:
    void EventHandler(const GameplayEventData&) override { ++calls; }
    void DescribeFilter(EventFilter& filter) const override {
        filter.Mode(static_cast<int32_t>(GameMode::PvP))
            .Check(EventField::CardsPlayed, FieldTest::AtLeast, 5);
    }
};

TEST_F(ObjectiveFilterTest, TheDispatchNeverVisitsAnObjectiveItsFilterTurnsAway) {
    Start();
    CountingObjective objective({1, "C", "Reward", std::make_shared<AchievementRequirement>("", false)}, "9");
    objective.Register();
    struct Case {
        const char* name;
        GameMode mode;
        int32_t cards;
        int calls;
    };
    const Case cases[] = {{"another mode", GameMode::PvE, 9, 0},
                          {"too few cards", GameMode::PvP, 4, 0},
                          {"admitted", GameMode::PvP, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objective.calls = 0;
        Match m;
        m.m_gameMode = c.mode;
        m.m_success = true;
        m.m_totalCardsPlayed = c.cards;
        FakeLobbyGameplayEventManager::Instance()->FireEvent(m);
        EXPECT_EQ(objective.calls, c.calls);
    }
    Match pve;
    pve.m_gameMode = GameMode::PvE;
    pve.m_success = true;
    objective.calls = 0;
    objective.InternalEventHandler(pve);  // the objective's own entry point runs its whole test
    EXPECT_EQ(objective.calls, 1);
}

// Objectives listed under the match's mode and those of any mode are called in the order they were made;
// one removed during the event is skipped, ones made during it are called when their filter admits the
// event, also under a mode that had no objective when the event began.
TEST_F(ObjectiveFilterTest, ObjectivesOfSeveralKeysKeepTheirOrderWhileMadeOrDestroyedDuringAnEvent) {
    Start();
    std::map<std::string, std::unique_ptr<QuestObjective>> made;
    auto make = [&](const std::string& id, const char* mode) {
        made[id] = Make("MatchPlay", "50", {"ANY", mode, "False"}, id);
    };
    make("A", "menu_pve");
    make("B", "ANY");
    make("C", "menu_pve");
    make("E", "menu_pvp");
    std::vector<std::string> progressed;
    int key = 0;
    auto listener = GameplayEventListener::Keyed(&key, [&](GameplayEventData& e) {
        const std::string id = static_cast<QuestProgressEvent&>(e).m_questId;
        if (id.size() != 1) return;  // the shipped achievements count too
        progressed.push_back(id);
        if (id != "A" || made.count("D")) return;
        made.erase("C");
        make("D", "menu_pve");
        make("F", "ANY");
        make("G", "menu_pvp");
    });
    auto* bus = FakeLobbyGameplayEventManager::Instance();
    bus->RegisterListener(GameplayEvent::QuestProgress, listener);
    Match pve;
    pve.m_gameMode = GameMode::PvE;
    pve.m_success = true;
    bus->FireEvent(pve);
    EXPECT_EQ(progressed, (std::vector<std::string>{"A", "B", "D", "F"}));
    progressed.clear();
    bus->FireEvent(pve);
    EXPECT_EQ(progressed, (std::vector<std::string>{"A", "B", "D", "F"}));
    EXPECT_EQ(lobby_->GetQuestValue("E"), 0);
    EXPECT_EQ(lobby_->GetQuestValue("G"), 0);

    // Objectives made during the event under the match's mode and under any mode are called in it, in the
    // order they were made.
    made.clear();
    progressed.clear();
    make("H", "ANY");
    auto spawner = GameplayEventListener::Keyed(&made, [&](GameplayEventData& e) {
        if (static_cast<QuestProgressEvent&>(e).m_questId != "H" || made.count("I")) return;
        made["I"] = Make("MatchPlay", "50", {"ANY", "ANY", "False"}, "I");
        made["J"] = Make("ChapterComplete", "", {"ChapterID_01"}, "J");
    });
    bus->RegisterListener(GameplayEvent::QuestProgress, spawner);
    Match chapter;
    chapter.m_gameMode = GameMode::PvE;
    chapter.m_success = true;
    chapter.m_stageId = 1;
    bus->FireEvent(chapter);
    EXPECT_EQ(progressed, (std::vector<std::string>{"H", "I", "J"}));
    bus->RemoveListener(GameplayEvent::QuestProgress, spawner);
    bus->RemoveListener(GameplayEvent::QuestProgress, listener);
}

// Objectives removed between events, from the front, the middle and the back of one list and in any number,
// leave the others called in the order they were made, with ones made afterwards last.
TEST_F(ObjectiveFilterTest, RemovalsBetweenEventsKeepTheOthersInTheirOrder) {
    Start();
    std::map<std::string, std::unique_ptr<QuestObjective>> made;
    std::vector<std::string> order;
    auto make = [&](const std::string& id) {
        made[id] = Make("MatchPlay", "50", {"ANY", "ANY", "False"}, id);
        order.push_back(id);
    };
    for (char id = 'a'; id <= 'l'; ++id) make(std::string(1, id));
    std::vector<std::string> progressed;
    int key = 0;
    auto listener = GameplayEventListener::Keyed(&key, [&](GameplayEventData& e) {
        const std::string id = static_cast<QuestProgressEvent&>(e).m_questId;
        if (id.size() == 1) progressed.push_back(id);
    });
    auto* bus = FakeLobbyGameplayEventManager::Instance();
    bus->RegisterListener(GameplayEvent::QuestProgress, listener);
    Match match;
    match.m_gameMode = GameMode::PvE;
    match.m_success = true;
    auto remove = [&](std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            made.erase(id);
            std::erase(order, std::string(id));
        }
    };
    for (auto ids : {std::initializer_list<const char*>{"a", "f"}, {"l", "b", "c", "d"}, {"e", "g", "h"}}) {
        remove(ids);
        progressed.clear();
        bus->FireEvent(match);
        EXPECT_EQ(progressed, order);
    }
    make("m");
    make("n");
    remove({"i"});
    progressed.clear();
    bus->FireEvent(match);
    EXPECT_EQ(progressed, (std::vector<std::string>{"j", "k", "m", "n"}));
    bus->RemoveListener(GameplayEvent::QuestProgress, listener);
}

// An objective of matches whose filter is one given check (or none) and an optional mode, and whose own
// test takes every match: it writes its quest id into `calls` when it is called, then runs `onCall`.
class RecordingObjective : public QuestObjective {
public:
    struct Test {
        EventField field;
        FieldTest test;
        int32_t value;
    };
    RecordingObjective(const std::string& id, std::optional<Test> test, GameMode mode,
                       std::vector<std::string>& calls)
        : QuestObjective({1, id, "Reward", std::make_shared<AchievementRequirement>("", false)}, "9"),
          _test(test),
          _mode(mode),
          _calls(calls) {
        Register();
    }
    GameplayEvent GetHandledEvent() const override { return GameplayEvent::MatchResult; }
    std::function<void()> onCall;

protected:
    void EventHandler(const GameplayEventData&) override {
        _calls.push_back(m_questId);
        if (onCall) onCall();
    }
    void DescribeFilter(EventFilter& filter) const override {
        filter.Mode(static_cast<int32_t>(_mode));
        if (_test) filter.Check(_test->field, _test->test, _test->value);
    }

private:
    std::optional<Test> _test;
    GameMode _mode;
    std::vector<std::string>& _calls;
};

// Objectives of one list whose first checks read different fields, test them differently and with different
// bounds are called exactly when their check admits the event, in the order they were made; one destroyed
// during the event after it was picked is skipped, one made during it is called, and the next events see
// the list as it became.
TEST_F(ObjectiveFilterTest, ObjectivesWhoseFirstChecksDifferKeepTheirOrder) {
    Start();
    using F = EventField;
    using T = FieldTest;
    const int32_t trap = static_cast<int32_t>(CardType::Trap);
    std::vector<std::string> calls;
    std::map<std::string, std::unique_ptr<RecordingObjective>> made;
    auto make = [&](const std::string& id, std::optional<RecordingObjective::Test> test,
                    GameMode mode = GameMode::Any) {
        made[id] = std::make_unique<RecordingObjective>(id, test, mode, calls);
    };
    make("a", RecordingObjective::Test{F::CardsPlayed, T::AtLeast, 5});
    make("b", RecordingObjective::Test{F::CardsPlayed, T::AtMost, 4});
    make("c", RecordingObjective::Test{F::DamageTaken, T::Equal, 100});
    make("d", RecordingObjective::Test{F::CardsPlayed, T::AtLeast, 2});
    make("e", std::nullopt);
    make("p", RecordingObjective::Test{F::CardsPlayed, T::AtLeast, 1}, GameMode::PvE);
    make("f", RecordingObjective::Test{F::CardsPlayed, T::Equal, 4});
    make("g", RecordingObjective::Test{F::DamageTaken, T::NotEqual, 100});
    make("h", RecordingObjective::Test{F::EnemyTypes, T::HasBit, trap});
    make("i", RecordingObjective::Test{F::CardsPlayed, T::AtMost, 6});
    make("j", RecordingObjective::Test{F::CardsPlayed, T::AtLeast, 9});
    make("k", RecordingObjective::Test{F::DeckCostMax, T::AtMost, 4});
    make("l", RecordingObjective::Test{F::CardsPlayed, T::AtLeast, 5});
    struct Case {
        const char* name;
        GameMode mode;
        int32_t cards;
        int32_t damage;
        std::vector<CardType> enemies;
        std::vector<int32_t> deck;
        std::vector<std::string> called;
    };
    const Case cases[] = {
        {"four cards, 100 damage",
         GameMode::PvE,
         4,
         100,
         {},
         {1, 4},
         {"b", "c", "d", "e", "p", "f", "i", "k"}},
        {"five cards, an empty deck", GameMode::PvE, 5, 0, {}, {}, {"a", "d", "e", "p", "g", "i", "k", "l"}},
        {"ten cards, a trap defeated",
         GameMode::PvE,
         10,
         50,
         {CardType::Summon, CardType::Trap},
         {5},
         {"a", "d", "e", "p", "g", "h", "j", "l"}},
        {"no card, another mode", GameMode::PvP, 0, 100, {CardType::Summon}, {}, {"b", "c", "e", "i", "k"}},
    };
    auto fire = [&](const Case& c) {
        Match m;
        m.m_gameMode = c.mode;
        m.m_success = true;
        m.m_totalCardsPlayed = c.cards;
        m.m_damageTaken = c.damage;
        m.m_enemiesTypes = c.enemies;
        m.m_deckCardCosts = c.deck;
        calls.clear();
        FakeLobbyGameplayEventManager::Instance()->FireEvent(m);
        return calls;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fire(c), c.called);
    }

    // During the first case, "d" destroys "f" (already picked) and makes "m", which the event admits.
    made["d"]->onCall = [&] {
        if (made.count("m")) return;
        made.erase("f");
        make("m", RecordingObjective::Test{F::CardsPlayed, T::AtMost, 9});
    };
    EXPECT_EQ(fire(cases[0]), (std::vector<std::string>{"b", "c", "d", "e", "p", "i", "k", "m"}));
    EXPECT_EQ(fire(cases[0]), (std::vector<std::string>{"b", "c", "d", "e", "p", "i", "k", "m"}));
    EXPECT_EQ(fire(cases[2]), (std::vector<std::string>{"a", "d", "e", "p", "g", "h", "j", "l"}));
}

}  // namespace
}  // namespace ProjectVantor::Quests::Testing
