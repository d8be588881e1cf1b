#include "../lobby/OfflineLobbyFixture.h"
#include "../../resources/FakeAssetManager.h"
#include "LogCapture.h"
#include "SceneManager.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/GameplayEventManager.h"
#include "engine/events/LevelStartEvent.h"
#include "gamedata/CommonCost.h"
#include "gamedata/GameConstants.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "lobby/offline/service/OfflineMatchResult.h"
#include "view/hud/UIViewManager.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

TEST_F(OfflineLobbyTest, BootSceneServesThePlayerFromTheOfflineLobby) {
    // Cleared first, so the player cannot be served by a lobby instance set before the scene
    // loads.
    FakeMobileLobby::SetInstance(nullptr);
    // Opened before the scene loads, so that exceptions logged during the boot are captured as
    // well.
    rt::LogCapture log;
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    Frames(3);
    auto* service =
        dynamic_cast<FakeLobbyPlayerResourcesManager*>(ServicesManager::Get<IPlayerResourcesManager>());
    // Looked up a second time as a plain object just for the failure message: if another
    // implementation is registered, the message gives its type name instead of a bare null.
    auto* any = dynamic_cast<rt::Object*>(ServicesManager::Get<IPlayerResourcesManager>());
    ASSERT_NE(service, nullptr) << (any ? any->GetType().fullName : std::string("none"));
    EXPECT_FALSE(service->ShouldConnectToLobby());
    EXPECT_EQ(service->GetSoftCurrency(), 500);
    EXPECT_EQ(service->GetUnlockedGadgetsCount(), 8);
    // The key in the store shows that the player was saved during the boot and does not live in
    // memory alone.
    EXPECT_TRUE(Store().HasKey(FakeMobileLobby::PLAYER_OBJECT_KEY));
    // An exception that was logged and swallowed during the boot fails the test here, even when
    // the service ended up with the right values.
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Exception) << line.text;
}

// A new player's first session: the boot does not load the player before the first-time tutorial, and the
// starting deck already answers the duplicates its next level needs (row 1 of its rarity's table).
TEST_F(OfflineLobbyTest, ANewPlayersStartingDeckKnowsItsUpgradeRequirementsFromTheStart) {
    FakeMobileLobby::SetInstance(nullptr);
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    Frames(3);
    IPlayerResourcesManager* service = ServicesManager::Get<IPlayerResourcesManager>();
    const Persistence::Deck* deck = service->GetCurrentDeck();
    ASSERT_NE(deck, nullptr);
    // Indexed by the numeric value of the rarity, so the order of the four numbers has to follow
    // the order of the enum.
    const int32_t rowOne[] = {2, 4, 6, 8};  // Offline/UpgradesData, common to legendary
    // A hash without a known rarity expects -1, otherwise the row entry: the lowest rarity needs 2
    // duplicates, the highest 8.
    auto expected = [&](int32_t hash) {
        const auto rarity = FakeMobileLobby::Instance().RarityOf(hash);
        return rarity ? rowOne[static_cast<int>(*rarity)] : -1;
    };
    for (const int32_t card : deck->m_cardIdHashCodes) {
        // Both start at -1, so a call that leaves its outputs untouched cannot pass the check for
        // 0 owned duplicates.
        int32_t owned = -1, required = -1;
        service->GetGadgetsForUpgrade(card, owned, required);
        EXPECT_EQ(owned, 0) << card;
        EXPECT_EQ(required, expected(card)) << card;
    }
    int32_t owned = -1, required = -1;
    // The hero goes through its own query but is held to the same rarity row as the cards.
    service->GetHeroesForUpgrade(deck->m_heroIdHashCode, owned, required);
    EXPECT_EQ(required, expected(deck->m_heroIdHashCode));
}

// The service on a started lobby, initialised as the services container does.
class OfflineServiceTest : public OfflineLobbyTest {
protected:
    // The order matters: the service attaches its handlers to the lobby's events when it is
    // initialised, so the lobby has to be started before that, and the player is loaded last.
    void SetUp() override {
        OfflineLobbyTest::SetUp();
        Start();
        service_ = rt::CreateInstance<FakeLobbyPlayerResourcesManager>();
        service_->OnInitialize();
        service_->LoadPlayer();
    }
    // Set again for every test, since the test framework builds a new fixture object for each one.
    FakeLobbyPlayerResourcesManager* service_ = nullptr;
};

// SetUp has already initialised the service once, so the two calls here are a second and third
// chance to attach the same handlers.
TEST_F(OfflineServiceTest, RepeatedInitialisationKeepsOneHandlerPerLobbyEvent) {
    service_->OnInitialize();
    service_->RegisterListeners();
    EXPECT_EQ(lobby_->OnUpgradeCard.Count(), 1u);
    EXPECT_EQ(lobby_->OnUpgradeHero.Count(), 1u);
    EXPECT_EQ(lobby_->onOpenChestsGiveRewards.Count(), 1u);
    EXPECT_EQ(lobby_->onPlayerObjectChanged.Count(), 1u);
    // Checks the same rule from the listener's side: with a doubled handler one change of currency
    // would be relayed more than once and the counter would pass 1.
    int changed = 0;
    auto token = service_->onPlayerObjectChanged().Subscribe([&] { ++changed; });
    service_->AddSoftCurrency(5);
    EXPECT_EQ(changed, 1);
    // The starting 500 plus the 5 just added.
    EXPECT_EQ(service_->GetSoftCurrency(), 505);
}

// The offline lobby answers at once; a request it turns down leaves the record as it was and is raised as a
// refusal naming the request, so that screens showing the change ahead of the answer take it back.
TEST_F(OfflineServiceTest, RequestsTheLobbyTurnsDownAreRaisedAsRefusals) {
    using Refused = CobbalEngine::Core::RefusedRequest;
    // Keeps the refusals in the order they are raised, each with the id or index that was asked
    // for.
    std::vector<std::pair<Refused, int32_t>> refusals;
    auto token = CobbalEngine::Core::PlayerRequestRefusals::onRequestRefused().Subscribe(
        [&](Refused request, int32_t id) { refusals.emplace_back(request, id); });
    const int32_t current = service_->GetCurrentDeckIndex();
    service_->SetCurrentDeckIndex(current);
    EXPECT_TRUE(refusals.empty()) << "an accepted pick is no refusal";
    // The index in effect stays as it was, while the refusal carries the requested 40, so a
    // listener can tell which pick to take back.
    service_->SetCurrentDeckIndex(40);
    EXPECT_EQ(service_->GetCurrentDeckIndex(), current);
    const Persistence::Deck* deck = service_->GetCurrentDeck();
    ASSERT_NE(deck, nullptr);
    // The starting player owns no duplicates: the lobby cannot upgrade a deck card or the deck hero.
    const int32_t card = deck->m_cardIdHashCodes.front();
    // No frame runs between these requests and the comparison below, so the refusals have to be
    // raised inside the calls themselves.
    service_->UpgradeGadget(card);
    service_->UpgradeHero(deck->m_heroIdHashCode);
    service_->UpgradeGadget(12345);  // not owned
    // Comparing the whole list checks the order too, and that no request was refused twice.
    EXPECT_EQ(refusals,
              (std::vector<std::pair<Refused, int32_t>>{{Refused::SetCurrentDeck, 40},
                                                        {Refused::UpgradeGadget, card},
                                                        {Refused::UpgradeHero, deck->m_heroIdHashCode},
                                                        {Refused::UpgradeGadget, 12345}}));
}

TEST_F(OfflineServiceTest, GetGadgetsOfAnotherSetLogsTheSetByName) {
    // 3 and 9 are logged by name; 42 has no name, so the number itself is expected in the message.
    const std::pair<int32_t, const char*> sets[] = {{3, "AvailableHeroes"}, {9, "ArenaHeroes"}, {42, "42"}};
    for (const auto& [set, name] : sets) {
        // A new capture for each set, so the count of 1 covers this call alone.
        rt::LogCapture log;
        // An unsupported set answers with an empty optional, which a caller can tell apart from an
        // empty list of gadgets.
        EXPECT_FALSE(service_->GetGadgets(static_cast<CardSetType>(set)).has_value()) << name;
        EXPECT_EQ(
            log.Count(std::string("Invalid call to function GetGadgets() for CardAvailability ") + name), 1)
            << name;
    }
}

TEST_F(OfflineServiceTest, ChestOpeningsRelayPerType) {
    // Three chests at 3 soft currency each bring the starting 500 to the 509 checked below.
    lootTable["PvP_Chest_Wood"] = {{"SOFT_CURRENCY", 3}};
    lootTable["Store_Chest"] = {{"HARD_CURRENCY", 1}};
    int all = 0, pvp = 0, store = 0;
    std::vector<std::string> pvpIds;
    std::string storeId;
    // The general event fires for both openings, while the two typed events below fire just for
    // their own chest type.
    auto t1 = service_->onOpenChestsGiveRewards().Subscribe([&](ChestType, const auto&) { ++all; });
    auto t2 =
        service_->onOpenPVPChests().Subscribe([&](const std::vector<std::string>& ids, const auto& rewards) {
            ++pvp;
            pvpIds = ids;
            // One reward entry per chest opened: three equal chests stay three entries and are not
            // merged into a single 9.
            EXPECT_EQ(rewards.size(), 3u);
        });
    auto t3 = service_->onOpenStoreChest().Subscribe([&](const std::string& id, const auto& rewards) {
        ++store;
        storeId = id;
        // A failed assertion in here leaves the handler, not the test; it still keeps the next
        // line from reading an element that is not there.
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].m_rewardId, "HARD_CURRENCY");
    });
    // One request with three chests counts as a single PvP opening, which is why the counter reads
    // 1 and the PvP event fires once.
    service_->OpenChests({"PvP_Chest_Wood", "PvP_Chest_Wood", "PvP_Chest_Wood"}, ChestType::PVP);
    EXPECT_EQ(service_->GetOpenedPvPChestsCount(), 1);
    EXPECT_EQ(service_->GetSoftCurrency(), 509);
    // Two ids go in, but the store event carries one id, the first. The PvP counter must not move
    // for this type.
    service_->OpenChests({"Store_Chest", "Other"}, ChestType::Store);
    EXPECT_EQ(service_->GetOpenedPvPChestsCount(), 1);
    EXPECT_EQ(all, 2);
    EXPECT_EQ(pvp, 1);
    EXPECT_EQ(pvpIds.size(), 3u);
    EXPECT_EQ(store, 1);
    EXPECT_EQ(storeId, "Store_Chest");
}

TEST_F(OfflineServiceTest, RequestsThatRaiseTheirEventWhateverTheOutcome) {
    int bought = 0, fog = 0;
    // Stores the values carried by the event, not just how often it fired, because the value is
    // what the last check is about.
    std::vector<bool> unlocked;
    auto t1 = service_->onBuyExtraDailyQuests().Subscribe([&] { ++bought; });
    auto t2 = service_->onFogUnlocked().Subscribe([&] { ++fog; });
    auto t3 = service_->onUnlockPVPChests.Subscribe([&](bool v) { unlocked.push_back(v); });
    service_->BuyExtraDailyQuests();  // no quest table: nothing bought
    EXPECT_EQ(bought, 1);
    // The 50 hard currency the player starts with, untouched because no quests arrived.
    EXPECT_EQ(service_->GetHardCurrency(), 50);
    // The section stays locked, yet the fog event is still raised once, so listeners cannot take
    // the event as proof of an unlock.
    service_->UnlockMapSection(3, Persistence::MapSectionUnlockType::TimeIsUp);
    EXPECT_EQ(fog, 1);
    EXPECT_FALSE(service_->HasUnlockedMapSection(3));
    // Asked with false, but the event still reports true: the argument is not what gets relayed.
    service_->UnlockPVPChests(false);
    EXPECT_EQ(unlocked, std::vector<bool>{true});
}

TEST_F(OfflineServiceTest, ExtraDailyQuestsArePaidOnlyWhenTheyArrive) {
    std::vector<std::string> next = {};
    bool tableLoaded = false;
    // Holds a reference to the flag of the test, so flipping the local variable later changes what
    // the registered catalogue answers without registering another one.
    struct Draws final : OfflineQuestCatalogues {
        explicit Draws(const bool& tableLoaded) : tableLoaded(tableLoaded) {}
        // An empty optional means there is no draw to deliver yet, which differs from a draw with
        // no quests in it.
        std::optional<std::vector<std::string>> DrawDailyQuests(int32_t count) override {
            if (!tableLoaded) return std::nullopt;
            std::vector<std::string> ids;
            for (int i = 0; i < count; ++i) ids.push_back("DQ_" + std::to_string(i));
            return ids;
        }
        const bool& tableLoaded;
    };
    OfflineQuestCatalogues::Register<Draws>(tableLoaded);
    // The table is not there yet: nothing may be charged and the purchase has to stay available,
    // or the player would pay for quests that never came.
    service_->BuyExtraDailyQuests();
    EXPECT_EQ(service_->GetHardCurrency(), 50);
    EXPECT_TRUE(service_->CanBuyExtraDailyQuests());
    tableLoaded = true;
    // The same request now succeeds: the price of 50 takes the balance to 0 and four quests
    // arrive.
    service_->BuyExtraDailyQuests();
    EXPECT_EQ(service_->GetHardCurrency(), 0);
    EXPECT_EQ(service_->GetExtraDailyQuests()->size(), 4u);
    EXPECT_FALSE(service_->CanBuyExtraDailyQuests());
    // Gives the player enough to pay again, so the refusal that follows comes from the earlier
    // purchase and not from an empty purse.
    service_->AddHardCurrency(100);
    service_->BuyExtraDailyQuests();
    EXPECT_EQ(service_->GetHardCurrency(), 100);
}

TEST_F(OfflineServiceTest, UpgradeAnswersTheFirstReasonThatStopsIt) {
    // The first common starting card, at level 1: row 1 costs 2 duplicates, 50 soft, 5 tier 1.
    int32_t hash = 0;
    // Each unlocked card needs a known rarity here, since the optional is read directly. If none
    // is common, hash stays 0 and the assertion below ends the test.
    for (const auto& c : P().m_unlockedCards)
        if (*lobby_->RarityOf(c.m_idHashCode) == CardModel::CardRarity::Common) hash = c.m_idHashCode;
    ASSERT_NE(hash, 0);
    // Searches the record at each call instead of keeping a reference, so it stays valid if an
    // upgrade replaces or moves the cards. A missing card throws rather than returning something
    // unrelated.
    auto cardOf = [&]() -> Persistence::Card& {
        for (auto& c : P().m_unlockedCards)
            if (c.m_idHashCode == hash) return c;
        throw std::logic_error("card gone");
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int32_t reason;
    };
    // The reasons are distinct bits but are not combined: with 1 duplicate and no soft currency
    // the answer is 16, not 16 + 32 = 48. The amounts sit one below the price, 49 of 50 and 4 of
    // 5, to pin the limits.
    const Case cases[] = {
        {"enough of everything", [&] { cardOf().m_duplicateCount = 2; }, 0},
        {"duplicates and soft short", [&] { cardOf().m_duplicateCount = 1, P().m_softCurrency = 0; }, 16},
        {"soft short", [&] { P().m_softCurrency = 49; }, 32},
        {"tier 1 short", [&] { P().m_cardResourceTier1 = 4; }, 64},
        {"at the maximum level", [&] { cardOf().m_level = 11; }, 4},
        {"past the table", [&] { cardOf().m_level = 12; }, 8},
    };
    for (const auto& c : cases) {
        // These four values are the ones the cases change. Resetting them before each setup keeps
        // a shortage in one case from leaking into the next.
        cardOf().m_level = 1;
        cardOf().m_duplicateCount = 2;
        P().m_softCurrency = 500;
        P().m_cardResourceTier1 = 40;
        c.setUp();
        EXPECT_EQ(static_cast<int32_t>(service_->CanUpgradeGadget(hash)), c.reason) << c.name;
    }
    EXPECT_EQ(static_cast<int32_t>(service_->CanUpgradeGadget(42)), 1);  // not owned: Locked
    int32_t current = -1, required = -1;
    cardOf().m_level = 1;
    // One more duplicate than needed: the owned count is reported as it is, 3, and not cut down to
    // the required 2.
    cardOf().m_duplicateCount = 3;
    service_->GetGadgetsForUpgrade(hash, current, required);
    EXPECT_EQ(current, 3);
    EXPECT_EQ(required, 2);
    auto cost = service_->GetUpgradeGadgetCost(hash);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->SC, 50);
    EXPECT_EQ(cost->ResourceTier1, 5);
    EXPECT_EQ(service_->GetUpgradeGadgetXPGain(hash), 10);
    // For a card the player does not own the gain is -1, so it cannot be mistaken for an upgrade
    // that gives 0.
    EXPECT_EQ(service_->GetUpgradeGadgetXPGain(42), -1);
    rt::LogCapture log;
    service_->UpgradeGadget(42);
    EXPECT_TRUE(log.Has("UpgradeCard - Requested card does not exist! - IdHashCode: 42"));
    // Can be paid because the last case of the loop changed the level alone: 500 soft currency and
    // 40 of tier 1 remain for a price of 50 and 5, and 3 duplicates cover the 2 needed.
    service_->UpgradeGadget(hash);
    EXPECT_EQ(service_->GetGadgetLevel(hash), 2);
}

TEST_F(OfflineServiceTest, CurrentChapterComesFromTheLastOpenSection) {
    // Spans the whole test, since the message checked after the loop is logged while the cases
    // run.
    rt::LogCapture log;
    struct Case {
        std::vector<std::pair<int32_t, bool>> sections;
        int32_t chapter;
    };
    // When the last section is locked, the one before it decides: 0 to 5 open with 6 locked gives
    // chapter 2, while 0 open with 5 locked gives 1.
    const Case cases[] = {
        {{{0, true}}, 1},
        {{{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}}, 2},
        {{{0, true}, {5, false}}, 1},
        {{{5, false}}, 1},  // a lone locked section: no entry before it to read
        {{{12, false}}, 2},
    };
    for (const auto& c : cases) {
        P().m_mapSections.clear();
        // Only the id and the open flag differ between cases; the other two fields keep neutral
        // values.
        for (auto [id, open] : c.sections) P().m_mapSections.push_back({id, open, {}, false});
        EXPECT_EQ(service_->GetCurrentChapter(), c.chapter) << c.sections.size();
    }
    EXPECT_TRUE(log.HasFragment("the only map section is locked"));
    // With no sections at all the chapter falls back to 1, and the section query returns null,
    // which callers have to expect.
    P().m_mapSections.clear();
    EXPECT_EQ(service_->GetCurrentChapter(), 1);
    EXPECT_EQ(service_->GetCurrentMapSection(), nullptr);
}

// Until the last level before the main menu is won the player is in the tutorial's chapter; that win (the
// match reports it as a tutorial level) brings the chapter of the map sections back.
TEST_F(OfflineServiceTest, TheTutorialBeforeTheMenusIsTheTutorialsChapterUntilItsLastLevelIsWon) {
    // Only collection 1 has a level before the menus, level 1. Any other collection answers with
    // nothing, which the end of the test relies on.
    struct OneCollection final : OfflineTutorialCollections {
        std::optional<int32_t> LastLevelBeforeMainMenu(int32_t collection) override {
            return collection == 1 ? std::optional<int32_t>(1) : std::nullopt;
        }
    };
    OfflineTutorialCollections::Register<OneCollection>();
    P().m_tutorialCollectionId = 1;
    P().m_lastTutorialLevelBeforeMainMenuCompleted = false;
    EXPECT_EQ(service_->GetCurrentChapter(), GameConstants::TUTORIAL_CHAPTERID);
    // The negative number is how a tutorial level is reported: -1 stands for level 1, the last one
    // before the menus in this collection.
    service_->SetLevelDone(-1);
    EXPECT_TRUE(P().m_lastTutorialLevelBeforeMainMenuCompleted);
    EXPECT_EQ(service_->GetCurrentChapter(), 1);
    // A collection with no level before the menus never holds the player in the tutorial's chapter.
    P().m_lastTutorialLevelBeforeMainMenuCompleted = false;
    // The completed flag is false again, so the missing level of collection 2 is the sole reason
    // the tutorial chapter does not apply.
    P().m_tutorialCollectionId = 2;
    EXPECT_EQ(service_->GetCurrentChapter(), 1);
}

// The shipped level table opens the campaign at level 2 and lists it on that row only: it stays open after.
TEST_F(OfflineServiceTest, CampaignOpensAtItsLevelAndStaysOpen) {
    struct Case {
        int32_t experience;
        bool unlocked;
    };
    // 99 and 100 sit on either side of the step to level 2. The closing 50 comes after 1200 on
    // purpose: the answer follows the current experience and does not remember that the campaign
    // was once open.
    const Case cases[] = {{0, false}, {99, false}, {100, true}, {300, true}, {1200, true}, {50, false}};
    for (const auto& c : cases) {
        lobby_->SetExperience(c.experience);
        EXPECT_EQ(service_->HasUnlockedPVE(), c.unlocked) << c.experience;
    }
}

TEST_F(OfflineServiceTest, MissionRewardIsPaidOncePerCompletion) {
    lootTable["Mission_Reward"] = {{"SOFT_CURRENCY", 100}};
    // Knows a single mission, whose objective rolls the table Mission_Reward at level 2. Other ids
    // have no objective.
    struct OneMission final : OfflineQuestCatalogues {
        std::optional<QuestObjectiveReward> MissionObjective(std::string_view id) override {
            if (id != "Mission_1") return std::nullopt;
            return QuestObjectiveReward{"Mission_Reward", 2};
        }
    };
    OfflineQuestCatalogues::Register<OneMission>();
    BusRecorder bus({GameplayEvent::CompleteQuest});
    std::vector<FakeMobileLobby::Rewards> relayed;
    auto token = service_->onRedeemQuestGiveRewards().Subscribe([&](const auto& r) { relayed.push_back(r); });
    // Completed twice in a row: the mission must be listed once as redeemable, or it could be paid
    // out twice.
    lobby_->CompleteQuest(GameplayEvents::QuestType::Mission, "Mission_1", "", 0);
    lobby_->CompleteQuest(GameplayEvents::QuestType::Mission, "Mission_1", "", 0);
    EXPECT_EQ(P().m_redeemableQuests, std::vector<std::string>{"Mission_1"});
    EXPECT_TRUE(service_->IsQuestRedeemable("Mission_1"));
    service_->RedeemQuest("Mission_1");
    // The second redemption has nothing left to pay: 500 + 100 = 600, not 700, and the rewards are
    // relayed once.
    service_->RedeemQuest("Mission_1");
    EXPECT_EQ(service_->GetSoftCurrency(), 600);
    EXPECT_TRUE(service_->IsQuestCompleted("Mission_1"));
    EXPECT_FALSE(service_->IsQuestRedeemable("Mission_1"));
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0], (FakeMobileLobby::Rewards{{"SOFT_CURRENCY", 100}}));
    // Two completions and two redemptions together leave one event, so quest statistics count the
    // mission once.
    EXPECT_EQ(bus.events.size(), 1u);
    // Checks that the table and the level both come from the mission's objective.
    EXPECT_EQ(rolls.back(), (std::pair<std::string, int32_t>{"Mission_Reward", 2}));
}

TEST_F(OfflineServiceTest, DailyQuestProgressAndRedemption) {
    lootTable["DailyQuest_Rewards"] = {{"HARD_CURRENCY", 7}, {"SOFT_CURRENCY", 1}};
    // Two described daily quests, one of an event that is not running; the draw comes later.
    struct DailyQuests final : OfflineQuestCatalogues {
        std::optional<std::string> DailyQuestSpecialEvent(std::string_view id) override {
            if (id == "DQ_Win") return std::string();
            if (id == "DQ_Winter") return std::string("Winter");
            return std::nullopt;
        }
        // Returns nothing until the flag is set, so the slots prepared by hand below are not
        // replaced in the first half of the test.
        std::optional<std::vector<std::string>> DrawDailyQuests(int32_t count) override {
            if (!drawing) return std::nullopt;
            std::vector<std::string> ids;
            for (int i = 0; i < count; ++i) ids.push_back("DQ_New" + std::to_string(i));
            return ids;
        }
        bool drawing = false;
    };
    // Keeps the registered object, because its flag has to be switched later in the test.
    auto& quests = OfflineQuestCatalogues::Register<DailyQuests>();
    P().m_currentDailyQuests[1].m_questId = "DQ_Win";
    P().m_currentDailyQuests[2].m_questId = "DQ_Winter";
    BusRecorder bus({GameplayEvent::QuestProgress, GameplayEvent::CompleteQuest});
    // Increments return the new total: 2, then 2 + 1 = 3.
    EXPECT_EQ(lobby_->IncrementQuestValue(GameplayEvents::QuestType::DailyQuest, "DQ_Win", 2), 2);
    EXPECT_EQ(lobby_->IncrementQuestValue(GameplayEvents::QuestType::DailyQuest, "DQ_Win", 1), 3);
    // The event of this quest is not running, so the increment is dropped and the progress stays
    // 0.
    EXPECT_EQ(lobby_->IncrementQuestValue(GameplayEvents::QuestType::DailyQuest, "DQ_Winter", 1), 0);
    rt::LogCapture log;
    EXPECT_EQ(lobby_->IncrementQuestValue(GameplayEvents::QuestType::DailyQuest, "DQ_Gone", 1), 0);
    EXPECT_TRUE(log.HasFragment("Daily Description is null for special event quest id : DQ_Gone"));
    // Setting a value below the one reached must not take progress back, so it remains 3.
    lobby_->UpdateQuestValue(GameplayEvents::QuestType::DailyQuest, "DQ_Win", 2);
    EXPECT_EQ(service_->GetQuestProgress("DQ_Win"), 3);
    // Two of the five calls changed something. The dropped increments and the lower update raise
    // no progress event.
    EXPECT_EQ(bus.Of(GameplayEvent::QuestProgress).size(), 2u);

    // The reward is put into the slot directly, so the payout does not depend on a roll: 50 + 7 =
    // 57 hard currency.
    P().m_currentDailyQuests[1].m_questRewards = {{"HARD_CURRENCY", 7}};
    lobby_->CompleteQuest(GameplayEvents::QuestType::DailyQuest, "DQ_Win", "", 0);
    EXPECT_TRUE(service_->IsDailyQuestReadyToRedeem(1));
    // Completion clears the progress counter. From here on the slot itself tells that the quest is
    // done.
    EXPECT_EQ(service_->GetQuestProgress("DQ_Win"), 0);
    std::vector<FakeMobileLobby::Rewards> relayed;
    auto token = service_->onRedeemQuestGiveRewards().Subscribe([&](const auto& r) { relayed.push_back(r); });
    service_->RedeemDailyQuest(1);
    // Redeeming the same slot again neither pays nor relays anything.
    service_->RedeemDailyQuest(1);
    EXPECT_EQ(service_->GetHardCurrency(), 57);
    EXPECT_TRUE(service_->DailyQuestHasBeenRedeemed(1));
    EXPECT_FALSE(service_->DailyQuestHasBeenRedeemed(0));
    // A slot number outside the four slots answers false instead of failing.
    EXPECT_FALSE(service_->DailyQuestHasBeenRedeemed(9));
    EXPECT_EQ(relayed.size(), 1u);
    EXPECT_EQ(bus.Of(GameplayEvent::CompleteQuest).size(), 1u);
    // One entry per slot, in slot order. A null entry marks a slot not redeemed yet, so check for
    // null before reading a time.
    auto times = service_->GetDailyQuestCompletedTimes();
    ASSERT_EQ(times->size(), 4u);
    EXPECT_EQ((*times)[0], nullptr);
    ASSERT_NE((*times)[1], nullptr);
    EXPECT_EQ(*(*times)[1], Persistence::SerializableDateTime(Utc(2026, 12, 27, 10)));

    // Refreshed at the first start more than 6 hours later, with a new quest and the old one remembered.
    quests.drawing = true;
    // The quest was redeemed at 10:00, so six hours end at 16:00:00; one second later is just past
    // the limit.
    SetNow(Utc(2026, 12, 27, 16, 0, 1));
    // Due slots are refreshed when the lobby starts, so moving the clock alone would change
    // nothing.
    Start();
    Frames(1);
    EXPECT_EQ(P().m_currentDailyQuests[1].m_questId, "DQ_New1");  // slots 0 and 3 were empty: due too
    // Never redeemed, so it is not due and keeps its place while its neighbours are replaced.
    EXPECT_EQ(P().m_currentDailyQuests[2].m_questId, "DQ_Winter");
    EXPECT_EQ(P().m_previousDailyQuestIds[1], "DQ_Win");
    // The table yields two entries, but the slot keeps one, the hard currency, which is listed
    // first.
    ASSERT_EQ(P().m_currentDailyQuests[1].m_questRewards.size(), 1u);
    EXPECT_EQ(P().m_currentDailyQuests[1].m_questRewards[0], (Persistence::QuestValue{"HARD_CURRENCY", 7}));
    EXPECT_EQ(rolls.back().second, 1);  // rewards roll at the current arena
}

TEST_F(OfflineServiceTest, WonMatchRaisesOneResultForTheHudAndTheQuests) {
    // Records what the quests hear, while the counter below follows what the HUD hears. Both must
    // see one result per match.
    BusRecorder bus({GameplayEvent::MatchResult});
    int received = 0;
    auto token = service_->onMatchResultEventReceived().Subscribe([&] { ++received; });
    // A won pre-menu tutorial PvP match reports the level, then the win, in one frame.
    service_->SetLevelDone(-2);
    service_->WinPvp();
    // Nothing is raised inside the calls. Waiting for the frame is what lets the level and the win
    // become one result instead of two.
    EXPECT_EQ(received, 0);
    Frames(1);
    EXPECT_EQ(received, 1);
    ASSERT_EQ(bus.events.size(), 1u);
    // The merged result takes its mode from the win and its tutorial mark from the level: PvP and
    // tutorial at once.
    EXPECT_EQ(bus.events[0].second["m_gameMode"], static_cast<int>(GameplayEvents::GameMode::PvP));
    EXPECT_EQ(bus.events[0].second["m_success"], true);
    EXPECT_EQ(bus.events[0].second["m_isTutorial"], true);
    EXPECT_EQ(service_->GetPVPMatchesWon(), 1);
    service_->SetLevelDone(15);
    // Two frames here, to show that a result is raised once and not again on the next frame.
    Frames(2);
    EXPECT_EQ(received, 2);
    ASSERT_EQ(bus.events.size(), 2u);
    EXPECT_EQ(bus.events[1].second["m_gameMode"], static_cast<int>(GameplayEvents::GameMode::PvE));
    EXPECT_EQ(bus.events[1].second["m_stageId"], 15);
}

// Uses no fixture: both functions are static and work from their arguments alone.
TEST(OfflineMatchResultTest, TrophiesMoveByTheArenasBaseWithinItsBoundsAndStagesRollAtTheirChapter) {
    ArenaTrophyData arena;
    arena.m_winBase = 30, arena.m_winMultiplier = 1, arena.m_minWin = 20, arena.m_maxWin = 40;
    arena.m_lossBase = 20, arena.m_lossMultiplier = 1, arena.m_minLoss = 10, arena.m_maxLoss = 30;
    struct Case {
        float winBase, winMultiplier, lossBase;
        bool won, draw;
        int32_t delta;
    };
    // The result is a size without direction: a loss of 20 is expected as 20, not -20. The base is
    // multiplied, rounded and then held within the bounds, so 5 becomes 20 and 53 becomes 40.
    const Case cases[] = {
        {30, 1, 20, true, false, 30},    {30, 1, 20, false, false, 20}, {30, 1, 20, false, true, 0},
        {35, 1.5f, 20, true, false, 40},  // 52.5 rounds to 53, capped by the arena's most
        {5, 1, 20, true, false, 20},      // raised to the arena's least
        {25, 1.1f, 20, true, false, 28},  // 27.5 rounds half away from zero
        {30, 1, -50, false, false, 10},   // a negative base never turns a loss into a gain
    };
    for (const Case& c : cases) {
        // The other fields keep the values set above, so the bounds stay 20 to 40 for a win and 10
        // to 30 for a loss.
        arena.m_winBase = c.winBase, arena.m_winMultiplier = c.winMultiplier, arena.m_lossBase = c.lossBase;
        EXPECT_EQ(OfflineMatchResult::TrophyDelta(&arena, c.won, c.draw), c.delta)
            << c.winBase << " x " << c.winMultiplier << " won " << c.won;
    }
    // Without an arena there is nothing to calculate from, and the change is 0 even for a win.
    EXPECT_EQ(OfflineMatchResult::TrophyDelta(nullptr, true, false), 0);
    // The pairs fit blocks of fifteen stages: 1 to 15 give 0, 16 starts 1, and 45 still belongs to
    // 2. Zero and negative numbers give -1, meaning no reward.
    for (auto [level, rewardLevel] : {std::pair{1, 0}, {15, 0}, {16, 1}, {45, 2}, {0, -1}, {-3, -1}})
        EXPECT_EQ(OfflineMatchResult::StageRewardLevel(level), rewardLevel) << level;
}

// Every end of a match reaches the HUD and the quests: wins reported by the HUD, losses and draws heard on
// the client's event bus; each carries its trophy change and the rewards it granted.
TEST_F(OfflineServiceTest, EveryMatchEndRaisesAResultWithItsTrophiesAndRewards) {
    auto* clientBus = rt::CreateInstance<CobbalEngine::Core::GameplayEventManager>();
    // Registered before OnStart, because that is where the service begins listening for losses and
    // draws.
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IGameplayEventManager>(clientBus);
    service_->OnStart();
    service_->OnStart();  // listening twice still reports once
    lootTable["PVP_Match_Rewards"] = {{"SOFT_CURRENCY", 25}};
    lootTable["Stage_Rewards"] = {{"SOFT_CURRENCY", 40}, {"EXPERIENCE", 12}};
    GameOptionsManager* options = GameOptionsManager::Instance();
    using CobbalEngine::Core::GameplayEvent;
    enum class How { WinPvp, WinStage, LosePvp, LoseStage, DrawPvp };
    struct Case {
        How how;
        int32_t level;
        // A loss carries a positive trophy change, so this flag is needed to tell which way it
        // counts.
        bool success;
        int32_t trophyDelta;
        std::vector<std::pair<std::string, int32_t>> rewards;
        const char* rolled;  // "" when nothing rolls
        int32_t rollLevel;
    };
    // Stage 17 lies in the second block of fifteen, so its rewards roll at level 1. Losses and
    // draws roll nothing at all.
    const std::vector<Case> cases{
        {How::WinPvp, 0, true, 30, {{"SOFT_CURRENCY", 25}}, "PVP_Match_Rewards", 1},
        {How::LosePvp, 0, false, 20, {}, "", 0},
        {How::DrawPvp, 0, false, 0, {}, "", 0},
        {How::WinStage, 17, true, 0, {{"SOFT_CURRENCY", 40}, {"EXPERIENCE", 12}}, "Stage_Rewards", 1},
        {How::LoseStage, 18, false, 0, {}, "", 0},
        {How::WinStage, -2, true, 0, {}, "", 0},  // a tutorial stage earns nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        BusRecorder bus({GameplayEvents::GameplayEvent::MatchResult});
        int received = 0;
        auto token = service_->onMatchResultEventReceived().Subscribe([&] { ++received; });
        // A leftover from an earlier match. It has to be gone even when the new match earns
        // nothing, or the result screen would show old rewards.
        options->MatchResultRewards = {{"stale", 1}};
        // Emptied so that the checks at the end of the loop see the rolls of this match alone.
        rolls.clear();
        const int32_t soft = service_->GetSoftCurrency();
        bool stageDone = false;
        CobbalEngine::Core::GameplayEventData data;
        data.m_intData = c.level;
        // Wins enter through the service, losses and draws through the client bus, where the text
        // names the mode and the number carries the stage.
        switch (c.how) {
            case How::WinPvp:
                service_->WinPvp();
                break;
            case How::WinStage:
                service_->SetLevelDone(c.level);
                break;
            case How::LosePvp:
            case How::DrawPvp:
                data.m_stringData = "PvP";
                clientBus->FireEvent(
                    c.how == How::LosePvp ? GameplayEvent::StageLost : GameplayEvent::StageDraw, data);
                break;
            case How::LoseStage:
                data.m_stringData = "PvE";
                // The caller waits for the callback, so the service has to answer before this call
                // returns; no frame has run yet when the flag is checked.
                clientBus->FireBlockingEvent(GameplayEvent::StageLost, data, [&] { stageDone = true; });
                EXPECT_TRUE(stageDone);  // the offline lobby never holds the game over back
                break;
        }
        Frames(1);
        EXPECT_EQ(received, 1);
        ASSERT_EQ(bus.events.size(), 1u);
        EXPECT_EQ(bus.events[0].second["m_success"], c.success);
        EXPECT_EQ(bus.events[0].second["m_trophyDelta"], c.trophyDelta);
        EXPECT_EQ(options->MatchResultRewards, c.rewards);
        // Adds up the soft currency alone. Experience among the rewards is compared as part of the
        // list but not against the player's balance.
        int32_t gained = 0;
        for (const auto& [id, amount] : c.rewards)
            if (id == "SOFT_CURRENCY") gained += amount;
        EXPECT_EQ(service_->GetSoftCurrency(), soft + gained);  // granted, not only shown
        if (*c.rolled) {
            ASSERT_FALSE(rolls.empty());
            EXPECT_EQ(rolls.back(), (std::pair<std::string, int32_t>{c.rolled, c.rollLevel}));
        } else {
            // The message is built only if the check fails, so front() is never called on an empty
            // list.
            EXPECT_TRUE(rolls.empty()) << rolls.front().first;
        }
    }
}

// A match's result carries what the match played since its level started (each card by its id and category,
// the powers), which the quests that count cards read; the next level starts again from nothing.
TEST_F(OfflineServiceTest, AMatchResultCarriesTheCardsAndPowersPlayedSinceItsLevelStarted) {
    using CobbalEngine::Core::GameplayEvent;
    auto* clientBus = rt::CreateInstance<CobbalEngine::Core::GameplayEventManager>();
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IGameplayEventManager>(clientBus);
    auto* assets = rt::CreateInstance<FakeAssetManager>();
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
    service_->OnStart();
    ASSERT_FALSE(cardsById_.empty());
    CardModel::Card* card = cardsById_.begin()->second;
    // Filed under the hash of its unique id, so that the id carried by the played event leads back
    // to this card and its category.
    assets->cards[rt::StringHash(card->GetUniqueID())] = card;
    const int cardType = static_cast<int>(card->CardInfo()->GetCardType());
    auto played = [&](GameplayEvent e, const std::string& id) {
        CobbalEngine::Core::GameplayEventData data;
        data.m_stringData = id;
        clientBus->FireEvent(e, data);
    };
    BusRecorder bus({GameplayEvents::GameplayEvent::MatchResult});
    // Played before the level starts, so it must be missing from the result: the start clears what
    // was gathered until then.
    played(GameplayEvent::CardPlayed, "before-the-level");
    CobbalEngine::Core::LevelStartEvent::OnLevelStarted().Invoke(true);
    played(GameplayEvent::CardPlayed, card->GetUniqueID());
    // An id without a matching card still counts as played. Its category is recorded as Any, which
    // keeps the two lists the same length.
    played(GameplayEvent::CardPlayed, "not-in-the-content");
    // Powers have a counter of their own and do not add to the total of 3 cards.
    played(GameplayEvent::PowerPlayed, "");
    // The same card again: repeats are kept in playing order and not reduced to distinct cards.
    played(GameplayEvent::CardPlayed, card->GetUniqueID());
    service_->WinPvp();
    Frames(1);
    ASSERT_EQ(bus.events.size(), 1u);
    const rt::Json& won = bus.events[0].second;
    EXPECT_EQ(won["m_totalCardsPlayed"], 3);
    EXPECT_EQ(won["m_cardsPlayed"],
              rt::Json::array({card->GetUniqueID(), "not-in-the-content", card->GetUniqueID()}));
    EXPECT_EQ(won["m_cardTypesPlayed"],
              rt::Json::array({cardType, static_cast<int>(CardModel::CardType::Any), cardType}));
    EXPECT_EQ(won["m_powerUsed"], 1);

    // This start passes false where the earlier one passed true; both clear the record.
    CobbalEngine::Core::LevelStartEvent::OnLevelStarted().Invoke(false);
    CobbalEngine::Core::GameplayEventData lost;
    lost.m_stringData = "PvE";
    lost.m_intData = 3;
    clientBus->FireEvent(GameplayEvent::StageLost, lost);
    Frames(1);
    ASSERT_EQ(bus.events.size(), 2u);
    // The three cards of the won match must not be carried into this one.
    EXPECT_EQ(bus.events[1].second["m_totalCardsPlayed"], 0);
    EXPECT_TRUE(bus.events[1].second["m_cardsPlayed"].empty());
}

// The match HUD hears the offline result and moves the offline trophy count by it, up after a win and down
// otherwise; the result screens read the signed change.
TEST_F(OfflineServiceTest, TheHudMovesTheOfflineTrophiesByTheResultsChange) {
    auto* clientBus = rt::CreateInstance<CobbalEngine::Core::GameplayEventManager>();
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IGameplayEventManager>(clientBus);
    service_->OnStart();
    auto* hud = rt::GameObject::Create("HUD")->AddComponent<View::UIViewManager>();
    Frames(1);  // the HUD starts listening
    // Opened after the HUD has started, to follow the trophy changes it announces on the bus.
    BusRecorder currency({GameplayEvents::GameplayEvent::Currency});
    // A round start, so that both moves are easy to follow: 100 + 30 = 130 after the win, then 130
    // - 20 = 110 after the loss.
    lobby_->SetTrophyCount(100);
    GameOptionsManager* options = GameOptionsManager::Instance();

    service_->WinPvp();
    Frames(1);
    EXPECT_EQ(lobby_->GetTrophyCount(), 130);
    EXPECT_EQ(options->TrophiesGained, 30);
    CobbalEngine::Core::GameplayEventData lost;
    lost.m_stringData = "PvP";
    clientBus->FireEvent(CobbalEngine::Core::GameplayEvent::StageLost, lost);
    Frames(1);
    EXPECT_EQ(lobby_->GetTrophyCount(), 110);
    // Here the change is signed, unlike in the result event: the HUD turns the 20 of a loss into
    // -20.
    EXPECT_EQ(options->TrophiesGained, -20);
    // The best count follows the rise to 130 and does not fall with the loss.
    EXPECT_EQ(P().m_topTrophyCount, 130);
    std::vector<int32_t> trophyEvents;  // the trophy-increase event with each signed change
    // The recorder holds events for other currencies too, so they are filtered by type before
    // comparing.
    for (const auto& [kind, record] : currency.events)
        if (record["m_currencyType"] == static_cast<int>(GameplayEvents::ResourcesType::PvPTrophies))
            trophyEvents.push_back(record["m_amount"]);
    EXPECT_EQ(trophyEvents, (std::vector<int32_t>{30, -20}));

    // The frame after this lets the destruction take effect before the next match is won.
    rt::Destroy(hud->GetGameObject());
    Frames(1);
    service_->WinPvp();
    Frames(1);
    // The count stays at 110 although a match was won: the HUD applies the change to the trophies,
    // not the service.
    EXPECT_EQ(lobby_->GetTrophyCount(), 110);  // a HUD that is gone hears nothing
}

TEST_F(OfflineServiceTest, AWonPvpMatchNamesTheChestItEarned) {
    service_->WinPvp();
    Frames(1);
    ASSERT_EQ(P().m_currentPvpChestsCount, 1);
    // The name handed to the result screen has to be the chest stored in the first slot.
    EXPECT_EQ(GameOptionsManager::Instance()->NewPvpChest, P().m_currentPvpChests[0]);
    EXPECT_FALSE(GameOptionsManager::Instance()->NewPvpChest.empty());
    // Wins two to four: the second and third fill the remaining places, and the fourth finds three
    // chests waiting.
    for (int i = 0; i < 3; ++i)
        service_->WinPvp(), Frames(1);  // the fourth win with three waiting earns none
    EXPECT_EQ(P().m_currentPvpChestsCount, 3);
    // Cleared by the win that earned nothing, so the result screen does not show the third chest
    // again.
    EXPECT_TRUE(GameOptionsManager::Instance()->NewPvpChest.empty());
}

TEST_F(OfflineServiceTest, TutorialCompletionsWaitUntilSent) {
    // Known as completed at once, but until it is sent the version reads -1 and the record holds
    // nothing.
    service_->CompleteTutorial(100, 2);
    EXPECT_TRUE(service_->IsTutorialCompleted(100));
    EXPECT_EQ(service_->GetTutorialVersion(100), -1);
    EXPECT_TRUE(P().m_completedTutorials.empty());
    service_->SendCompletedTutorials();
    EXPECT_EQ(service_->GetTutorialVersion(100), 2);
    service_->CompleteTutorial(200, 1);
    // Drops the waiting completion, so the send that follows has nothing to store for tutorial
    // 200.
    service_->ResetCompletedTutorials();
    service_->SendCompletedTutorials();
    EXPECT_FALSE(service_->IsTutorialCompleted(200));
}

TEST_F(OfflineServiceTest, QueriesWithTimersAndBounds) {
    rt::LogCapture log;
    EXPECT_EQ(service_->GetPvpChestName(-1), "");
    EXPECT_TRUE(log.Has("Index out of boundaries"));
    P().m_nextFreeChestTime = {};
    // Asking has a side effect: with no time set, the query itself starts the wait and writes
    // 14:00 into the record, four hours after the current 10:00.
    EXPECT_TRUE(service_->IsFreeChestLocked());
    EXPECT_EQ(P().m_nextFreeChestTime, Persistence::SerializableDateTime(Utc(2026, 12, 27, 14)));
    // Loot: 0 left, cap 1000 (no chapter assets: the offline caps), 104 an hour.
    P().m_lootRemaining = 0;
    P().m_lastLootCapUpdateTime = Persistence::SerializableDateTime(Utc(2026, 12, 27, 10));
    // Whole hours count: 2 x 104 = 208, and at 3 hours 59 minutes still 3 x 104 = 312. Ten hours
    // would give 1040, which the cap holds at 1000, as it does days later.
    const std::pair<system_clock::time_point, int32_t> loot[] = {{Utc(2026, 12, 27, 12), 208},
                                                                 {Utc(2026, 12, 27, 13, 59), 312},
                                                                 {Utc(2026, 12, 27, 20), 1000},
                                                                 {Utc(2027, 1, 5), 1000}};
    for (auto [at, value] : loot) {
        SetNow(at);
        EXPECT_EQ(service_->GetCurrentLootValue(), value);
    }
    // Full 1000 / 104 hours after the last update, whatever the time of the question.
    SetNow(Utc(2026, 12, 27, 12));
    auto full = service_->GetLootCapMaxTime();
    using Hours = duration<double, std::ratio<3600>>;
    // About 9.6 hours, so shortly after 19:36. Unlike the loot value this time is not cut to whole
    // hours; the tolerance is a few seconds.
    EXPECT_NEAR(Hours(full - Utc(2026, 12, 27, 10)).count(), 1000.0 / 104, 1e-3);
    // Rating: 3 login days, 4 after a refusal.
    P().m_rateAppDaysCounter = 3;
    EXPECT_TRUE(service_->ShouldDisplayRateAppPopup());
    // The three days stay the same; the refusal alone raises the requirement to four and hides the
    // popup.
    P().m_hasDeclinedRating = true;
    EXPECT_FALSE(service_->ShouldDisplayRateAppPopup());
    // A slot without a deck gives null, while the current deck is there once the player is loaded.
    EXPECT_EQ(service_->GetDeck(5), nullptr);
    EXPECT_NE(service_->GetCurrentDeck(), nullptr);
}

TEST_F(OfflineServiceTest, EulaVersionIsStoredInTheRecord) {
    EXPECT_EQ(service_->GetEulaVersionAccepted(), 0u);
    service_->SetEulaVersionAccepted(1);
    EXPECT_EQ(service_->GetEulaVersionAccepted(), 1u);
    // Read back from disk with no explicit save in between, so the setter itself has to write the
    // record.
    EXPECT_EQ(SavedOnDisk()["m_eulaVersionAccepted"], 1);
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
