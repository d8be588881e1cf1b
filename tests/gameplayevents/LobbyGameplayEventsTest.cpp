/*
 * Checks gameplay event records in two stages: first as JSON text that GameplayEventFactory turns
 * back into typed records, then as events dispatched by FakeLobbyGameplayEventManager to its
 * listeners and readers. FilledMatchResult supplies the richest record to both stages, and text
 * comparison stands in for field-by-field equality. The bus is one instance shared by the tests,
 * so what a test registers has to be gone before the next one fires. The bus tests look at record
 * addresses and at changes made by earlier listeners to tell a shared copy from the sender's own
 * record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "LogCapture.h"
#include "Reflection.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventFactory.h"
#include "gameplayevents/GameplayEventRecords.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {
namespace {

// Sets 30 fields, which together with m_gameplayEvent make the 31 keys counted in the JSON test. A
// new field on the record needs a value here and a new count there.
MatchResultEvent FilledMatchResult() {
    MatchResultEvent e;
    e.m_gameMode = GameMode::PvE;
    e.m_winningCondition = WinningCondition::Escort;
    e.m_gameOverResult = MSGameOverResult::Draw;
    e.m_success = true;
    e.m_isTutorial = true;
    e.m_amountTier1 = 1;
    e.m_amountTier2 = 2;
    e.m_amountTier3 = 3;
    e.m_totalManaSpent = 17;
    e.m_totalCardsPlayed = 6;
    e.m_powerUsed = 2;
    e.m_cardsPlayed = {"CARD_A", "CARD_B"};
    e.m_cardTypesPlayed = {CardType::Trap, CardType::Switch};
    e.m_heroId = "HERO_X";
    e.m_deckCardIds = {"CARD_A"};
    e.m_deckCardTypes = {CardType::Summon};
    e.m_deckCardRarities = {CardRarity::Legendary};
    e.m_deckCardCosts = {4};
    e.m_cardsDamageDealt = {{"CARD_A", 12}};
    e.m_cardsTypeDamageDealt = {{CardType::Projectile, 30}};
    // Adds to the existing entry instead of appending one: 12 + 3 gives the 15 expected in the
    // JSON test.
    e.m_cardsDamageDealt[0].AddDamage(3);
    e.m_stageId = 42;
    e.m_defeatedEnemies = {"E1"};
    e.m_defeatedCards = {"C1", "C2"};
    e.m_enemiesTypes = {CardType::Hero};
    e.m_cardsTypes = {CardType::Vigilance};
    e.m_nbDoorsOpened = 2;
    e.m_collectedIds = {"P1"};
    // 93.25 has an exact binary form, so writing it as text and reading it back brings no rounding
    // into the comparison.
    e.m_timeElapsed = 93.25f;
    e.m_damageTaken = 11;
    e.m_trophyDelta = -7;
    return e;
}

// One record of each kind with values that differ from the defaults.
std::vector<std::unique_ptr<GameplayEventData>> OneOfEach() {
    std::vector<std::unique_ptr<GameplayEventData>> all;
    all.push_back(std::make_unique<MatchResultEvent>(FilledMatchResult()));
    // This event is carried by the base class itself, so the round trip has to give back a plain
    // GameplayEventData and not a derived record.
    all.push_back(std::make_unique<GameplayEventData>(GameplayEvent::PvEStagePlayed));
    auto level = std::make_unique<PlayerLevelEvent>();
    level->m_level = 9;
    all.push_back(std::move(level));
    all.push_back(std::make_unique<LoginEvent>());
    auto up = std::make_unique<LevelUpEvent>();
    up->m_idHashCode = -123456;
    up->m_rarity = CardRarity::Epic;
    up->m_category = CardType::Hero;
    up->m_level = 5;
    all.push_back(std::move(up));
    auto league = std::make_unique<LeagueReachedEvent>();
    league->m_leagueId = 3;
    all.push_back(std::move(league));
    all.push_back(std::make_unique<AllianceJoinedEvent>());
    all.push_back(std::make_unique<AccountRegisteredEvent>());
    all.push_back(std::make_unique<QuestCompletedEvent>(QuestType::Mission, "M_01"));
    auto currency = std::make_unique<CurrencyEvent>();
    currency->m_currencyType = ResourcesType::HeroCraftsMaterialTier2;
    currency->m_amount = 250;
    all.push_back(std::move(currency));
    auto chest = std::make_unique<OpenChestEvent>();
    chest->m_chestId = "CHEST_GOLD";
    all.push_back(std::move(chest));
    auto cosmetic = std::make_unique<CollectCosmeticEvent>();
    cosmetic->m_cosmeticId = "HAT";
    all.push_back(std::move(cosmetic));
    all.push_back(std::make_unique<CollectSeasonPrizeEvent>());
    all.push_back(std::make_unique<QuestProgressEvent>(QuestType::DailyQuest, "DQ_7", 3));
    auto cards = std::make_unique<CardOwnershipEvent>();
    cards->m_amount = 31;
    all.push_back(std::move(cards));
    auto heroes = std::make_unique<HeroOwnershipEvent>();
    heroes->m_amount = 4;
    all.push_back(std::move(heroes));
    return all;
}

TEST(LobbyGameplayEventsTest, EveryRecordRoundTripsThroughJsonAsItsOwnClass) {
    auto records = OneOfEach();
    // Guards the list above: a record dropped from OneOfEach would otherwise shorten the loop
    // without failing anything.
    ASSERT_EQ(records.size(), 16u);
    for (const auto& record : records) {
        const std::string text = record->ToJson();
        // The event id picks the class to build and the text fills it, so both have to come from
        // the same record.
        auto rebuilt = GameplayEventFactory::MakeGamePlayEvent(record->m_gameplayEvent, text);
        ASSERT_NE(rebuilt, nullptr) << text;
        // typeid on a reference to a polymorphic object gives its dynamic class, so a record
        // rebuilt as its base class is caught even if its text matches.
        const auto &rebuiltEvent = *rebuilt, &recordEvent = *record;
        EXPECT_EQ(typeid(rebuiltEvent), typeid(recordEvent)) << text;
        EXPECT_EQ(rebuilt->ToJson(), text);
    }
}

TEST(LobbyGameplayEventsTest, TheJsonCarriesThePublicFieldsWithEnumsAsIntegers) {
    auto json = rt::ParseJson(QuestProgressEvent(QuestType::DailyQuest, "DQ_7", 3).ToJson());
    ASSERT_TRUE(json);
    // The integers are part of the text format: renumbering GameplayEvent or QuestType changes
    // what existing text means, and this comparison fails.
    EXPECT_EQ(
        *json,
        (rt::Json{{"m_gameplayEvent", 14}, {"m_questType", 1}, {"m_questId", "DQ_7"}, {"m_progress", 3}}));

    auto match = rt::ParseJson(FilledMatchResult().ToJson());
    ASSERT_TRUE(match);
    EXPECT_EQ((*match)["m_cardsDamageDealt"],
              (rt::Json::array({{{"m_cardId", "CARD_A"}, {"m_damage", 15}}})));
    EXPECT_EQ((*match)["m_cardsTypeDamageDealt"], (rt::Json::array({{{"m_cardType", 1}, {"m_damage", 30}}})));
    EXPECT_EQ((*match)["m_gameOverResult"], 2);
    // A field that the writer leaves out would pass the round trip, since both texts would lack
    // it. The key count catches that.
    EXPECT_EQ(match->size(), 31u);
}

TEST(LobbyGameplayEventsTest, KeysInAnyOrderAndMissingOnesKeepDefaults) {
    // The event id comes last, an unknown key is present and the currency type is absent: the
    // unknown key is ignored and the type stays at Any.
    auto e = GameplayEventFactory::MakeGamePlayEvent(
        GameplayEvent::Currency, R"({"m_amount": 5, "m_unknown": true, "m_gameplayEvent": 10})");
    auto* currency = dynamic_cast<CurrencyEvent*>(e.get());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->m_amount, 5);
    EXPECT_EQ(currency->m_currencyType, ResourcesType::Any);

    // An id with no record class of its own yields the base record, not null, and empty JSON is
    // enough to build it.
    auto plain = GameplayEventFactory::MakeGamePlayEvent(static_cast<GameplayEvent>(99), "{}");
    ASSERT_NE(plain, nullptr);
    const auto& plainEvent = *plain;
    EXPECT_EQ(typeid(plainEvent), typeid(GameplayEventData));
}

class FakeLobbyBusTest : public ::testing::Test {
protected:
    FakeLobbyGameplayEventManager& bus = *FakeLobbyGameplayEventManager::Instance();
    // What Listen registered, in order and with repeats, so that TearDown can undo it.
    std::vector<std::pair<GameplayEvent, GameplayEventListener>> registered;
    void Listen(GameplayEvent e, GameplayEventListener l) {
        // Registration comes before the move on the next line, which leaves l without its content.
        bus.RegisterListener(e, l);
        registered.emplace_back(e, std::move(l));
    }
    // Runs after the test body, whose locals the callbacks refer to, so nothing may be fired from
    // here. A test may have removed a listener itself, so RemoveListener has to accept one that is
    // already gone.
    void TearDown() override {
        for (auto& [e, l] : registered) bus.RemoveListener(e, l);
    }
};

TEST_F(FakeLobbyBusTest, PvEStagePlayedReachesListenersAsThePlainRecord) {
    int key = 0;
    const GameplayEventData* seen = nullptr;
    std::string type;
    Listen(GameplayEvent::PvEStagePlayed, GameplayEventListener::Keyed(&key, [&](GameplayEventData& d) {
               seen = &d;
               // The class name is copied while the record is alive. After the dispatch the
               // pointer is only compared with null, not followed.
               type = typeid(d).name();
           }));
    bus.FireEvent(GameplayEvent::PvEStagePlayed, R"({"m_gameplayEvent": 2})");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(type, typeid(GameplayEventData).name());
}

TEST_F(FakeLobbyBusTest, AnEventWithoutListenersIsNotRead) {
    rt::LogCapture log;
    // The text is malformed on purpose: reading it would log an error, as the next test shows, so
    // an empty log proves it was left unparsed.
    bus.FireEvent(GameplayEvent::OpenChest, "{not json");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FakeLobbyBusTest, MalformedTextIsRefusedWithAnErrorLine) {
    rt::LogCapture log;
    int key = 0, calls = 0;
    // The listener is needed for the text to be read at all; without one there would be no error
    // to count.
    Listen(GameplayEvent::OpenChest,
           GameplayEventListener::Keyed(&key, [&](GameplayEventData&) { ++calls; }));
    bus.FireEvent(GameplayEvent::OpenChest, "{not json");
    // Valid JSON, but an array and not an object, so it is refused like the broken text and adds
    // the second error line.
    bus.FireEvent(GameplayEvent::OpenChest, "[1, 2]");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 2);
}

TEST_F(FakeLobbyBusTest, RegistrationsCountAndListenersShareOneRecord) {
    int key = 0, other = 0;
    std::vector<int> progressSeen;
    auto bump = GameplayEventListener::Keyed(&key, [&](GameplayEventData& d) {
        // The reference form of dynamic_cast throws on a wrong class, so a mistyped record fails
        // the test instead of giving a null pointer.
        auto& q = dynamic_cast<QuestProgressEvent&>(d);
        progressSeen.push_back(q.m_progress);
        q.m_progress += 1;  // the next listener sees the change
    });
    Listen(GameplayEvent::QuestProgress, bump);
    Listen(GameplayEvent::QuestProgress, bump);
    Listen(GameplayEvent::QuestProgress, GameplayEventListener::Keyed(&other, [&](GameplayEventData& d) {
               progressSeen.push_back(dynamic_cast<QuestProgressEvent&>(d).m_progress);
           }));
    const std::string text = QuestProgressEvent(QuestType::Achievement, "A_1", 3).ToJson();
    bus.FireEvent(GameplayEvent::QuestProgress, text);
    // bump is registered twice and runs twice: it sees 3 and leaves 4, sees 4 and leaves 5, then
    // the last listener reads 5.
    EXPECT_EQ(progressSeen, (std::vector<int>{3, 4, 5}));
    // Takes away one of the two registrations, so the next dispatch runs bump once (3) and the
    // other listener reads 4.
    bus.RemoveListener(GameplayEvent::QuestProgress, bump);
    progressSeen.clear();
    bus.FireEvent(GameplayEvent::QuestProgress, text);
    EXPECT_EQ(progressSeen, (std::vector<int>{3, 4}));  // every dispatch rebuilds a fresh record
}

// A typed record reaches the listeners as the text would have rebuilt it, as a copy of its own: the
// listeners share that copy and the sender's record stays as it was.
TEST_F(FakeLobbyBusTest, ATypedRecordReachesListenersAsAFreshCopyOfItsOwnClass) {
    int key = 0, other = 0;
    const MatchResultEvent sent = FilledMatchResult();
    const std::string sentText = sent.ToJson();
    std::vector<std::string> seen;
    std::vector<const GameplayEventData*> addresses;
    Listen(GameplayEvent::MatchResult, GameplayEventListener::Keyed(&key, [&](GameplayEventData& d) {
               auto& match = dynamic_cast<MatchResultEvent&>(d);
               // The text is taken before the stage is changed below, so it can be compared with
               // the sender's.
               seen.push_back(match.ToJson());
               addresses.push_back(&d);
               match.m_stageId = 7;
           }));
    Listen(GameplayEvent::MatchResult, GameplayEventListener::Keyed(&other, [&](GameplayEventData& d) {
               addresses.push_back(&d);
               seen.push_back(std::to_string(dynamic_cast<MatchResultEvent&>(d).m_stageId));
           }));
    bus.FireEvent(sent);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], sentText);
    EXPECT_EQ(seen[1], "7");
    EXPECT_EQ(addresses[0], addresses[1]);
    EXPECT_NE(addresses[0], &sent);
    EXPECT_EQ(sent.ToJson(), sentText);
    seen.clear();
    bus.FireEvent(GameplayEvent::MatchResult, sentText);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], sentText) << "the text path rebuilds the same record";
}

// Readers are handed the sender's record itself until a listener that may change it is called; that one and
// every listener after it share one copy, so each sees what the shared fresh copy would show, and the
// sender's record stays as it was. The text path hands every listener its one rebuilt record.
TEST_F(FakeLobbyBusTest, ReadersSeeTheSentRecordUntilAListenerThatMayChangeItIsCalled) {
    struct Case {
        const char* name;
        std::string roles;  // r: a reader, w: a listener that sets the stage to its position
        // Per position, whether the record handed over is the sender's own, judged by address.
        std::vector<bool> seesSent;
        std::vector<int32_t> stageSeen;
    };
    // In "rwr" the reader at 0 gets the sent record with 42, the writer at 1 gets a copy still at
    // 42 and sets it to 1, and the last reader sees 1. In "wrw" the first writer sets 0, which
    // both later ones see; the final write of 2 is read by nobody.
    const Case cases[] = {
        {"readers only", "rr", {true, true}, {42, 42}},
        {"a reader, then one that changes it", "rwr", {true, false, false}, {42, 42, 1}},
        {"one that changes it first", "wrw", {false, false, false}, {42, 0, 0}},
    };
    const MatchResultEvent sent = FilledMatchResult();
    const std::string sentText = sent.ToJson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const GameplayEventData*> addresses;
        std::vector<int32_t> stages;
        // One half of each pair is null, according to the role.
        std::vector<std::pair<GameplayEventReader, GameplayEventListener>> listeners;
        // Sized up front and not grown afterwards, since the registrations hold the addresses of
        // its elements.
        std::vector<int> keys(c.roles.size());
        for (size_t i = 0; i < c.roles.size(); ++i) {
            auto see = [&addresses, &stages](const GameplayEventData& d) {
                addresses.push_back(&d);
                stages.push_back(dynamic_cast<const MatchResultEvent&>(d).m_stageId);
            };
            if (c.roles[i] == 'r') {
                listeners.emplace_back(GameplayEventReader::Keyed(&keys[i], see), nullptr);
                bus.RegisterReader(GameplayEvent::MatchResult, listeners.back().first);
            } else {
                // see and i are captured by value because both end with this loop pass, while the
                // callback runs later. see refers to vectors that outlive the dispatch.
                listeners.emplace_back(
                    nullptr, GameplayEventListener::Keyed(&keys[i], [see, i](GameplayEventData& d) {
                        see(d);
                        dynamic_cast<MatchResultEvent&>(d).m_stageId = static_cast<int32_t>(i);
                    }));
                bus.RegisterListener(GameplayEvent::MatchResult, listeners.back().second);
            }
        }
        bus.FireEvent(sent);
        ASSERT_EQ(addresses.size(), c.roles.size());
        for (size_t i = 0; i < addresses.size(); ++i) EXPECT_EQ(addresses[i] == &sent, c.seesSent[i]) << i;
        EXPECT_EQ(stages, c.stageSeen);
        EXPECT_EQ(sent.ToJson(), sentText);

        addresses.clear();
        stages.clear();
        bus.FireEvent(GameplayEvent::MatchResult, sentText);
        ASSERT_EQ(addresses.size(), c.roles.size());
        for (size_t i = 1; i < addresses.size(); ++i) EXPECT_EQ(addresses[i], addresses[0]) << i;
        // These were registered on the bus directly, not through Listen, so TearDown does not know
        // them. Both removals are called for each pair, so each has to accept the null half.
        for (auto& [reader, listener] : listeners) {
            bus.RemoveReader(GameplayEvent::MatchResult, reader);
            bus.RemoveListener(GameplayEvent::MatchResult, listener);
        }
        EXPECT_FALSE(bus.HasListeners(GameplayEvent::MatchResult));
    }
}

TEST_F(FakeLobbyBusTest, ARemovalDuringTheDispatchDoesNotSkipTheNextListener) {
    int selfKey = 0, nextKey = 0, calls = 0;
    // Declared empty first because the listener and its removal refer to each other; it has to be
    // assigned before the event fires, as calling an empty std::function throws.
    std::function<void()> removeSelf;
    auto self = GameplayEventListener::Keyed(&selfKey, [&](GameplayEventData&) { removeSelf(); });
    removeSelf = [&] { bus.RemoveListener(GameplayEvent::Login, self); };
    Listen(GameplayEvent::Login, self);
    Listen(GameplayEvent::Login,
           GameplayEventListener::Keyed(&nextKey, [&](GameplayEventData&) { ++calls; }));
    bus.FireEvent(GameplayEvent::Login, LoginEvent().ToJson());
    // If the dispatch walked the live list by index, removing entry 0 would move the next listener
    // into its place and index 1 would pass it by, leaving calls at 0.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::GameplayEvents
