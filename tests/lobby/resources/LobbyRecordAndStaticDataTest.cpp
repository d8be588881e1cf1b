/*
 * Feeds lobby messages to the player resources service and checks the mirror of the player, the
 * static tables and the events that result. One test starts from raw bytes and goes through the
 * decoder; the others build message structs and hand them to Deliver. Static tables travel as
 * serialized rows inside one generic message, and its table type decides where the rows go. The
 * match tests first deliver a record as the starting state, then a result that is applied on top
 * of it. The last test counts arrivals against the tasks announced for the loading screen.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "net/core/KyBinaryReader.h"

namespace {

using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using Kyr::Mobile::StaticData::TableType;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;
using Bytes = std::vector<uint8_t>;
using ProjectVantor::Persistence::SerializableDateTime;

void PutU32(Bytes& b, size_t at, uint32_t v) {
    // Most significant byte first: 120 is written as 00 00 00 78. It overwrites bytes in place, so
    // the buffer must already reach at + 4.
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
}
void PutU64(Bytes& b, size_t at, uint64_t v) {
    // The same order over eight bytes, with shifts from 56 down to 0.
    for (int i = 0; i < 8; ++i) b[at + i] = uint8_t(v >> (56 - 8 * i));
}

SerializableDateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    SerializableDateTime t;
    t.m_year = y, t.m_month = mo, t.m_day = d, t.m_hour = h, t.m_minute = mi, t.m_second = s;
    return t;
}

// The lobby's bytes of a player record: the 241-byte empty record with some scalars set and one card.
Bytes GoldenPlayerRecord() {
    // The fixed-size fields take 193 bytes. With the lists and the tail the record comes to 193 +
    // 12 + 12 + 3 + 8 + 3 + 18 = 249, which is the empty 241 plus 8 for the one card.
    Bytes f(193, 0);
    PutU32(f, 0, 120);           // trophyCount
    PutU32(f, 4, 300);           // topTrophyCount
    PutU32(f, 8, 55);            // experience
    PutU32(f, 12, 2);            // playerLevel
    f[16] = 3;                   // currentArena
    f[17] = 4;                   // topArena
    // Read as a signed byte this is -1, where an unsigned reading would give 255.
    f[18] = 0xFF;                // currentChapter -1
    PutU32(f, 19, 7);            // cardResourceTier1
    PutU32(f, 39, 9);            // heroResourceTier3
    PutU64(f, 63, 31536000);     // lastDailyLoginTime: 1971-01-01
    f[95] = 2;                   // currentPvPChestsCount
    PutU32(f, 120, 0xFFFFFFFF);  // currentTutorialCheckpoint -1
    f[192] = 1;                  // hasLootCapNotificationPending
    // cards: one (id 0x01020304, level 3, 5 copies, new)
    Bytes lists = {1, 1, 2, 3, 4, 3, 0, 5, 1, 0, 0, 0};  // cards, heroes, decks, fogSections
    f.insert(f.end(), lists.begin(), lists.end());
    // Three empty collections take twelve bytes here and three on the next line, so the width of a
    // count depends on the collection.
    f.insert(f.end(), 12, 0);    // completedLevels, redeemableQuests, completedQuests
    f.insert(f.end(), 3, 0);     // currentDailyQuests, extraDailyQuests, previousDailyQuests
    f.insert(f.end(), 8, 0);     // questValues, specialEventDailyQuests
    f.insert(f.end(), 3, 0);     // rewards, currentPvpChests, completedTutorialsData
    f.insert(f.end(), 18, 0);    // session fields, eulaVersionAccepted, pveIsNotNew, showRateAppPopup
    // Counted from the end, so it has to follow the last insert: bytes 243 to 246 of 249, with the
    // two flags behind them.
    PutU32(f, f.size() - 6, 4);  // eulaVersionAccepted
    f[f.size() - 1] = 1;         // showRateAppPopup
    // Two bytes go in front of the record, so the offsets used above count from the record and not
    // from the start of the body.
    Bytes body = {0x02, 0x01};
    body.insert(body.end(), f.begin(), f.end());
    return body;
}

class LobbyRecordTest : public ServiceTest {};

TEST_F(LobbyRecordTest, PlayerRecordFromGoldenBytesFillsTheMirrorAndLeavesWalletFieldsAlone) {
    // The mirror gets values beforehand: an id, two currencies and a flag that the record must
    // leave alone, and a completed level that it must remove.
    LobbyPlayerResourcesManager::Player before;
    before.m_playerId = "kept";
    before.m_softCurrency = 11;
    before.m_hardCurrency = 12;
    before.m_modifiedParticipantChestTime = true;
    before.m_completedLevels = {99};
    service->OnPlayerObjectChanged(before);

    Bytes body = GoldenPlayerRecord();
    Kyr::Mobile::Core::KyBinaryReader reader(body);
    auto decoded = ClientVantorLobbyMessageHandler::HandleBuffer(reader);
    ASSERT_TRUE(decoded) << decoded.result.ToString();
    // Reset after the first change, so that the count below covers the handler's own notification
    // and nothing else.
    changes = 0;
    // Decoding alone changes nothing in the mirror; this call passes the message on to the
    // service.
    decoded.message->CallHandler();

    const auto& p = Mirror();
    EXPECT_EQ(p.m_trophyCount, 120);
    EXPECT_EQ(p.m_topTrophyCount, 300);
    EXPECT_EQ(p.m_experience, 55);
    EXPECT_EQ(p.m_playerLevelData.m_level, 2);
    // Not in the bytes, which carry level 2 and experience 55: the 20 belongs to the level's row
    // in the loaded table.
    EXPECT_EQ(p.m_playerLevelData.m_cumulativeExperience, 20);
    EXPECT_EQ(p.m_currentArena, 3);
    EXPECT_EQ(p.m_topArena, 4);
    EXPECT_EQ(p.m_currentChapter, -1);
    EXPECT_EQ(p.m_currentTutorialCheckpoint, -1);
    EXPECT_EQ(p.m_cardResourceTier1, 7);
    EXPECT_EQ(p.m_heroResourceTier3, 9);
    EXPECT_EQ(p.m_currentPvpChestsCount, 2);
    EXPECT_TRUE(p.m_hasLootCapNotificationPending);
    // 31536000 s is 365 days of 86400 s, counted from the start of 1970.
    EXPECT_EQ(p.m_lastDailyLoginTime, Utc(1971, 1, 1));
    EXPECT_EQ(p.m_nextFreeChestTime, Utc(1970, 1, 1));  // a top-level 0 is the epoch, not unset
    ASSERT_EQ(p.m_unlockedCards.size(), 1u);
    EXPECT_EQ(p.m_unlockedCards[0].m_idHashCode, 0x01020304);
    EXPECT_EQ(p.m_unlockedCards[0].m_level, 3);
    EXPECT_EQ(p.m_unlockedCards[0].m_duplicateCount, 5);
    EXPECT_TRUE(p.m_unlockedCards[0].m_isNew);
    EXPECT_TRUE(p.m_completedLevels.empty());  // collections are replaced
    EXPECT_EQ(p.m_eulaVersionAccepted, 4u);
    EXPECT_TRUE(p.m_showRateAppPopup);
    EXPECT_EQ(p.m_playerId, "kept");
    EXPECT_EQ(p.m_softCurrency, 11);
    EXPECT_EQ(p.m_hardCurrency, 12);
    EXPECT_TRUE(p.m_modifiedParticipantChestTime);
    EXPECT_TRUE(service->HasReceivedPlayerData());
    EXPECT_EQ(changes, 1);

    // Later connections no longer ask for the static data.
    link.connectedEvent.Invoke();
    EXPECT_EQ(link.Count<MsgRequestStaticData>(), 0);
}

TEST_F(LobbyRecordTest, StaticDataIsRequestedOnEveryConnectionUntilTheRecordArrives) {
    link.connectedEvent.Invoke();
    link.connectedEvent.Invoke();
    EXPECT_EQ(link.Count<MsgRequestStaticData>(), 2);
}

TEST_F(LobbyRecordTest, ListsAndTimesOfTheRecord) {
    MsgPlayerData msg;
    // Inside a map section a time of 0 means that no timer runs, unlike the record's top-level
    // times, where 0 is the epoch. 1609459200 is the start of 2021.
    msg.fogSections = {{7, false, 0, false}, {8, true, 1609459200, true}};
    msg.completedLevels = {3, 1, 2};
    msg.currentDailyQuests = {{"Q1", true, 0, "SOFT_CURRENCY", 20}};
    msg.specialEventDailyQuests = {{"E", "S1", false, 1609459200}, {"E", "S2", false, 0}};
    // Event rewards come in a list of their own and are joined to their quest by its id: S1 gets
    // both rows and S2 none. A daily quest carries its reward in its own row.
    msg.specialEventDailyQuestsRewards = {{"S1", {"A", 1}}, {"S1", {"B", 2}}};
    msg.questValues = {{"K", 4}};
    rt::LogCapture log;
    Deliver(msg);
    const auto& p = Mirror();
    EXPECT_FALSE(p.m_mapSections[0].m_unlockTime.IsValid());  // 0: no timer
    EXPECT_EQ(p.m_mapSections[1].m_unlockTime, Utc(2021, 1, 1));
    // The order of arrival is kept, not sorted.
    EXPECT_EQ(p.m_completedLevels, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(log.HasFragment("Got completed level 3"));
    EXPECT_TRUE(log.HasFragment("Got completed level 2"));
    EXPECT_FALSE(p.m_currentDailyQuests[0].m_completedTime.IsValid());
    ASSERT_EQ(p.m_currentDailyQuests[0].m_questRewards.size(), 1u);
    EXPECT_EQ(p.m_currentDailyQuests[0].m_questRewards[0].m_value, 20);
    EXPECT_EQ(p.m_specialEventQuests[0].m_questRewards.size(), 2u);
    EXPECT_TRUE(p.m_specialEventQuests[1].m_questRewards.empty());
    EXPECT_EQ(service->GetQuestValue("K"), 4);
    EXPECT_EQ(service->GetCurrentChapter(), 0);
}

TEST_F(LobbyRecordTest, OutOfRangePlayerLevelIsRefusedAndTheMirrorKept) {
    MsgPlayerData msg;
    msg.trophyCount = 5;
    Deliver(msg);
    msg.trophyCount = 77;
    msg.playerLevel = 11;  // the shipped table has 10 levels
    rt::LogCapture log;
    Deliver(msg);
    // The trophies of the same message were dropped too, so a bad level refuses the whole record
    // instead of leaving it half applied.
    EXPECT_EQ(Mirror().m_trophyCount, 5);
    EXPECT_TRUE(log.HasFragment("Refused player data: player level 11"));

    msg.playerLevel = 0;  // 0 keeps the level row
    Deliver(msg);
    EXPECT_EQ(Mirror().m_trophyCount, 77);
}

// Writes the rows back to back with no count in front, so no rows means empty data. Callers name
// the row type, because it cannot be deduced from a braced list.
template <class Row>
MsgGenericStaticDataPayload Payload(TableType type, const std::vector<Row>& rows) {
    Kyr::Mobile::Core::KyBinaryWriter writer;
    for (const Row& row : rows) Kyr::Mobile::Core::Serialize(writer, row);
    MsgGenericStaticDataPayload msg;
    msg.type = type;
    msg.data.assign(writer.Data().begin(), writer.Data().end());
    return msg;
}

class StaticDataTest : public ServiceTest {};

TEST_F(StaticDataTest, EachTableKindIsRoutedByItsCase) {
    LobbyData* data = LobbyData::Instance();
    rt::LogCapture log;

    // Replaces the loaded level table with three rows, which makes 3 the highest level.
    Deliver(Payload<S::MSPlayerLevelData>(TableType::VANTOR_PlayerLevelData,
                                          {{1, 0, 1, 1, 1, 1}, {2, 50, 1, 1, 1, 1}, {3, 90, 1, 1, 1, 1}}));
    EXPECT_EQ(service->GetMaxPlayerLevel(), 3);
    Deliver(Payload<S::MSUnlockableFeatures>(TableType::VANTOR_UnlockableFeatures,
                                             {{0, Kyr::Ulm::UlmMessageEnums::FeatureType::DeckLoadout, 2},
                                              {0, Kyr::Ulm::UlmMessageEnums::FeatureType::PvE, 3}}));
    const auto& levels = data->Upgrades().PlayerDataPerLevel();
    // Features are carried on to the levels above, a level's own ahead of those it inherits.
    ASSERT_EQ(levels[1].m_unlockableFeatures.size(), 2u);  // its own PvE, then DeckLoadout from below
    EXPECT_EQ(levels[1].m_unlockableFeatures[0].m_feature, PlayerLevelFeature::PvE);
    EXPECT_EQ(levels[2].m_unlockableFeatures.size(), 2u);  // no record of its own: inherits both

    S::MSChestList chest;
    chest.name = "Chest_X";
    Deliver(Payload<S::MSChestList>(TableType::VANTOR_ChestList, {chest}));
    EXPECT_EQ(*service->GetChestList(), (std::vector<std::string>{"Chest_X"}));

    S::MSPurchasableValues free{200000, "free", 0, 2, 0}, pvp{200001, "pvp", 5, 2, 0.75f};
    Deliver(Payload<S::MSPurchasableValues>(TableType::VANTOR_PurchasableValues, {free, pvp}));
    // A price of 0 makes no entry in the price table, while the currency of the same row is still
    // recorded.
    EXPECT_FALSE(data->m_lobbyPurchasablePriceDict->contains(LobbyPurchasableId::FreeChest));
    EXPECT_EQ(data->m_lobbyPurchasableCurrencyIdDict->at(LobbyPurchasableId::FreeChest), 2);
    EXPECT_FLOAT_EQ(data->m_pvpChestsPriceIncreasePerMinutes, 0.75f);

    S::MSArenaTrophyData arena;
    arena.arenaId = 9;
    arena.minTrophies = 400;
    Deliver(Payload<S::MSArenaTrophyData>(TableType::VANTOR_ArenaTrophyData, {arena}));
    // The row says arena 9 but is found as arena 1: arenas go by their place in the table, not by
    // the id that was sent.
    ASSERT_EQ(service->GetArenaTrophyDataManager()->GetTopArenaId(), 1);
    EXPECT_EQ(service->GetArenaTrophyDataManager()->GetArenaData(1)->m_minTrophies, 400);

    // The second number is the rarity: 1 goes into the rare table, while 9 matches none, so that
    // row is logged and skipped.
    S::MSUpgradeData rare{0, 1, 2, 4, 100, 5, 1, 0, 0}, bad{0, 9, 1, 1, 1, 1, 1, 1, 1};
    Deliver(Payload<S::MSUpgradeData>(TableType::VANTOR_HeroUpgradesData, {rare, bad}));
    EXPECT_TRUE(
        log.HasFragment("Unexpected card upgrade rarity found in MsgUpgradesPayload, check the data"));
    ASSERT_NE(service->UpgradeTable(true, LobbyPlayerResourcesManager::CardRarity::Rare), nullptr);
    EXPECT_EQ(
        service->UpgradeTable(true, LobbyPlayerResourcesManager::CardRarity::Rare)->at(2).m_softCurrency,
        100);
    // The table is there but empty, since the payload held no valid common row.
    EXPECT_TRUE(service->UpgradeTable(true, LobbyPlayerResourcesManager::CardRarity::Common)->empty());

    // No rows at all is a case of its own and is logged.
    Deliver(Payload<S::MSUpgradeData>(TableType::VANTOR_CardUpgradesData, {}));
    EXPECT_TRUE(log.HasFragment("Missing card upgrades, will default to fake data"));

    MsgGenericStaticDataPayload fog;
    fog.type = TableType::VANTOR_FogInfo;
    fog.data = {1, 2, 3};  // never decoded
    Deliver(fog);
    EXPECT_TRUE(log.HasFragment("Received data for type VANTOR_FogInfo with length 3"));

    MsgGenericStaticDataPayload odd;
    // A number without a case of its own ends in a log line and does not disturb the tables set
    // above.
    odd.type = static_cast<TableType>(116);
    Deliver(odd);
    EXPECT_TRUE(log.HasFragment("New unhandled static data type: "));
}

TEST_F(StaticDataTest, LoadPlayerKeepsTheLobbysUpgradeTables) {
    S::MSUpgradeData common{0, 0, 1, 3, 77, 5, 1, 0, 0};
    Deliver(Payload<S::MSUpgradeData>(TableType::VANTOR_CardUpgradesData, {common}));
    // Called after the payload on purpose: loading the player fills in upgrade tables and must not
    // overwrite those that have come from the lobby.
    service->LoadPlayer();
    const auto* table = service->UpgradeTable(false, LobbyPlayerResourcesManager::CardRarity::Common);
    ASSERT_NE(table, nullptr);
    // One row, just as sent, so the lobby's table was not topped up with the default steps.
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->at(1).m_softCurrency, 77);
    // Kinds the lobby did not send come from the shipped steps.
    EXPECT_EQ(service->UpgradeTable(true, LobbyPlayerResourcesManager::CardRarity::Common)->size(), 10u);
}

TEST_F(StaticDataTest, InventoryTablesRebuildTheLootRegistry) {
    Deliver(Payload<S::MSRewards>(TableType::VANTOR_Rewards, {{1, 4, "SOFT", 0, 5, 0, false, 1.f}}));
    Deliver(Payload<S::MSLeveledLists>(TableType::VANTOR_LeveledLists, {{4, "LL"}}));
    Deliver(Payload<S::MSInventoryItemLookup>(TableType::VANTOR_InventoryItemLookup,
                                              {{1, "SOFT", "SingleItem", false, false, "", "SoftCurrency"},
                                               {2, "Chest", "LeveledList", false, true, "LL", ""}}));
    // Three of the four tables are in, so nothing has been rebuilt yet.
    EXPECT_EQ(InventoryItemLookUpTable::Find("Chest"), nullptr);
    S::MSStackDistributors pack;
    pack.stackDistributorName = "Pack";
    pack.cardTables0 = "Chest";
    Deliver(Payload<S::MSStackDistributors>(TableType::VANTOR_StackDistributors, {pack}));
    ASSERT_NE(InventoryItemLookUpTable::Find("Chest"), nullptr);
    // The chest is resolved through the list name LL and list id 4 to the one reward, which gives
    // 5 of SOFT.
    EXPECT_EQ(InventoryItemLookUpTable::Find("Chest")->GetItems(1), (LootPairs{{"SOFT", 5}}));
}

// Match results.

struct MatchCase {
    // Shown in failure messages and also turned into the name of the test.
    const char* name;
    bool winner;
    Kyr::Ulm::UlmMessageEnums::MSGameMode mode;
    bool pvAi;
    int32_t levelId;
    uint8_t chestsAfter;
    // The total after the match, not the gain; the starting record has 120.
    int32_t trophiesAfter;
    // Also tells whether the result's remaining loot is taken over, as both happen under the same
    // condition.
    bool levelAdded;
    const char* newChest;
};

class MatchResultTest : public ServiceTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchResultTest, AppliesTheResult) {
    const MatchCase& c = GetParam();
    using Kyr::Ulm::UlmMessageEnums::MSGameMode;
    // The starting state for the cases: 120 trophies, two chests and level 5 already done.
    MsgPlayerData record;
    record.trophyCount = 120;
    record.currentPvPChestsCount = 2;
    record.currentPvpChests = {"A", "B"};
    record.completedLevels = {5};
    Deliver(record);

    MsgMatchResult result;
    result.trophyCount = static_cast<uint32_t>(c.trophiesAfter);
    result.winner = c.winner;
    result.gameMode = c.mode;
    result.isPvAi = c.pvAi;
    result.levelId = c.levelId;
    result.currentPvPChestsCount = c.chestsAfter;
    // The same three names are sent in each case. Whether one is new follows from the count: 3
    // against the earlier 2 makes C the new chest, and 2 against 2 gives none.
    result.currentPvpChests = {"A", "B", "C"};
    result.lootRemaining = 300;
    result.lastLootCapUpdateTime = 1609459200;
    result.rewards = {{"EXPERIENCE", 10}, {"SOFT_CURRENCY", 50}};
    result.questValues = {{"K", 3}};
    // A shared counter records which event comes first: quest progress must get 1 and the match
    // result 2, so a listener to the result finds the quests already updated.
    int order = 0, progressed = 0, received = 0;
    auto p = service->onProgressedQuests().Subscribe([&] { progressed = ++order; });
    auto r = service->onMatchResultEventReceived().Subscribe([&] { received = ++order; });
    Deliver(result);

    GameOptionsManager* options = GameOptionsManager::Instance();
    // Negative after a loss: 112 - 120 = -8, while the won PvP match gives 150 - 120 = 30.
    EXPECT_EQ(options->TrophiesGained, c.trophiesAfter - 120) << c.name;
    EXPECT_EQ(options->NewPvpChest, c.newChest) << c.name;
    EXPECT_EQ(options->MatchResultRewards.size(), 2u);
    EXPECT_EQ(Mirror().m_trophyCount, c.trophiesAfter);
    // The record had no experience, so the 10 comes from the reward named EXPERIENCE.
    EXPECT_EQ(Mirror().m_experience, 10);
    // Level 5 was done before the match, so it counts as done whatever the result.
    EXPECT_EQ(service->IsLevelDone(c.levelId), c.levelAdded || c.levelId == 5) << c.name;
    // Where the level is not added the remaining loot keeps the 0 of the starting record, although
    // the message says 300.
    EXPECT_EQ(Mirror().m_lootRemaining, c.levelAdded ? 300 : 0) << c.name;
    EXPECT_EQ(link.refreshed, (std::vector<int32_t>{3}));
    EXPECT_EQ(service->GetQuestValue("K"), 3);
    EXPECT_EQ(progressed, 1);
    EXPECT_EQ(received, 2);
}

using Kyr::Ulm::UlmMessageEnums::MSGameMode;
// A won PvE level is added unless it was played against the AI. The level with the negative id -3
// is the exception and is added even then.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchResultTest,
    ::testing::Values(
        MatchCase{"PvE won", true, MSGameMode::PvE, false, 12, 2, 120, true, ""},
        MatchCase{"PvE won again", true, MSGameMode::PvE, false, 5, 2, 120, true, ""},
        MatchCase{"PvE lost", false, MSGameMode::PvE, false, 12, 2, 120, false, ""},
        MatchCase{"PvE won against the AI", true, MSGameMode::PvE, true, 12, 2, 120, false, ""},
        MatchCase{"tutorial level against the AI", true, MSGameMode::PvE, true, -3, 2, 120, true, ""},
        MatchCase{"PvP won with a new chest", true, MSGameMode::PvP, false, 1, 3, 150, false, "C"},
        MatchCase{"PvP lost", false, MSGameMode::PvP, false, 1, 2, 112, false, ""},
        MatchCase{"draw", false, MSGameMode::PvP, false, 1, 2, 120, false, ""}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold letters, digits and underscores, so "PvE won again" becomes
        // PvE_won_again. The cast is needed because isalnum is undefined for a negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace

namespace {

// The loading screen's handshake: 28 arrivals announced per call, one removed per record or payload.
TEST_F(LobbyRecordTest, EveryRecordAndPayloadRemovesOneAnnouncedTask) {
    auto& tasks = CobbalEngine::Core::ServicesManager::Instance()->m_mainTasksManager;
    // Counts are compared with this starting value, so tasks announced elsewhere do not matter.
    const int before = tasks.IncomingTasksCount();
    service->AddLobbyDataPayloadTasks();
    // A second call is not ignored but adds another 28, which makes 56.
    service->AddLobbyDataPayloadTasks();
    EXPECT_TRUE(service->HasAddedLobbyDataPayloadTasks());
    EXPECT_EQ(tasks.IncomingTasksCount(), before + 56);
    Deliver(MsgPlayerData{});
    MsgGenericStaticDataPayload ignored;
    ignored.type = TableType::VANTOR_TutorialListData;
    Deliver(ignored);
    MsgGenericStaticDataPayload unknown;
    unknown.type = static_cast<TableType>(300);
    // A type with no case of its own still removes its task; otherwise the loading screen would
    // wait for an arrival that has already come.
    Deliver(unknown);
    MsgGenericStaticDataPayload truncated;  // refused by the tables, still one arrival
    truncated.type = TableType::VANTOR_ArenaTrophyData;
    truncated.data = {1, 2};
    Deliver(truncated);
    // The record, the ignored table, the unknown one and the truncated one make four arrivals: 56
    // - 4 = 52.
    EXPECT_EQ(tasks.IncomingTasksCount(), before + 52);
    EXPECT_EQ(service->GetArenaTrophyDataManager()->GetTopArenaId(), 5);  // the shipped table stays
}

}  // namespace
