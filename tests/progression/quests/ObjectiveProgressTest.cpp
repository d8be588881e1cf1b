/*
 * Feeds gameplay events to quest objectives and checks what they leave in the lobby: a stored
 * quest value and whether the quest is redeemable. Won and Send build events that are fired later,
 * Make builds an objective from a keyword, an amount and variables, and the objective must be
 * alive when the event is fired, since a destroyed one no longer listens. The first test walks a
 * table with one event per fresh objective. The later tests keep objectives alive over several
 * events to follow streaks, repeated completion, objectives removed or made during an event, edits
 * of the completed list and a chapter's last stage.
 */
#include <functional>

#include "QuestsFixture.h"

namespace ProjectVantor::Quests::Testing {
namespace {

using namespace MobileLobby::GameplayEvents;
using Match = MatchResultEvent;

// A won match of the mode, with the fields a case sets.
std::function<void()> Won(GameMode mode, std::function<void(Match&)> fill = nullptr, bool success = true,
                          bool tutorial = false) {
    // Captures by value because the closure runs long after this call has returned, when the
    // parameters are gone.
    return [=] {
        // A fresh record for each call, so a closure called several times never carries over what
        // an earlier call filled in.
        Match m;
        m.m_gameMode = mode;
        m.m_success = success;
        m.m_isTutorial = tutorial;
        // Runs last, so a case can override the fields set above. The test for an empty function
        // is needed because calling an empty std::function throws.
        if (fill) fill(m);
        Testing::Fire(m);
    };
}
// Makes a closure that builds an E, lets the case fill it and fires it. E has to be named at the
// call, as in Send<LoginEvent>, because it cannot be deduced from a lambda passed as a
// std::function.
template <class E>
std::function<void()> Send(std::function<void(E&)> fill) {
    return [=] {
        E e;
        // Called without a test for empty, so each use must pass a function, even one that does
        // nothing, as the log-in and account rows do.
        fill(e);
        Testing::Fire(e);
    };
}

// One table row: the objective to build, the one event to fire at it, and the state the quest must
// be in afterwards.
struct ProgressCase {
    std::string name;
    std::string_view keyword;
    // What the amount measures depends on the keyword: matches for MatchPlay, currency for
    // ResourceEarn, the level itself for PlayerLevel. ArenaReach takes its target from the
    // variables instead: with amount 0 and variable 3, league 2 does not complete it and league 4
    // does.
    std::string amount;
    // Read by position, and the meaning of a position changes with the keyword: the second one is
    // a mode for MatchPlay but SINGLE or TOTAL for CardPowerDamageDealt.
    Variables vars;
    // A function rather than a finished event, so that building the table fires nothing and the
    // row's objective is already listening when it runs.
    std::function<void()> event;
    int32_t stored;  // the quest value afterwards (0 once completed: completion removes it)
    bool completed;
};

TEST_F(QuestsTest, ObjectivesProgressFromLobbyEvents) {
    Start();
    // Lets rows that name CARD_FIREBALL match events that carry fireball-guid. Without this entry
    // the card's text and the events' id would have nothing in common.
    assets->uniqueIds["CARD_FIREBALL"] = "fireball-guid";
    // Several rows sit right on a bound. A 60 second limit takes 60.0 and drops 60.5, LESS 5 takes
    // five cards and drops six, and a deck of eight 3s meets MORE 24. WITHOUT MORE 3 is strict,
    // though: a cost of 3 is not more than 3, so that deck passes.
    const ProgressCase cases[] = {
        {"match counts", "MatchPlay", "3", {"ANY", "ANY", "False"}, Won(GameMode::PvP), 1, false},
        {"lost match dropped",
         "MatchPlay",
         "3",
         {"ANY", "ANY", "False"},
         Won(GameMode::PvP, nullptr, false),
         0,
         false},
        {"tutorial match dropped",
         "MatchPlay",
         "3",
         {"ANY", "ANY", "False"},
         Won(GameMode::PvE, nullptr, true, true),
         0,
         false},
        {"mode filter", "MatchPlay", "3", {"ANY", "menu_pvp", "False"}, Won(GameMode::PvE), 0, false},
        {"unknown filter text never passes",
         "MatchPlay",
         "3",
         {"bogus", "ANY", "False"},
         Won(GameMode::PvP),
         0,
         false},
        {"condition filter",
         "MatchPlay",
         "1",
         {"wincondition_collect_title", "ANY", "True"},
         Won(GameMode::PvE, [](Match& m) { m.m_winningCondition = WinningCondition::FindAndCollect; }),
         0,
         true},
        {"tutorial stage",
         "PlayThisTutorialStage",
         "1",
         {"Tuto_stage1", "True"},
         Won(
             GameMode::PvE, [](Match& m) { m.m_stageId = 1; }, true, true),
         0,
         true},
        {"other tutorial stage",
         "PlayThisTutorialStage",
         "1",
         {"Tuto_stage1", "True"},
         Won(
             GameMode::PvE, [](Match& m) { m.m_stageId = 2; }, true, true),
         0,
         false},
        {"campaign stage",
         "PlayThisPVEStage",
         "2",
         {"PVE_C01_Stage_03_title", "True"},
         Won(GameMode::PvE, [](Match& m) { m.m_stageId = 3; }),
         1,
         false},
        {"other campaign stage",
         "PlayThisPVEStage",
         "2",
         {"PVE_C01_Stage_03_title", "True"},
         Won(GameMode::PvE, [](Match& m) { m.m_stageId = 4; }),
         0,
         false},
        {"arena below target",
         "ArenaReach",
         "0",
         {"3"},
         Send<LeagueReachedEvent>([](auto& e) { e.m_leagueId = 2; }),
         0,
         false},
        {"arena reached",
         "ArenaReach",
         "0",
         {"3"},
         Send<LeagueReachedEvent>([](auto& e) { e.m_leagueId = 4; }),
         0,
         true},
        {"level-up to the level",
         "CardHeroLevel",
         "2",
         {"ANY", "5"},
         Send<LevelUpEvent>([](auto& e) { e.m_level = 5; }),
         1,
         false},
        {"level-up past the level",
         "CardHeroLevel",
         "2",
         {"ANY", "5"},
         Send<LevelUpEvent>([](auto& e) { e.m_level = 6; }),
         0,
         false},
        {"individual card level",
         "CardHeroIndividualLevel",
         "5",
         {"CARD_FIREBALL"},
         Send<LevelUpEvent>([](auto& e) {
             // Level-ups identify the card by the hash of its id, not by text. The quest stores
             // the level reached, here 3, and not a count of level-ups.
             e.m_idHashCode = rt::StringHash("fireball-guid");
             e.m_level = 3;
         }),
         3,
         false},
        {"hero rarity level, card only",
         "CardHeroRarityLevel",
         "1",
         {"Card", "ANY", "2"},
         Send<LevelUpEvent>([](auto& e) {
             // The level matches the row's 2, so the category alone must turn this event away.
             e.m_category = CardType::Hero;
             e.m_level = 2;
         }),
         0,
         false},
        {"any chest",
         "ChestOpen",
         "2",
         {""},
         Send<OpenChestEvent>([](auto& e) { e.m_chestId = "Chest_Free"; }),
         1,
         false},
        {"other chest",
         "ChestOpen",
         "2",
         {"Chest_Tuto"},
         Send<OpenChestEvent>([](auto& e) { e.m_chestId = "Chest_Free"; }),
         0,
         false},
        {"craft material earned",
         "ResourceEarn",
         "100",
         {"ANY_CRAFTMAT"},
         Send<CurrencyEvent>([](auto& e) {
             // One tier of hero material counts under the general craft material text, and the
             // amount of 40 is added rather than 1 per event.
             e.m_currencyType = ResourcesType::HeroCraftsMaterialTier2;
             e.m_amount = 40;
         }),
         40,
         false},
        {"soft currency is no craft material",
         "ResourceEarn",
         "100",
         {"ANY_CRAFTMAT"},
         Send<CurrencyEvent>([](auto& e) {
             // Same amount as the row before, so only the currency type explains the 0.
             e.m_currencyType = ResourcesType::SoftCurrency;
             e.m_amount = 40;
         }),
         0,
         false},
        {"spend counts the amount spent",
         "ResourceSpend",
         "100",
         {"menu_prefix_softcurrency"},
         Send<CurrencyEvent>([](auto& e) {
             // Spending arrives as a negative amount and is stored with its sign turned: -30 adds
             // 30.
             e.m_currencyType = ResourcesType::SoftCurrency;
             e.m_amount = -30;
         }),
         30,
         false},
        {"a gain is no spend",
         "ResourceSpend",
         "100",
         {"menu_prefix_softcurrency"},
         Send<CurrencyEvent>([](auto& e) {
             // The right currency with the wrong sign: a gain must neither add to the amount spent
             // nor lower it.
             e.m_currencyType = ResourcesType::SoftCurrency;
             e.m_amount = 30;
         }),
         0,
         false},
        {"win at the time limit",
         "WinUnderTimer",
         "1",
         {"ANY", "ANY", "ANY", "60"},
         Won(GameMode::PvP, [](Match& m) { m.m_timeElapsed = 60.0f; }),
         0,
         true},
        {"win past the time limit",
         "WinUnderTimer",
         "1",
         {"ANY", "ANY", "ANY", "60"},
         Won(GameMode::PvP, [](Match& m) { m.m_timeElapsed = 60.5f; }),
         0,
         false},
        {"single-match damage reaches",
         "CardPowerDamageDealt",
         "100",
         {"", "SINGLE", "ANY", "ANY"},
         Won(GameMode::PvP,
             [](Match& m) {
                 // With no card named, the damage of all cards is summed: 60 + 50 = 110 passes 100
                 // in this one match.
                 m.m_cardsDamageDealt = {{"a", 60}, {"b", 50}};
             }),
         0,
         true},
        {"single-match damage stores nothing",
         "CardPowerDamageDealt",
         "100",
         {"", "SINGLE", "ANY", "ANY"},
         Won(GameMode::PvP,
             [](Match& m) {
                 // 60 falls short of 100 and nothing is kept, so SINGLE starts from zero in the
                 // next match, unlike TOTAL in the next row.
                 m.m_cardsDamageDealt = {{"a", 60}};
             }),
         0,
         false},
        {"damage of one card accumulates",
         "CardPowerDamageDealt",
         "100",
         {"CARD_FIREBALL", "TOTAL", "ANY", "ANY"},
         Won(GameMode::PvP,
             [](Match& m) {
                 // Only the named card's 60 is stored; the other card's 30 is left out.
                 m.m_cardsDamageDealt = {{"fireball-guid", 60}, {"other", 30}};
             }),
         60,
         false},
        {"damage by category",
         "CardPowerDamageDealt",
         "100",
         {"CardCategory_Trap", "TOTAL", "ANY", "ANY"},
         Won(GameMode::PvP,
             [](Match& m) {
                 m.m_cardsTypeDamageDealt = {{CardType::Trap, 25}, {CardType::Projectile, 40}};
             }),
         25,
         false},
        {"pick-ups per match skip the goal item",
         "PickupPerMatch",
         "1",
         {"ANY", "ANY", "2", "ANY"},
         Won(GameMode::PvE,
             [](Match& m) {
                 // The goal item is left out, which leaves two gems and meets the per-match amount
                 // of 2. The quest's own amount is 1, so this single match completes it.
                 m.m_winningCondition = WinningCondition::FindAndCollect;
                 m.m_collectedIds = {"Collectible", "Gem", "Gem"};
             }),
         0,
         true},
        {"pick-ups per match below the amount",
         "PickupPerMatch",
         "1",
         {"ANY", "ANY", "2", "ANY"},
         Won(GameMode::PvE,
             [](Match& m) {
                 // Two ids but only one gem. Counting the goal item would reach 2 and complete the
                 // quest, so this row is the one that proves it is skipped.
                 m.m_winningCondition = WinningCondition::FindAndCollect;
                 m.m_collectedIds = {"Collectible", "Gem"};
             }),
         0,
         false},
        {"pick-up id text names several items",
         "PickUpTotal",
         "10",
         {"Gem|Coin", "ANY", "ANY"},
         Won(GameMode::PvE,
             [](Match& m) {
                 m.m_collectedIds = {"Gem", "Coin", "Key"};
             }),
         2,
         false},
        {"defeated enemies of a category",
         "EnemyDefeatTotal",
         "10",
         {"CardCategory_Summon", "", "ANY", "ANY"},
         Won(GameMode::PvE,
             [](Match& m) {
                 // The four lists run in parallel: the same index in each describes one defeat.
                 // Entries 0 and 2 are summons, so 2 is stored.
                 m.m_defeatedEnemies = {"e1", "e2", "e3"};
                 m.m_enemiesTypes = {CardType::Summon, CardType::Trap, CardType::Summon};
                 m.m_defeatedCards = {"c", "c", "c"};
                 m.m_cardsTypes = {CardType::Projectile, CardType::Projectile, CardType::Projectile};
             }),
         2,
         false},
        {"short defeat lists read only as far as all reach",
         "EnemyDefeatTotal",
         "10",
         {"", "", "ANY", "ANY"},
         Won(GameMode::PvE,
             [](Match& m) {
                 // The two card lists stay empty, so no index exists in all four lists and nothing
                 // counts, although three enemies are listed.
                 m.m_defeatedEnemies = {"e1", "e2", "e3"};
                 m.m_enemiesTypes = {CardType::Summon};
             }),
         0,
         false},
        {"cards of a category played",
         "CardPowerUseXTimes",
         "10",
         {"CardCategory_Projectile", "ANY", "ANY"},
         Won(GameMode::PvP,
             [](Match& m) {
                 m.m_cardTypesPlayed = {CardType::Projectile, CardType::Projectile, CardType::Trap};
             }),
         2,
         false},
        {"one card played by id",
         "CardPowerUseXTimes",
         "10",
         {"card-x", "ANY", "ANY"},
         Won(GameMode::PvP,
             [](Match& m) {
                 // Repeats count one by one: card-x appears twice, so 2 is stored.
                 m.m_cardsPlayed = {"card-x", "card-y", "card-x"};
             }),
         2,
         false},
        {"doors opened",
         "DoorsOpen",
         "10",
         {"ANY", "ANY"},
         Won(GameMode::PvE, [](Match& m) { m.m_nbDoorsOpened = 3; }),
         3,
         false},
        {"deck costs all 3, without more than 3",
         "WinCardsManaCostInDeck",
         "5",
         {"ANY", "WITHOUT", "MORE", "3"},
         Won(GameMode::PvP, [](Match& m) { m.m_deckCardCosts.assign(8, 3); }),
         1,
         false},
        {"deck costs all 3, only at most 3",
         "WinCardsManaCostInDeck",
         "5",
         {"ANY", "ONLY", "LESS", "3"},
         Won(GameMode::PvP, [](Match& m) { m.m_deckCardCosts.assign(8, 3); }),
         1,
         false},
        {"deck costs all 3, without less than 4",
         "WinCardsManaCostInDeck",
         "5",
         {"ANY", "WITHOUT", "LESS", "4"},
         Won(GameMode::PvP, [](Match& m) { m.m_deckCardCosts.assign(8, 3); }),
         0,
         false},
        {"deck total",
         "WinCardsManaCostTotalInDeck",
         "5",
         {"ANY", "MORE", "24"},
         Won(GameMode::PvP, [](Match& m) { m.m_deckCardCosts.assign(8, 3); }),
         1,
         false},
        {"at least two traps completes in one match",
         "WinCardCategoryInDeck",
         "2",
         {"ANY", "ANY", "AT_LEAST", "CardCategory_Trap"},
         Won(GameMode::PvP,
             [](Match& m) {
                 // With AT_LEAST the amount is the number of matching cards in the deck, not a
                 // number of wins, so two traps complete the quest at once.
                 m.m_deckCardTypes = {CardType::Trap, CardType::Trap, CardType::Summon};
             }),
         0,
         true},
        {"named card in the deck",
         "WinCardCategoryInDeck",
         "2",
         {"ANY", "ANY", "WITH", "CARD_FIREBALL"},
         Won(GameMode::PvP,
             [](Match& m) {
                 // With WITH the amount of 2 counts wins, so one win with the card in the deck
                 // stores 1 and leaves the quest open.
                 m.m_deckCardIds = {"x", "fireball-guid"};
             }),
         1,
         false},
        {"rarity at most, checked",
         "WinCardRarityInDeck",
         "1",
         {"ANY", "ANY", "AT_MOST", "Rarity_04"},
         Won(GameMode::PvP,
             [](Match& m) {
                 m.m_deckCardRarities = {CardRarity::Common, CardRarity::Rare};
             }),
         0,
         true},
        {"few cards played",
         "WinWithXCards",
         "3",
         {"ANY", "ANY", "LESS", "5"},
         Won(GameMode::PvP, [](Match& m) { m.m_totalCardsPlayed = 5; }),
         1,
         false},
        {"too many cards played",
         "WinWithXCards",
         "3",
         {"ANY", "ANY", "LESS", "5"},
         Won(GameMode::PvP, [](Match& m) { m.m_totalCardsPlayed = 6; }),
         0,
         false},
        {"mana spent accumulates",
         "ManaSpentTotal",
         "100",
         {},
         Won(GameMode::PvP, [](Match& m) { m.m_totalManaSpent = 37; }),
         37,
         false},
        {"optional stage after the release",
         "StageOptionalComplete",
         "2",
         {},
         Won(GameMode::PvE, [](Match& m) { m.m_stageId = 91; }),
         1,
         false},
        {"release stage is not optional",
         "StageOptionalComplete",
         "2",
         {},
         Won(GameMode::PvE, [](Match& m) { m.m_stageId = 90; }),
         0,
         false},
        {"player level stored",
         "PlayerLevel",
         "5",
         {},
         Send<PlayerLevelEvent>([](auto& e) { e.m_level = 4; }),
         4,
         false},
        {"player level reached",
         "PlayerLevel",
         "5",
         {},
         Send<PlayerLevelEvent>([](auto& e) { e.m_level = 5; }),
         0,
         true},
        {"quest type redeemed",
         "QuestTypeComplete",
         "3",
         {"QUEST_Mission"},
         Send<QuestCompletedEvent>([](auto& e) { e.m_questType = QuestType::Mission; }),
         1,
         false},
        {"other quest type",
         "QuestTypeComplete",
         "3",
         {"QUEST_Mission"},
         Send<QuestCompletedEvent>([](auto& e) { e.m_questType = QuestType::DailyQuest; }),
         0,
         false},
        {"one-off event", "AccountRegister", "9", {}, Send<AccountRegisteredEvent>([](auto&) {}), 0, true},
        {"log-ins", "LogInAmount", "7", {}, Send<LoginEvent>([](auto&) {}), 1, false},
        {"cards owned",
         "CardOwnership",
         "10",
         {},
         Send<CardOwnershipEvent>([](auto& e) { e.m_amount = 9; }),
         9,
         false},
    };
    // Gives each row its own quest id, Q1, Q2 and so on, so that no value or completion from an
    // earlier row shows up in a later one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string id = "Q" + std::to_string(++n);
        // Lives for one pass of the loop only, so the next row's event cannot reach it.
        auto objective = Make(c.keyword, c.amount, c.vars, id);
        ASSERT_NE(objective, nullptr);
        c.event();
        EXPECT_EQ(lobby_->GetQuestValue(id), c.stored);
        // Needed beside the value, because 0 is stored both when an event is dropped and when it
        // completes the quest. The rows "mode filter" and "condition filter" differ only here.
        EXPECT_EQ(Redeemable(id), c.completed);
    }
}

// A streak counts wins and falls to 0 on a loss, but only on a loss in a match that its filters
// accept.
TEST_F(QuestsTest, StreaksResetOnLossesTheirFiltersAccept) {
    Start();
    auto streak = Make("WinConsecutives", "3", {"ANY", "menu_pvp"}, "Streak");
    Won(GameMode::PvP)();
    Won(GameMode::PvP)();
    EXPECT_EQ(lobby_->GetQuestValue("Streak"), 2);
    Won(GameMode::PvE, nullptr, false)();  // a loss the filters reject breaks nothing
    EXPECT_EQ(lobby_->GetQuestValue("Streak"), 2);
    Won(GameMode::PvP, nullptr, false)();
    // This is the check that shows the reset. Had the value stayed at 2, the wins below would
    // still make the quest redeemable.
    EXPECT_EQ(lobby_->GetQuestValue("Streak"), 0);
    for (int i = 0; i < 3; ++i) Won(GameMode::PvP)();
    EXPECT_TRUE(Redeemable("Streak"));
}

// Follows two quests on the same log-ins: A completes, counts again and is then redeemed, while B
// is destroyed one log-in short of its amount.
TEST_F(QuestsTest, CompletionRepeatsUntilRedeemedAndDestroyedObjectivesStopListening) {
    Start();
    auto a = Make("LogInAmount", "2", {}, "A");
    auto b = Make("LogInAmount", "5", {}, "B");
    Fire(LoginEvent());
    Fire(LoginEvent());
    EXPECT_TRUE(Redeemable("A"));
    EXPECT_EQ(lobby_->GetQuestValue("A"), 0);  // completion removed the value: it counts again from 0
    Fire(LoginEvent());
    EXPECT_EQ(lobby_->GetQuestValue("A"), 1);
    P().m_completedQuests.push_back("A");  // redeemed: every later event is ignored
    // Reaches both objectives, but only B counts it, going from 3 to 4, since A is now in the
    // completed list.
    Fire(LoginEvent());
    EXPECT_EQ(lobby_->GetQuestValue("A"), 1);
    b.reset();
    // Would be B's fifth log-in and complete it, which would remove its value. The 4 below shows
    // that the call never came.
    Fire(LoginEvent());
    EXPECT_EQ(lobby_->GetQuestValue("B"), 4);  // four log-ins reached it before it was destroyed
}

// Objectives of one kind are called in the order they were made; one destroyed by an earlier one's progress
// is skipped without skipping the one behind it, one made meanwhile is called in the same event.
TEST_F(QuestsTest, ObjectivesDestroyedOrMadeDuringAnEventKeepTheOthersInOrder) {
    Start();
    auto a = Make("LogInAmount", "50", {}, "A");
    auto b = Make("LogInAmount", "50", {}, "B");
    auto c = Make("LogInAmount", "50", {}, "C");
    // Empty until the listener makes it, and so also the mark that the change has been made.
    std::unique_ptr<QuestObjective> d;
    std::vector<std::string> progressed;
    int key = 0;
    // Runs inside the log-in event, at the moment an objective reports progress, so the changes
    // below hit the list while it is being walked.
    auto listener = GameplayEventListener::Keyed(&key, [&](GameplayEventData& e) {
        const auto& progress = dynamic_cast<const QuestProgressEvent&>(e);
        const std::string& id = progress.m_questId;
        if (id != "A" && id != "B" && id != "C" && id != "D") return;  // the shipped achievements count too
        progressed.push_back(id);
        // Acts on A's first progress only, so the second log-in finds the list as the first one
        // left it.
        if (progress.m_questId != "A" || d) return;
        // B is next in line after A. The walk has to pass over it and still call C.
        b.reset();
        d = Make("LogInAmount", "50", {}, "D");
    });
    auto* bus = FakeLobbyGameplayEventManager::Instance();
    bus->RegisterListener(GameplayEvent::QuestProgress, listener);
    Fire(LoginEvent());
    EXPECT_EQ(progressed, (std::vector<std::string>{"A", "C", "D"}));
    progressed.clear();
    Fire(LoginEvent());
    EXPECT_EQ(progressed, (std::vector<std::string>{"A", "C", "D"}));
    // The listener holds references to locals of this test, so it must leave the shared event
    // manager before they go out of scope.
    bus->RemoveListener(GameplayEvent::QuestProgress, listener);
    EXPECT_EQ(lobby_->GetQuestValue("B"), 0);
    // One for each log-in: C was neither skipped when B went away nor called twice.
    EXPECT_EQ(lobby_->GetQuestValue("C"), 2);
}

// The objective remembers whether its quest is redeemed only while the record's list stays as it was.
TEST_F(QuestsTest, RedeemedStateFollowsEveryChangeOfTheRecordList) {
    Start();
    // An amount of 50 is far beyond the six log-ins below, so completion never resets the value.
    auto a = Make("LogInAmount", "50", {}, "A");
    auto& done = P().m_completedQuests;
    struct Step {
        const char* change;
        std::function<void()> apply;
        int32_t valueAfter;
    };
    // The steps build on each other: each edits the list the one before left, and the values are a
    // running total. The value rises only when A is absent from the list. Replacing the last entry
    // keeps both length and buffer, so a check of those two alone would miss it.
    const std::vector<Step> steps = {
        {"listed", [&] { done = {"A"}; }, 0},
        {"cleared", [&] { done.clear(); }, 1},
        {"appended", [&] { done.push_back("A"); }, 1},
        {"new list without it",
         [&] {
             done = std::vector<std::string>{"X", "Y"};
         },
         2},
        {"last entry replaced by it", [&] { done.back() = "A"; }, 2},
        {"completed through the lobby",
         [&] {
             // The step before left A in the list. Clearing it first makes CompleteQuest the one
             // that adds A.
             done.clear();
             lobby_->CompleteQuest("A");
         },
         2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // One log-in per step, so a value that does not move means the objective took its quest as
        // redeemed.
        Fire(LoginEvent());
        EXPECT_EQ(lobby_->GetQuestValue("A"), step.valueAfter);
    }
}

// The chapter's value is a count of its finished stages, to which the stage just won is added even
// if the lobby has not recorded it yet.
TEST_F(QuestsTest, ChapterCompletesOnItsLastStageBeforeThatStageIsRecorded) {
    Start();
    auto chapter = Make("ChapterComplete", "1", {"ChapterID_01"}, "Chapter");
    for (int s = 1; s <= 14; ++s) lobby_->SetLevelDone(s);
    // Stage 14 is already recorded, so winning it again must not count twice: the value is 14, not
    // 15. The amount of 1 is not the target, or the quest would be complete by now.
    Won(GameMode::PvE, [](Match& m) { m.m_stageId = 14; })();
    EXPECT_EQ(lobby_->GetQuestValue("Chapter"), 14);
    // Stage 15 is never passed to SetLevelDone. The 14 recorded stages and the one in this event
    // make up the chapter.
    Won(GameMode::PvE, [](Match& m) { m.m_stageId = 15; })();
    EXPECT_TRUE(Redeemable("Chapter"));
}

}  // namespace
}  // namespace ProjectVantor::Quests::Testing
