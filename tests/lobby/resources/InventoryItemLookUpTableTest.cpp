/*
 * Covers the two ways of filling the static loot registry: LoadAll reads tab-separated text, and
 * RepopulateFromLobby takes the lobby's tables one at a time. Both resolve a leveled list by its
 * table name and turn a row's kind into a matching item type. The tests then read the registry
 * back with Find and cast the result to the expected type, so a wrong kind fails just as a missing
 * entry does. Rejected rows are checked through the captured log.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "LootTestSupport.h"
#include "TextAsset.h"

namespace {

namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;

std::unique_ptr<rt::TextAsset> Text(const std::string& name, const std::string& text) {
    auto asset = std::make_unique<rt::TextAsset>(text);
    // The name links the tables: a look-up row whose Table column says LL_A gets the asset named
    // LL_A. The caller keeps the ownership and lends LoadAll a plain pointer.
    asset->SetName(name);
    return asset;
}

class InventoryItemLookUpTableTest : public LootRegistryTest {};

TEST_F(InventoryItemLookUpTableTest, LookupColumnsChooseKindFlagsAndIcon) {
    // The text mixes line endings, holds a blank line between its rows and writes its flags as
    // True, false and TRUE, all of which the loader has to accept.
    auto list = Text("LL_A",
                     "Level\tAmountMin\tAmountMax_"
                     "comment\tIndividualRollsForAmount\tItemId\tProbability\tRequiresOwnership"
                     "\tProbabilityNotOwned\r\n"
                     "2\t3\t5\tTrue\tSOFT\t0.25\tFalse\t1.5\n\n"
                     "0\t1\t0\tfalse\tHARD\t1\tTRUE\t0\n");
    // The first five rows give one entry each. The others cover a list that does not exist, a
    // repeated id, an unknown kind, a row with five of the six fields and a good row after that
    // short one.
    const std::string table =
        "Id\tKind\tOnly\tAll\tTable\tIcon\n"
        "SOFT\tSingleItem\tFalse\tFalse\t\tSoftCurrency\n"
        "HARD\tSingleItem\tFalse\tFalse\t\tHardCurrency\n"
        "AllList\tLeveledList\tTrue\tTrue\tLL_A\tIconAll\n"
        "PickList\tLeveledList\tfalse\tFALSE\tLL_A\tIconPick\n"
        "Cards\tCardLeveledList\tFalse\tTrue\tLL_A\tCardRarity2\n"
        "Missing\tLeveledList\tFalse\tFalse\tLL_None\tX\n"
        "PickList\tLeveledList\tTrue\tTrue\tLL_A\tOther\n"
        "Odd\tSomethingElse\tFalse\tFalse\t\tX\n"
        "Short\tSingleItem\tFalse\tFalse\t\n"
        "After\tSingleItem\tFalse\tFalse\t\tX\n";
    // Created before the load, so the messages logged while parsing are captured.
    rt::LogCapture log;
    // The stack distributor table may be null; the other items are loaded all the same.
    InventoryItemLookUpTable::LoadAll(table, {list.get()}, nullptr);

    auto* soft = dynamic_cast<const SingleItem*>(InventoryItemLookUpTable::Find("SOFT"));
    ASSERT_NE(soft, nullptr);
    // A single item takes its item id from the row's Id column.
    EXPECT_EQ(soft->ItemId, "SOFT");
    EXPECT_EQ(soft->ItemIcon, "SoftCurrency");

    auto* all = dynamic_cast<const LeveledList*>(InventoryItemLookUpTable::Find("AllList"));
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->OnlyMatchingLevel);
    EXPECT_TRUE(all->CalculateForAllItems);
    EXPECT_EQ(all->ItemIcon, "");  // an all-items list has no icon of its own
    // Two rows, so the blank line between them made no item.
    ASSERT_EQ(all->LeveledItems.size(), 2u);
    LeveledItem first;
    first.Level = 2;
    first.AmountMin = 3;
    first.AmountMax = 5;
    first.IndividualRollsForAmount = true;
    first.ItemId = "SOFT";
    first.Probability = 0.25f;
    first.ProbabilityNotOwned = 1.5f;
    // Compares the whole row, so the fields left unset above must also match their defaults.
    EXPECT_EQ(all->LeveledItems[0], first);
    EXPECT_TRUE(all->LeveledItems[1].RequiresOwnership);

    auto* pick = dynamic_cast<const LeveledList*>(InventoryItemLookUpTable::Find("PickList"));
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(pick->CalculateForAllItems);
    EXPECT_EQ(pick->ItemIcon, "IconPick");  // the first of two rows with one id stays
    // The number counts from the first row below the header: SOFT is 1, the first PickList is 4
    // and the repeated one 7.
    EXPECT_TRUE(log.Has("Item named PickList at line 7 is a duplicate"));

    auto* cards = dynamic_cast<const CardLeveledList*>(InventoryItemLookUpTable::Find("Cards"));
    ASSERT_NE(cards, nullptr);
    // The row's All column says True and is dropped for this kind, while the same flag on a plain
    // leveled list is kept.
    EXPECT_FALSE(cards->CalculateForAllItems);  // the shipped tables never make an all-items card list
    EXPECT_EQ(cards->ItemIcon, "CardRarity2");

    EXPECT_TRUE(log.HasFragment("Missing leveled list named LL_None"));
    EXPECT_TRUE(log.Has("Loading Card Leveled List Named : LL_A"));
    // Neither a missing list nor an unknown kind leaves an entry, and the rows after them are
    // still read.
    EXPECT_EQ(InventoryItemLookUpTable::Find("Missing"), nullptr);
    EXPECT_EQ(InventoryItemLookUpTable::Find("Odd"), nullptr);
    EXPECT_EQ(InventoryItemLookUpTable::Find("Short"), nullptr);
    EXPECT_EQ(InventoryItemLookUpTable::Find("After"), nullptr);  // the short row ended the table
    // SOFT, HARD, AllList, the first PickList and Cards.
    EXPECT_EQ(InventoryItemLookUpTable::InventoryItems().size(), 5u);
}

TEST_F(InventoryItemLookUpTableTest, StackDistributorRowsCountTablesUpToTheLastId) {
    // After the six fixed columns come four pairs of table id and probability. Pack fills pairs
    // one and three, Empty fills none, and the last three rows are each rejected for a different
    // reason.
    auto table = Text("Stacks",
                      "Id\tStacks\tTotal\tDev\tFixed\tFixedAmount\tT1\tP1\tT2\tP2\tT3\tP3\tT4\tP4\n"
                      "Pack\t3\t12\t0.25\tRare\t2\tCommon\t0.5\t\t0\tEpic\t0.1\t\t\n"
                      "Empty\t1\t1\t0\t\t0\t\t\t\t\t\t\t\t\n"
                      "BadWeight\t1\t1\t0\t\t0\tCommon\tmany\t\t\t\t\t\t\n"
                      "Short\t1\t1\t0\t\t0\tCommon\t1\n"
                      "Pack\t1\t1\t0\t\t0\tCommon\t1\t\t\t\t\t\t\n");
    rt::LogCapture log;
    // A look-up table with nothing but its header, so the registry holds what the distributor rows
    // put there.
    InventoryItemLookUpTable::LoadAll("Id\tKind\tOnly\tAll\tTable\tIcon\n", {}, table.get());

    auto* pack = dynamic_cast<const StackDistributor*>(InventoryItemLookUpTable::Find("Pack"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Stacks, 3);
    EXPECT_EQ(pack->TotalAmount, 12);
    EXPECT_FLOAT_EQ(pack->AcceptableDeviation, 0.25f);
    EXPECT_EQ(pack->FixedRewardTableId, "Rare");
    EXPECT_EQ(pack->FixedRewardAmount, 2);
    // The last filled id is in pair three, so three entries remain and the empty fourth pair is
    // cut. The gap in the middle stays, which keeps table and probability at the same index.
    EXPECT_EQ(pack->CardsTables, (std::vector<std::string>{"Common", "", "Epic"}));
    EXPECT_EQ(pack->CardsProbabilities, (std::vector<float>{0.5f, 0.f, 0.1f}));

    auto* empty = dynamic_cast<const StackDistributor*>(InventoryItemLookUpTable::Find("Empty"));
    ASSERT_NE(empty, nullptr);
    // A distributor without tables is logged but still registered.
    EXPECT_TRUE(empty->CardsTables.empty());
    EXPECT_TRUE(log.HasFragment("Stack Distributor Empty has no reward tables set"));
    // Row 3 has a word for a weight, row 4 has 8 of 14 fields and row 5 repeats Pack. Row 5 is
    // still reported after two bad ones, so a bad row here does not end the table as a short
    // look-up row does.
    EXPECT_TRUE(log.Has("Error parsing row 3"));
    EXPECT_TRUE(log.Has("Error parsing row 4"));
    EXPECT_TRUE(log.Has("Error parsing row 5"));
}

// Builds the four lobby tables so that they refer to one another: the reward names list 7, list 7
// is called LL_Chest, and the Chest look-up row asks for LL_Chest. List 8 has no rewards, and the
// Thing row has a kind that is not known.
class LobbyInventoryTest : public LootRegistryTest {
protected:
    static std::vector<S::MSRewards> Rewards() {
        S::MSRewards soft;
        soft.leveledListsId = 7;
        soft.itemName = "SOFT";
        soft.level = 2;
        soft.amountMin = 10;
        soft.amountMax = 20;
        soft.probability = 0.5f;
        return {soft};
    }
    static std::vector<S::MSLeveledLists> Lists() { return {{7, "LL_Chest"}, {8, "LL_Empty"}}; }
    static std::vector<S::MSInventoryItemLookup> Lookups() {
        return {{1, "SOFT", "SingleItem", false, false, "", "SoftCurrency"},
                {2, "Chest", "LeveledList", false, true, "LL_Chest", "NoIcon"},
                {3, "Cards", "CardLeveledList", true, true, "LL_Empty", "CardRarity1"},
                {4, "Thing", "Gizmo", false, false, "", ""}};
    }
    static std::vector<S::MSStackDistributors> Distributors() {
        S::MSStackDistributors pack;
        pack.stackDistributorName = "Pack";
        pack.stacks = 2;
        pack.totalAmount = 8;
        // Tables 0 and 2 are set and 1 is left empty, to show that the gap is kept.
        pack.cardTables0 = "Cards";
        pack.cardProbabilities0 = 1.f;
        pack.cardTables2 = "More";
        pack.cardProbabilities2 = 0.5f;
        return {pack};
    }
};

TEST_F(LobbyInventoryTest, RegistryIsRebuiltOnlyOnceAllFourTablesArrived) {
    // Serves as a marker: it can be found for as long as no rebuild has cleared the registry.
    Single("Offline");
    rt::LogCapture log;
    InventoryItemLookUpTable::RepopulateFromLobby(Rewards());
    InventoryItemLookUpTable::RepopulateFromLobby(Lists());
    InventoryItemLookUpTable::RepopulateFromLobby(Lookups());
    EXPECT_NE(InventoryItemLookUpTable::Find("Offline"), nullptr);
    EXPECT_EQ(InventoryItemLookUpTable::Find("Chest"), nullptr);

    // An empty table does not count as arrived, so the registry stays as it was even though this
    // is the fourth call.
    InventoryItemLookUpTable::RepopulateFromLobby(std::vector<S::MSStackDistributors>{});
    EXPECT_TRUE(log.HasFragment("No stack distributors sent from lobby"));
    EXPECT_NE(InventoryItemLookUpTable::Find("Offline"), nullptr);

    InventoryItemLookUpTable::RepopulateFromLobby(Distributors());
    EXPECT_EQ(InventoryItemLookUpTable::Find("Offline"), nullptr);  // a rebuild clears what was loaded
    auto* chest = dynamic_cast<const LeveledList*>(InventoryItemLookUpTable::Find("Chest"));
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->CalculateForAllItems);
    EXPECT_EQ(chest->ItemIcon, "");
    // The reward came in through list id 7, although the look-up row knows the list by its name.
    ASSERT_EQ(chest->LeveledItems.size(), 1u);
    EXPECT_EQ(chest->LeveledItems[0].ItemId, "SOFT");
    EXPECT_EQ(chest->LeveledItems[0].Level, 2);
    EXPECT_EQ(chest->LeveledItems[0].AmountMax, 20);

    auto* cards = dynamic_cast<const CardLeveledList*>(InventoryItemLookUpTable::Find("Cards"));
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->CalculateForAllItems);  // the lobby's flag is kept
    EXPECT_TRUE(cards->OnlyMatchingLevel);
    // A list without rewards is logged and registered empty, unlike a missing list in the text
    // tables, which gives no entry.
    EXPECT_TRUE(cards->LeveledItems.empty());
    EXPECT_TRUE(log.HasFragment("no rewards found for leveled list LL_Empty"));
    EXPECT_TRUE(log.Has("Unknown inventory item type : Gizmo"));

    auto* pack = dynamic_cast<const StackDistributor*>(InventoryItemLookUpTable::Find("Pack"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->CardsTables, (std::vector<std::string>{"Cards", "", "More"}));

    // A later non-empty table rebuilds from the latest of all four.
    auto lookups = Lookups();
    lookups.push_back({5, "HARD", "SingleItem", false, false, "", "HardCurrency"});
    InventoryItemLookUpTable::RepopulateFromLobby(lookups);
    EXPECT_NE(InventoryItemLookUpTable::Find("HARD"), nullptr);
    // Pack was sent in an earlier call and is found again, so the tables are kept after a rebuild
    // and one new table is enough for the next.
    EXPECT_NE(InventoryItemLookUpTable::Find("Pack"), nullptr);
}

}  // namespace
