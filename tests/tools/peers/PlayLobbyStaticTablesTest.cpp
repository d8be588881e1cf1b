// The static tables of the desk's lobby (tools/peers/play): each table the client reads, decoded as the
// client decodes it, holds the content the offline lobby reads, so the screens show the same cards, chests,
// quests, events and arenas online and offline. Where the client builds something from a table (the quest
// catalogues, the loot registry, the arenas), it is built both ways, from the shipped text and from the
// lobby's rows, and the two are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "LobbyClient.h"
#include "Object.h"
#include "Resources.h"
#include "content/tables/Spreadsheet.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/loot/LeveledList.h"
#include "lobby/resources/loot/StackDistributor.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "net/staticdata/StaticDataTables.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/QuestObjective.h"
#include "progression/quests/QuestRequirement.h"
#include "progression/quests/SpecialEventsManager.h"
#include "session/SessionTestSupport.h"

namespace {

using Kyr::Mobile::StaticData::TableType;
namespace Quests = ProjectVantor::Quests;
namespace Events = ProjectVantor::SpecialEvents;

// The cells of a shipped tab-separated table, its header first.
Spreadsheet ShippedSheet(const rt::Ref<rt::TextAsset>& table) {
    // A null asset is not dereferenced: the caller then gets the sheet as it was default-built.
    // Row 0 of a loaded sheet is the header, so the callers count data rows as GetNbRows() - 1 and
    // find the i-th data row at i + 1.
    Spreadsheet sheet;
    if (table) sheet.Load(table->text());
    return sheet;
}

// The first column's cells under the header: the ids of a quest table's rows.
std::vector<std::string> IdsOf(const rt::Ref<rt::TextAsset>& table, int column) {
    // The id does not sit in the same column in each table, so the caller names it: 0 for the
    // daily quests and their event variant, 1 for missions, achievements and events. A wrong
    // column would give keys that no manager knows, and QuestCatalogue would then write "none" for
    // them.
    const Spreadsheet sheet = ShippedSheet(table);
    std::vector<std::string> ids;
    for (int r = 1; r < sheet.GetNbRows(); ++r) ids.push_back(sheet.GetValue(r, column));
    return ids;
}

// A missing objective becomes a text of its own, so an objective found on one side only shows up
// as a difference between two strings instead of a null dereference.
std::string Objective(const Quests::QuestObjective* o) {
    return o ? fmt::format("objective {} #{} x{}", o->m_rewardId, o->m_idNumber, o->m_requiredAmount)
             : "no objective";
}

// The part that daily quests, missions and achievements have in common. A field left out here is
// not compared for any of the three. The four variables stand between bars so that an empty one
// keeps its place: "a" and "" give [a||...], not the same text as "" and "a".
std::string Common(const QuestDescription& d) {
    return fmt::format("#{} reward {} text {} amount {} [{}|{}|{}|{}] event {}", d.m_idNumber, d.m_rewardId,
                       d.m_localizationKey, d.m_amount, d.m_variable1, d.m_variable2, d.m_variable3,
                       d.m_variable4, d.m_specialEvent);
}

// What the quest screens read of each quest and event of the shipped tables, by kind and id.
std::map<std::string, std::string> QuestCatalogue(const FakeLobbyData& data) {
    // Reads whatever the manager singletons hold at the time of the call, so they must be filled
    // first. The ids always come from the shipped tables, also on the second call, which makes
    // both results carry the same keys. The kind goes in front of the id so that the same id in
    // two kinds does not overwrite an entry.
    std::map<std::string, std::string> out;
    auto& daily = *Quests::DailyQuestManager::Instance();
    for (const auto& table : {data.m_dailyQuestsData, data.m_specialEventQuestsData})
        for (const std::string& id : IdsOf(table, 0)) {
            // A row whose id has no description is kept as "none" rather than dropped, so a quest
            // that only one of the two builds can make is reported as a difference.
            const auto& all = daily.GetAllDailyDescriptions();
            const auto d = all.find(id);
            out["daily " + id] =
                d == all.end()
                    ? "none"
                    : Common(*d->second) +
                          fmt::format(" category {} ", static_cast<int>(d->second->m_questCategory)) +
                          Objective(daily.GetQuestObjective(id));
        }
    auto& missions = *Quests::MissionsManager::Instance();
    for (const auto& table : {data.m_missionsData, data.m_specialEventMissionsData})
        for (const std::string& id : IdsOf(table, 1)) {
            // Three cases for the section: an event mission with a negative section is rewritten
            // to its chapter's section 0, another mission keeps its own value, and a missing
            // description gives 0, which is never printed because the entry is then "none". A
            // mission at -1 without an event name stays at -1 and must match as such.
            const MissionDescription* d = missions.GetMissionDescription(id);
            // An event mission open on every section (-1) travels as its chapter's first section, which is
            // open from the start.
            const int32_t section = d && d->m_mapSectionId < 0 && !d->m_specialEvent.empty()
                                        ? Quests::MapSectionIndex(d->m_chapterId, 0)
                                    : d ? d->m_mapSectionId
                                        : 0;
            out["mission " + id] = d ? Common(*d) +
                                           fmt::format(" chapter {} section {} icon {} ", d->m_chapterId,
                                                       section, d->m_iconName) +
                                           Objective(missions.GetQuestObjective(id))
                                     : "none";
        }
    auto& achievements = *Quests::AchievementsManager::Instance();
    for (const std::string& id : IdsOf(data.m_achievementsData, 1)) {
        const AchievementDescription* d = achievements.GetAchievementDescription(id);
        out["achievement " + id] = d ? Common(*d) +
                                           fmt::format(" parent {} shortcut {} icon {} ", d->m_parentQuestId,
                                                       d->m_shortcutContext, d->m_iconName) +
                                           Objective(achievements.GetQuestObjective(id))
                                     : "none";
    }
    auto& events = *Events::SpecialEventsManager::Instance();
    for (const std::string& id : IdsOf(data.m_specialEventData, 1)) {
        const Events::SpecialEventDescription* e = events.GetSpecialEventDescriptionForId(id);
        // The entry is written and the loop goes on, because the requirement below is read through
        // the pointer.
        if (!e) {
            out["event " + id] = "none";
            continue;
        }
        // Dates and duration are written as raw counts of their clock units, so the two builds
        // must agree to the last unit, without any rounding from date formatting.
        const auto& r = e->m_eventRequirement;
        out["event " + id] = fmt::format(
            "#{} from {} for {} s to {} active {} visible {} level {}..{} arena {}/{} chapter {}",
            e->m_idNumber, e->m_startDate.time_since_epoch().count(), e->m_duration.count(),
            e->m_endDate.time_since_epoch().count(), e->m_isActive, e->m_isVisibleToAll, r.m_minPlayerLevel,
            r.m_maxPlayerLevel, r.m_minHighestPlayerArena, r.m_maxCurrentPlayerArena, r.m_minCampaignChapter);
    }
    return out;
}

std::string Lines(const RewardInfos& infos) {
    // No list at all and an empty list are told apart: the first gives "none", the second an empty
    // string.
    if (!infos) return "none";
    std::string out;
    for (const RewardInfo& i : *infos)
        out += fmt::format("{} {}-{} p{}; ", i.ItemIcon, i.AmountMin, i.AmountMax, i.Probability);
    return out;
}

// The entries are written in list order, so two lists with the same entries in another order do
// not compare equal.
std::string Entries(const std::vector<LeveledItem>& entries) {
    std::string out;
    // Whether a card must be owned, and its weight while it is not, have no column in the lobby's rewards.
    for (const LeveledItem& e : entries)
        out += fmt::format("{} L{} {}-{} {} p{}; ", e.ItemId, e.Level, e.AmountMin, e.AmountMax,
                           e.IndividualRollsForAmount, e.Probability);
    return out;
}

// Every item of the loot registry, with what the chest and pack screens show of it at a few levels.
std::map<std::string, std::string> LootRegistry() {
    // Turns the registry's present content into plain text. The registry is static and is emptied
    // and refilled between the two calls, so the first result must not keep pointers into it. The
    // kind is found by trying the casts in turn, and an item that is none of the three is written
    // as "single", which also reveals an item built as another class online.
    std::map<std::string, std::string> out;
    for (const auto& [id, item] : InventoryItemLookUpTable::InventoryItems()) {
        std::string what = "icon " + item->ItemIcon + " ";
        if (const auto* list = dynamic_cast<const LeveledList*>(item.get()))
            what +=
                fmt::format("list matching {} all {} ", list->OnlyMatchingLevel, list->CalculateForAllItems) +
                Entries(list->LeveledItems);
        else if (const auto* cards = dynamic_cast<const CardLeveledList*>(item.get()))
            what += fmt::format("cards matching {} all {} ", cards->OnlyMatchingLevel,
                                cards->CalculateForAllItems) +
                    Entries(cards->LeveledItems);
        else if (const auto* pack = dynamic_cast<const StackDistributor*>(item.get()))
            what += fmt::format("pack stacks {} total {} deviation {} fixed {} x{} tables {} weights {}",
                                pack->Stacks, pack->TotalAmount, pack->AcceptableDeviation,
                                pack->FixedRewardTableId, pack->FixedRewardAmount,
                                fmt::join(pack->CardsTables, ","), fmt::join(pack->CardsProbabilities, ","));
        else
            what += "single";
        // The rewards are worked out at several levels, and not only the stored entries compared,
        // because the level decides which entries count. Both the plain infos and those with odds
        // are taken, as each comes from its own method.
        for (int32_t level : {1, 3, 5})
            what += fmt::format(" | at {}: {} / {}", level, Lines(item->GetRewardInfos(level)),
                                Lines(item->GetAllRewardInfosWithOdds(level)));
        out[id] = what;
    }
    return out;
}

// Compares two snapshots in one direction and closes the gap with the sizes: when each offline key
// is found online and both maps are equally large, there can be no extra key online. A missing key
// ends this function at once, before the size check, while a differing value is reported and the
// loop goes on to the next key.
void ExpectSameByKey(const std::map<std::string, std::string>& online,
                     const std::map<std::string, std::string>& offline) {
    for (const auto& [key, value] : offline) {
        const auto it = online.find(key);
        ASSERT_NE(it, online.end()) << key << " is missing online";
        EXPECT_EQ(it->second, value) << key;
    }
    EXPECT_EQ(online.size(), offline.size());
}

// Each test gets the decoded tables of a freshly started lobby. The peer process is a local of
// SetUp, so the tests work on the decoded rows alone and cannot talk to the lobby any more.
class PlayLobbyStaticTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        // The clock is set by hand so that whatever reads the application's time sees the same
        // moment in both builds, on whichever day the test runs.
        app_->GetManualClock()->SetUtcNow(std::chrono::sys_days(std::chrono::year(2026) / 12 / 27));
        data = rt::Resources::Load<FakeLobbyData>("Singletons/FakeLobbyData");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use data and
        // tables without checking them again. TearDown still runs then.
        ASSERT_NE(data, nullptr);
        SessionTest::PeerProcess lobby("vantor-lobby-peer",
                                       SessionTest::SourceDir() + "/tools/peers/play/lobby.json", {});
        ASSERT_GT(lobby.Port(), 0);
        ASSERT_TRUE(PeerTests::ReadStaticTables(lobby.Port(), tables))
            << "a payload is missing or does not decode";
    }
    // The loot registry and the ownership hook are static and outlive the fixture: without these
    // resets, the rule installed by the chest test, that each card is owned, would carry over into
    // the next test. The registry is emptied before the resources are unloaded, and the remaining
    // objects are destroyed last, once the application is gone.
    void TearDown() override {
        InventoryItemLookUpTable::Reset();
        LootOwnership::Install(nullptr);
        rt::Resources::UnloadAll();
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }

    // Borrowed from the resource system and not deleted here; it must not be used after UnloadAll
    // in TearDown.
    FakeLobbyData* data = nullptr;
    Kyr::Mobile::StaticData::StaticDataTables tables;

private:
    // Reset by hand in TearDown, because the fixture's own destructor would release it only after
    // the object table has been cleared.
    std::unique_ptr<rt::Application> app_;
};

// The same singletons are filled twice, first from the shipped text and then from the lobby's
// rows. The first state survives as the strings in the offline map, which is why that snapshot
// must be taken before the first table is handed over.
TEST_F(PlayLobbyStaticTablesTest, TheQuestCataloguesAndTheEventsAreTheOfflineLobbys) {
    auto& daily = *Quests::DailyQuestManager::Instance();
    auto& missions = *Quests::MissionsManager::Instance();
    // The regular and the event table go into the same manager, where QuestCatalogue looks up the
    // ids of both.
    daily.Initialize(data->m_dailyQuestsData->text());
    daily.InitializeSpecialEvent(data->m_specialEventQuestsData->text());
    missions.Initialize(data->m_missionsData->text());
    missions.InitializeSpecialEvent(data->m_specialEventMissionsData->text());
    Quests::AchievementsManager::Instance()->Initialize(data->m_achievementsData->text());
    Events::SpecialEventsManager::Instance()->Initialize(data->m_specialEventData->text());
    const auto offline = QuestCatalogue(*data);
    // Two catalogues full of "none" would compare equal, so the shipped side must first prove to
    // hold real content: at least 31 described entries.
    ASSERT_GT(std::count_if(offline.begin(), offline.end(), [](const auto& q) { return q.second != "none"; }),
              30);

    // The kinds in the order the lobby sends them.
    for (TableType type : {TableType::VANTOR_StaticDailyQuestData, TableType::VANTOR_AchievementsData,
                           TableType::VANTOR_MissionData, TableType::VANTOR_SpecialEventQuestsData,
                           TableType::VANTOR_SpecialEventMissionsData, TableType::VANTOR_SpecialEventsData})
        LobbyPlayerResourcesManager::QuestCatalogues::Get().StaticTableReceived(type, tables);
    ExpectSameByKey(QuestCatalogue(*data), offline);

    // A row for every row of the shipped tables, also those the client cannot make a quest of.
    const auto rows = [](const rt::Ref<rt::TextAsset>& t) {
        // Takes off the header: a sheet of 13 rows stands for 12 quests.
        return static_cast<size_t>(ShippedSheet(t).GetNbRows() - 1);
    };
    // QuestCatalogue asks only for shipped ids, so a row the lobby sends in addition would not
    // show there. The row counts catch it.
    EXPECT_EQ(tables.Rows<TableType::VANTOR_StaticDailyQuestData>().size(), rows(data->m_dailyQuestsData));
    EXPECT_EQ(tables.Rows<TableType::VANTOR_SpecialEventQuestsData>().size(),
              rows(data->m_specialEventQuestsData));
    EXPECT_EQ(tables.Rows<TableType::VANTOR_MissionData>().size(), rows(data->m_missionsData));
    EXPECT_EQ(tables.Rows<TableType::VANTOR_SpecialEventMissionsData>().size(),
              rows(data->m_specialEventMissionsData));
    EXPECT_EQ(tables.Rows<TableType::VANTOR_AchievementsData>().size(), rows(data->m_achievementsData));
    EXPECT_EQ(tables.Rows<TableType::VANTOR_SpecialEventsData>().size(), rows(data->m_specialEventData));
}

// Builds the loot registry twice from nothing, with the same ownership rule in force, and compares
// the text of the two results.
TEST_F(PlayLobbyStaticTablesTest, TheChestsAndPacksHoldWhatTheOfflineLobbysLootTablesHold) {
    std::vector<const rt::TextAsset*> lists;
    // The raw pointers stay valid because data keeps the references to the assets; each is checked
    // before it is handed to the loader.
    for (const auto& list : data->m_leveledLists) {
        ASSERT_TRUE(list);
        lists.push_back(list.Get());
    }
    ASSERT_TRUE(data->m_inventoryLookUpTable);
    // A card a player lacks weighs its not-owned weight in the shipped tables, which the lobby's rewards do
    // not carry (the lobby rolls the rewards): the registries are compared for a player who owns every card.
    LootOwnership::Install([](std::string_view) { return true; });
    InventoryItemLookUpTable::Reset();
    InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                      data->m_stackDistributors.Get());
    // Taken before the second Reset, which empties the registry this text is made from.
    const auto offline = LootRegistry();
    ASSERT_GT(offline.size(), 40u);
    // A size alone could be reached with other items. With these names known to be present
    // offline, the comparison below also requires them online.
    for (const char* chest : {"Chest_Free", "Chest_Tuto", "Chest_PvP_Wood", "Chest_Giant", "Pack_Small"})
        ASSERT_TRUE(offline.contains(chest)) << chest;

    // Without this the shipped items would still be there, and one the lobby fails to send would
    // look as if it had arrived.
    InventoryItemLookUpTable::Reset();
    // The row type selects the overload. The four calls fill one registry together, so there must
    // be no Reset between them.
    InventoryItemLookUpTable::RepopulateFromLobby(tables.Rows<TableType::VANTOR_StackDistributors>());
    InventoryItemLookUpTable::RepopulateFromLobby(tables.Rows<TableType::VANTOR_LeveledLists>());
    InventoryItemLookUpTable::RepopulateFromLobby(tables.Rows<TableType::VANTOR_Rewards>());
    InventoryItemLookUpTable::RepopulateFromLobby(tables.Rows<TableType::VANTOR_InventoryItemLookup>());
    ExpectSameByKey(LootRegistry(), offline);
}

// All four comparisons go by position, so a row sent out of order fails just like one with a wrong
// value.
TEST_F(PlayLobbyStaticTablesTest, TheArenasTheChestCycleTheLootValuesAndTheProductsAreTheShippedOnes) {
    // The arenas as the offline lobby reads its table, and as the online service makes them of the rows.
    const ArenaTrophyDataManager shipped(data->m_ArenaTrophyData->text());
    const auto& arenas = tables.Rows<TableType::VANTOR_ArenaTrophyData>();
    // Equal sizes are required before the loop, as it indexes the shipped arenas with the same i.
    // The check for emptiness keeps the loop from passing without comparing anything.
    ASSERT_EQ(arenas.size(), shipped.Arenas().size());
    ASSERT_FALSE(arenas.empty());
    for (size_t i = 0; i < arenas.size(); ++i) {
        const auto& r = arenas[i];
        // Filled by position: the order here must follow the declaration of ArenaTrophyData, since
        // two swapped numbers of the same type would still compile.
        const ArenaTrophyData online{static_cast<int32_t>(r.arenaId),
                                     r.winBase,
                                     r.lossBase,
                                     r.winMultiplier,
                                     r.lossMultiplier,
                                     r.minTrophies,
                                     r.demoteTrophies,
                                     r.minWin,
                                     r.maxWin,
                                     r.minLoss,
                                     r.maxLoss};
        EXPECT_TRUE(online == shipped.Arenas()[i]) << "arena " << i + 1;
    }

    // The PvP chest cycle: a chest per position, in order, and the first row's opening time.
    const Spreadsheet cycle = ShippedSheet(data->m_PvpChestRewards);
    const auto& positions = tables.Rows<TableType::VANTOR_PVPChestRewards>();
    ASSERT_EQ(static_cast<int>(positions.size()), cycle.GetNbRows() - 1);
    for (size_t i = 0; i < positions.size(); ++i) {
        // Position 0 of the cycle is sheet row 1, because row 0 is the header.
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(static_cast<int32_t>(positions[i].order), cycle.ParseInt(row, 0)) << row;
        EXPECT_EQ(positions[i].name, cycle.GetValue(row, 1)) << row;
        // Each position is compared with column 3 of its own row.
        EXPECT_EQ(static_cast<int32_t>(positions[i].growingChestOpeningTime), cycle.ParseInt(row, 3)) << row;
    }

    const Spreadsheet values = ShippedSheet(data->m_lootRewardValue);
    const auto& sentValues = tables.Rows<TableType::VANTOR_LootRewardValue>();
    ASSERT_EQ(static_cast<int>(sentValues.size()), values.GetNbRows() - 1);
    for (size_t i = 0; i < sentValues.size(); ++i) {
        EXPECT_EQ(sentValues[i].rewardName, values.GetValue(static_cast<int>(i) + 1, 0));
        EXPECT_EQ(static_cast<int32_t>(sentValues[i].rewardValue),
                  values.ParseInt(static_cast<int>(i) + 1, 1))
            << sentValues[i].rewardName;
    }

    // The store's products by their catalogue id and name.
    std::ifstream storeFile(SessionTest::SourceDir() + "/assets/resources/Catalogue/StoreData.json");
    // Parsing without exceptions turns an absent or malformed file into a discarded value, which
    // is no object, so the next line reports it as a test failure.
    const auto store = nlohmann::json::parse(storeFile, nullptr, false);
    ASSERT_TRUE(store.is_object());
    std::vector<std::pair<uint32_t, std::string>> catalogue, products;
    for (const auto& p : store.at("_catalogProductsDef"))
        catalogue.emplace_back(p.at("m_id").get<uint32_t>(), p.at("m_nameKey").at("_key").get<std::string>());
    for (const auto& p : tables.Rows<TableType::VANTOR_ProductDefinition>())
        products.emplace_back(p.id, p.displayName);
    ASSERT_FALSE(catalogue.empty());
    // Comparing the vectors of pairs checks number, order, ids and names at once. Two empty ones
    // would be equal too, hence the check before.
    EXPECT_EQ(products, catalogue);
}

// The tables behind the hero counter, the cards' duplicates counts, the deck slots' unlock levels, the player
// levels, the loot caps and the chests travel as rows equal to the content the offline lobby reads.
TEST_F(PlayLobbyStaticTablesTest, TheTablesOfANewPlayersScreensAgreeWithTheShippedContent) {
    // Gives a discarded value, and does not throw, when the file is absent or malformed; the
    // caller has to check the result.
    const auto readJson = [](const std::string& relative) {
        std::ifstream in(SessionTest::SourceDir() + "/" + relative);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const auto offline = readJson("assets/resources/Singletons/FakeLobbyData.json");
    const auto upgrades = readJson("assets/resources/Offline/UpgradesData.json");
    // Copied out of the temporary document, so the record stands on its own. On this non-const
    // value a missing key yields null, which the is_object check below rejects.
    const auto record = readJson("tools/peers/play/lobby.json")["answers"]["Register"][0]["fields"];
    ASSERT_FALSE(offline.is_discarded());
    ASSERT_FALSE(upgrades.is_discarded());
    ASSERT_TRUE(record.is_object());

    // Card and hero definitions: the offline lobby's id hashes with their rarity and type, in its order.
    const auto& definitions = tables.Rows<TableType::VANTOR_CardDefinitionData>();
    // Three parallel arrays: entry i of each describes the same card, so the loop relies on the
    // rarities and types being at least as long as the hashes. The hashes are signed, and negative
    // ids are ordinary ones.
    const auto hashes = offline["m_cardsKeyHashCodes"].get<std::vector<int32_t>>();
    const auto rarities = offline["m_rarityValues"].get<std::vector<uint32_t>>();
    const auto types = offline["m_typeValues"].get<std::vector<uint32_t>>();
    ASSERT_EQ(definitions.size(), hashes.size());
    for (size_t i = 0; i < hashes.size(); ++i) {
        EXPECT_EQ(definitions[i].lookupId, hashes[i]) << i;
        EXPECT_EQ(definitions[i].rarity, rarities[i]) << i;
        EXPECT_EQ(definitions[i].type, types[i]) << i;
    }
    EXPECT_EQ(std::count_if(definitions.begin(), definitions.end(), [](const auto& d) { return d.IsHero(); }),
              static_cast<std::ptrdiff_t>(offline["m_availableHeroes"].size()));

    // Every card of the record's decks and its hero: a definition, and per level of its rarity the shipped
    // duplicates count and price.
    const char* rarityKeys[] = {"m_common", "m_rare", "m_epic", "m_legendary"};
    // A failed ASSERT in here leaves only the lambda, so the remaining cards of the decks are
    // still checked. The hero flag chooses both the shipped table and the lobby's rows: a card of
    // rarity 2 reads m_epic under m_cardsLevelsDataPerRarity and is looked up in the card upgrade
    // rows.
    const auto expectLevels = [&](int32_t id, bool hero) {
        const auto def = std::find_if(definitions.begin(), definitions.end(),
                                      [id](const auto& d) { return d.lookupId == id; });
        ASSERT_NE(def, definitions.end()) << id;
        EXPECT_EQ(def->IsHero(), hero) << id;
        // The rarity is used as an index into the four keys right below.
        ASSERT_LT(def->rarity, 4u) << id;
        const auto& shipped = upgrades[hero ? "m_heroesLevelsDataPerRarity" : "m_cardsLevelsDataPerRarity"]
                                      [rarityKeys[def->rarity]];
        ASSERT_FALSE(shipped.empty()) << id;
        const auto& rows = hero ? tables.Rows<TableType::VANTOR_HeroUpgradesData>()
                                : tables.Rows<TableType::VANTOR_CardUpgradesData>();
        for (const auto& step : shipped) {
            // Found by rarity and level together and not by position, so the order of the upgrade
            // rows does not matter here, and rows beyond the shipped steps are not looked at.
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                return r.rarity == def->rarity && r.level == step["m_level"].get<uint32_t>();
            });
            ASSERT_NE(row, rows.end()) << id << " level " << step["m_level"];
            EXPECT_EQ(row->duplicates, step["m_duplicates"].get<uint32_t>()) << id;
            EXPECT_EQ(row->softCurrency, step["m_softCurrency"].get<uint32_t>()) << id;
            EXPECT_EQ(row->resourceTier1, step["m_resourceTier1"].get<uint32_t>()) << id;
        }
    };
    // Without a deck the loop below would check no card at all.
    ASSERT_FALSE(record["decks"].empty());
    for (const auto& deck : record["decks"]) {
        expectLevels(deck["heroId"].get<int32_t>(), true);
        for (const auto& card : deck["cardIds"]) expectLevels(card.get<int32_t>(), false);
    }

    // Player levels, and the features each level unlocks (the deck slots among them), level by level.
    const auto& levels = tables.Rows<TableType::VANTOR_PlayerLevelData>();
    const auto& features = tables.Rows<TableType::VANTOR_UnlockableFeatures>();
    const auto& shippedLevels = upgrades["m_playerDataPerLevelForExport"];
    ASSERT_EQ(levels.size(), shippedLevels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].levelId, shippedLevels[i]["m_level"].get<uint32_t>());
        EXPECT_EQ(levels[i].cumulativeExperience, shippedLevels[i]["m_cumulativeExperience"].get<int32_t>());
        const auto& unlocks = shippedLevels[i]["m_unlockableFeatures"];
        // Feature rows carry no reference to the player level, so row i is taken to belong to
        // level i + 1. That holds only while the unlocking levels form an unbroken run from the
        // first: with 3 feature rows, the levels at index 0 to 2 must each unlock something and
        // those from index 3 on nothing.
        ASSERT_EQ(i < features.size(), !unlocks.empty()) << "level " << i + 1;
        // From here on there is no feature row to index.
        if (unlocks.empty()) continue;
        EXPECT_EQ(static_cast<int>(features[i].featureId), unlocks[0]["m_feature"].get<int>()) << i + 1;
        // The levelId of a feature row is the m_level inside the unlock entry, not the player
        // level that grants it. Only the first unlock of a level is compared.
        EXPECT_EQ(features[i].levelId, unlocks[0]["m_level"].get<uint32_t>()) << i + 1;
    }
    // Looks for the deck feature at levelId 4 and again at levelId 5, wherever those rows stand.
    for (uint32_t slots : {4u, 5u})
        EXPECT_TRUE(std::any_of(features.begin(), features.end(),
                                [slots](const auto& f) {
                                    return f.featureId ==
                                               Kyr::Ulm::UlmMessageEnums::FeatureType::DeckLoadout &&
                                           f.levelId == slots;
                                }))
            << slots << " deck slots";

    std::vector<uint32_t> caps;
    for (const auto& c : tables.Rows<TableType::VANTOR_LootCapsPerChapter>()) caps.push_back(c.value);
    // The caps carry no chapter number in this comparison, so their order is what ties each to its
    // chapter.
    EXPECT_EQ(caps, offline["m_lootCapsPerChapters"].get<std::vector<uint32_t>>());

    std::vector<std::string> chests, shippedChests;
    for (const auto& c : tables.Rows<TableType::VANTOR_ChestList>()) chests.push_back(c.name);
    std::ifstream chestList(SessionTest::SourceDir() + "/assets/resources/Offline/ChestList.txt");
    for (std::string line; std::getline(chestList, line);) {
        // A line ending in CRLF would leave its carriage return in the name. The test for an empty
        // line comes after the removal, so that a blank CRLF line is skipped as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) shippedChests.push_back(line);
    }
    // A list that cannot be opened yields no lines and fails here.
    ASSERT_FALSE(shippedChests.empty());
    EXPECT_EQ(chests, shippedChests);
}

}  // namespace
