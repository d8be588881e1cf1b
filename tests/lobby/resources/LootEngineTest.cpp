/*
 * Rolls hand-built loot tables against scripted random draws and compares the exact rewards. A
 * test queues draws in the order the engine will consume them, fills the shared registry through
 * Single and AddList, then looks up a table by id and rolls it for a level. Draw order is part of
 * what is checked: a draw of the wrong kind or out of range fails inside ScriptedRandom, and a
 * Left() of 0 shows that nothing scripted went unused. StackDistributor packs are built directly
 * and only take their card tables from the registry. The last test installs no script and relies
 * on a seeded generator instead.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "LootTestSupport.h"
#include "Random.h"

namespace {

using Pairs = LootPairs;

class LootEngineTest : public LootRegistryTest {};

TEST_F(LootEngineTest, EntryAppliesByLevelRule) {
    struct Case {
        int32_t entryLevel;
        bool onlyMatching;
        int32_t level;
        bool applies;
    };
    // An entry level of 0 or below applies at each level tried, even with onlyMatching. Above 0
    // the level must reach the entry's level, or equal it when onlyMatching is set: entry level 3
    // applies at level 5 without the flag, but not at level 4 with it.
    const Case cases[] = {{0, false, 1, true}, {0, true, 7, true},  {-2, true, 1, true}, {3, false, 2, false},
                          {3, false, 3, true}, {3, false, 5, true}, {3, true, 3, true},  {3, true, 4, false}};
    for (const Case& c : cases) {
        LeveledItem e = Entry("A", 1.f, 1, 0, c.entryLevel);
        EXPECT_EQ(leveled_list_detail::Applies(e, c.level, c.onlyMatching), c.applies)
            << c.entryLevel << " " << c.onlyMatching << " " << c.level;
    }
}

// Hand-computed: each entry draws its amount (when it has a range) then its chance.
TEST_F(LootEngineTest, AllItemsRollAgainstHandComputedDraws) {
    ScriptedRandom random;
    Single("SOFT_CURRENCY");
    Single("HARD_CURRENCY");
    Single("CARD_A");
    // Only the first entry has an amount range (10 to 20), so it alone takes an int draw. The
    // others have a maximum of 0, which means a fixed amount. The last number of the CARD_A entry
    // is its level, 4.
    AddList("chest",
            {Entry("SOFT_CURRENCY", 0.5f, 10, 20), Entry("HARD_CURRENCY", 0.25f, 2),
             Entry("CARD_A", 1.f, 3, 0, 4), Entry("SOFT_CURRENCY", 1.f, 5)},
            true);
    // Level 2: the level-4 entry is out.
    random.Int(14);
    random.Floats({0.4999f});  // < 0.5: 14 soft
    random.Floats({0.25f});    // not < 0.25: no hard
    random.Floats({0.99f});    // < 1: 5 more soft, summed where soft first appeared
    EXPECT_EQ(InventoryItemLookUpTable::Find("chest")->GetItems(2), (Pairs{{"SOFT_CURRENCY", 19}}));
    // Three chance draws were scripted for four entries, so an empty queue also proves that the
    // entry ruled out by level draws nothing.
    EXPECT_EQ(random.Left(), 0u);

    // Level 4: the card drops on a draw below 1, but a draw of exactly 1 does not drop.
    random.Int(10);
    // In entry order: soft fails at 0.7, hard drops at 0.1, the card fails at 1.0 and the second
    // soft entry drops at 0. The amount 10 is consumed although its chance then fails, because the
    // amount is drawn first. Soft now comes after hard, since the position in the result is set by
    // the first entry that really drops.
    random.Floats({0.7f, 0.1f, 1.0f, 0.f});
    EXPECT_EQ(InventoryItemLookUpTable::Find("chest")->GetItems(4),
              (Pairs{{"HARD_CURRENCY", 2}, {"SOFT_CURRENCY", 5}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(LootEngineTest, IndividualRollsDrawOncePerUnitAndNestedListsMultiply) {
    ScriptedRandom random;
    Single("RESOURCE_CARD_TIER1");
    AddList("inner", {Entry("RESOURCE_CARD_TIER1", 1.f, 2)}, true);
    // With individual rolls the chance is drawn once for each of the 4 units instead of once for
    // the whole amount.
    LeveledItem perUnit = Entry("RESOURCE_CARD_TIER1", 0.5f, 4);
    perUnit.IndividualRollsForAmount = true;
    AddList("outer", {perUnit, Entry("inner", 1.f, 3)}, true);
    random.Floats({0.1f, 0.9f, 0.2f, 0.6f});  // two of four units drop
    random.Floats({0.f});                     // inner entry of outer: 3 x inner
    random.Floats({0.f});                     // inner's own entry: 2
    // The nested list is rolled once and its result multiplied, not rolled three times: 2 cards x
    // 3 = 6. Both sources yield the same id, so they merge into one pair of 8.
    EXPECT_EQ(InventoryItemLookUpTable::Find("outer")->GetItems(1), (Pairs{{"RESOURCE_CARD_TIER1", 2 + 6}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(LootEngineTest, AllItemsRollWithAMissingIdGivesNothingAndLogs) {
    ScriptedRandom random;
    Single("SOFT_CURRENCY");
    AddList("chest", {Entry("SOFT_CURRENCY", 1.f, 5), Entry("NOPE", 1.f)}, true);
    // The single scripted draw leaves none for the second entry, so the unknown id has to be
    // noticed without a chance draw of its own. The soft currency is lost as well: one bad id
    // empties the whole roll.
    random.Floats({0.f});
    rt::LogCapture log;
    EXPECT_TRUE(InventoryItemLookUpTable::Find("chest")->GetItems(1).empty());
    EXPECT_TRUE(log.HasFragment("NOPE not found."));
}

TEST_F(LootEngineTest, SinglePickWalksRunningSumAndHonoursOwnership) {
    ScriptedRandom random;
    Single("CARD_A");
    Single("CARD_B");
    Single("CARD_C");
    LeveledItem owned = Entry("CARD_C", 5.f);
    owned.RequiresOwnership = true;
    // With CalculateForAllItems false the list makes one draw between 0 and the total weight, and
    // takes the first candidate whose running sum is not below it.
    AddList("pick", {Entry("CARD_A", 1.f, 2), Entry("CARD_B", 3.f), owned}, false);

    // Not owned: candidates A (1) and B (3), total 4.
    random.Floats({1.f});  // running sum 1 is not below 1: A
    EXPECT_EQ(InventoryItemLookUpTable::Find("pick")->GetItems(1), (Pairs{{"CARD_A", 2}}));
    // Just past A's running sum of 1, so the walk goes on to B, whose sum is 4.
    random.Floats({1.01f});
    EXPECT_EQ(InventoryItemLookUpTable::Find("pick")->GetItems(1), (Pairs{{"CARD_B", 1}}));

    // Ownership is asked at roll time, so installing the predicate changes the candidates of a
    // list that is already registered. C adds its weight of 5 to the 4 of A and B.
    LootOwnership::Install([](std::string_view id) { return id == "CARD_C"; });
    random.Floats({8.5f});  // total 9: C
    EXPECT_EQ(InventoryItemLookUpTable::Find("pick")->GetItems(1), (Pairs{{"CARD_C", 1}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(LootEngineTest, SinglePickWithAllWeightsZeroPicksTheFirst) {
    ScriptedRandom random;
    Single("A");
    Single("B");
    AddList("pick", {Entry("A", 0.f), Entry("B", 0.f)}, false);
    // The total is 0, so 0 is the only draw in range. A's running sum of 0 is not below it, and
    // the walk stops there.
    random.Floats({0.f});
    EXPECT_EQ(InventoryItemLookUpTable::Find("pick")->GetItems(1), (Pairs{{"A", 1}}));
}

TEST_F(LootEngineTest, CardLeveledListWeighsUnownedEntriesByTheirOwnWeight) {
    ScriptedRandom random;
    Single("CARD_A");
    Single("CARD_B");
    Single("CARD_C");
    LeveledItem a = Entry("CARD_A", 1.f);
    a.ProbabilityNotOwned = 4.f;
    LeveledItem b = Entry("CARD_B", 2.f);  // not owned, no weight then: out
    LeveledItem c = Entry("CARD_C", 3.f);
    // The list is registered with CalculateForAllItems true on purpose: if the flag counted, each
    // entry would be rolled on its own rather than one being picked.
    AddList<CardLeveledList>("cards", {a, b, c}, true);
    LootOwnership::Install([](std::string_view id) { return id == "CARD_C"; });
    // Candidates A (4, not owned) and C (3, owned); total 7. CalculateForAllItems is not consulted.
    random.Floats({4.5f});
    // A's running sum of 4 is below 4.5, so the pick moves on to C at 7. Had A been weighed by its
    // ordinary 1, the total would be 4 and the draw out of range.
    EXPECT_EQ(InventoryItemLookUpTable::Find("cards")->GetItems(1), (Pairs{{"CARD_C", 1}}));

    LootOwnership::Install(nullptr);
    // B is the only entry and is left out, so there is no candidate. The result is empty and no
    // draw is taken, unlike a plain list whose weights are all zero, which still picks its first
    // entry.
    AddList<CardLeveledList>("none", {b}, false);
    EXPECT_TRUE(InventoryItemLookUpTable::Find("none")->GetItems(1).empty());
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(LootEngineTest, ASelfNestingTableIsRefusedInsteadOfRecursingForEver) {
    ScriptedRandom random;
    AddList("loop", {Entry("loop", 1.f)}, false);
    // One draw for each nesting level allowed. Descending further would ask for an unscripted draw
    // and fail the test.
    for (int i = 0; i < InventoryItem::cMaxNestingDepth; ++i) random.Floats({0.f});
    rt::LogCapture log;
    EXPECT_TRUE(InventoryItemLookUpTable::Find("loop")->GetItems(1).empty());
    EXPECT_TRUE(log.HasFragment("nests loot tables deeper than"));
    EXPECT_FALSE(InventoryItemLookUpTable::Find("loop")->GetRewardInfos(1).has_value());
}

// Card tables T1 (cards X, Y), T2 (card Z), T3 (card W), each a single pick.
class StackDistributorTest : public LootRegistryTest {
protected:
    void SetUp() override {
        // The base set-up empties the registry, so it has to run before the tables are added.
        LootRegistryTest::SetUp();
        for (const char* id : {"X", "Y", "Z", "W"}) Single(id);
        AddList("T1", {Entry("X", 1.f), Entry("Y", 1.f)}, false, false, "CardRarity1");
        AddList("T2", {Entry("Z", 1.f)}, false, false, "CardRarity2");
        AddList("T3", {Entry("W", 1.f)}, false, false, "CardRarity3");
    }
    // Builds a pack without registering it. Tables and weights are matched by position, so both
    // vectors need the same length.
    StackDistributor Pack(int32_t stacks, int32_t total, std::vector<std::string> tables,
                          std::vector<float> weights) {
        StackDistributor pack;
        pack.Stacks = stacks;
        pack.TotalAmount = total;
        pack.AcceptableDeviation = 0.2f;
        pack.CardsTables = std::move(tables);
        pack.CardsProbabilities = std::move(weights);
        return pack;
    }
};

TEST_F(StackDistributorTest, OneStackPerTableWhenStacksMatchTables) {
    ScriptedRandom random;
    StackDistributor pack = Pack(3, 6, {"T1", "T2", "T3"}, {1.f, 1.f, 2.f});
    random.Floats({0.f, 0.f, 0.f});                      // weight rolls of T1, T2, T3
    // The weights 1, 1, 2 give running sums 1, 2, 4. A draw equal to a sum still belongs to that
    // table, so 1.0 goes to T1 and 4 to T3, leaving stacks of 2, 1 and 3.
    random.Floats({0.5f, 1.5f, 2.5f, 3.5f, 1.0f, 4.f});  // deal: T1, T2, T3, T3, T1, T3
    random.Floats({0.f, 0.f, 0.f});                      // cards: largest first (T3 3, T1 2, T2 1)
    EXPECT_EQ(pack.GetItems(1), (Pairs{{"W", 3}, {"X", 2}, {"Z", 1}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(StackDistributorTest, MoreStacksThanTablesSplitsTheLargestInThree) {
    ScriptedRandom random;
    StackDistributor pack = Pack(3, 10, {"T1"}, {1.f});
    pack.CardsTables = {"T1"};
    // Replaces the two-card T1 of the set-up, because three stacks from one table need three
    // different cards.
    AddList("T1", {Entry("X", 1.f), Entry("Y", 1.f), Entry("Z", 1.f)}, false);
    random.Floats({0.f});  // weight roll
    // T1 is the only table, so all ten units land in one stack, which must then be split to reach
    // three.
    for (int i = 0; i < 10; ++i) random.Floats({0.5f});
    random.Floats({0.1f, 0.f});         // a = 10 x 0.4 = 4, b = 10 x 0.3 = 3, rest 3
    random.Floats({0.5f, 1.5f, 2.5f});  // X, Y, Z
    EXPECT_EQ(pack.GetItems(1), (Pairs{{"X", 4}, {"Y", 3}, {"Z", 3}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(StackDistributorTest, FewerDistinctCardsThanStacksEndsAfterOneHundredDraws) {
    ScriptedRandom random;
    StackDistributor pack = Pack(2, 4, {"T2"}, {1.f});
    random.Floats({0.f});
    for (int i = 0; i < 4; ++i) random.Floats({0.5f});
    random.Floats({0.f});                                // split: a = 4 x 0.5 = 2
    // T2 holds only Z. The first stack takes it, and the second keeps drawing the same card until
    // the limit. The whole pack then comes back empty, including the stack that already had its
    // card.
    for (int i = 0; i < 101; ++i) random.Floats({0.f});  // the first stack's draw, then 100 more
    rt::LogCapture log;
    EXPECT_TRUE(pack.GetItems(1).empty());
    EXPECT_TRUE(log.HasFragment("Rolled 100 times on the table T2 and still getting an item"));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(StackDistributorTest, FixedRewardTakesFromTheLargestStack) {
    ScriptedRandom random;
    StackDistributor pack = Pack(2, 5, {"T1", "T2"}, {1.f, 1.f});
    pack.FixedRewardTableId = "T2";
    pack.FixedRewardAmount = 2;
    random.Floats({0.f, 0.f});
    // 0.5 lies within T1's weight of 1, so T2 is dealt nothing. The fixed reward moves 2 of the 5
    // from T1 to T2, which keeps the total at 5.
    for (int i = 0; i < 5; ++i) random.Floats({0.5f});  // all five to T1
    random.Floats({0.f, 0.f});                          // X for T1 (3), Z for T2 (2)
    EXPECT_EQ(pack.GetItems(1), (Pairs{{"X", 3}, {"Z", 2}}));
    EXPECT_EQ(random.Left(), 0u);

    pack.FixedRewardTableId = "T3";
    AddList("T3", {Entry("W", 1.f, 1, 0, 9)}, false);  // no card at level 1
    // Only the two weight rolls are scripted, so the pack has to give up before it deals a single
    // unit.
    random.Floats({0.f, 0.f});
    rt::LogCapture log;
    EXPECT_TRUE(pack.GetItems(1).empty());
    EXPECT_TRUE(log.HasFragment("does not contain any card for the current level."));
}

TEST_F(StackDistributorTest, StackHelpersPickFirstOnTies) {
    // b and c tie for the largest, d and e for the smallest. A later stack of equal size must not
    // replace the earlier one, or the stack chosen for a split would change.
    StackDistributor::StackMap map = {{"a", 2}, {"b", 5}, {"c", 5}, {"d", 1}, {"e", 1}};
    EXPECT_EQ(StackDistributor::GetMaxStack(map), "b");
    EXPECT_EQ(StackDistributor::GetMinStack(map), "d");
    EXPECT_EQ(StackDistributor::GetMaxStack({}), "");
}

TEST_F(StackDistributorTest, DescriptionsGiveTableOddsAndTheStacksLine) {
    ScriptedRandom random;
    StackDistributor pack = Pack(3, 6, {"T1", "T3"}, {1.f, 3.f});
    pack.FixedRewardTableId = "T3";
    pack.FixedRewardAmount = 1;
    random.Floats({0.f, 0.f});  // the icons need no roll; the weight rolls of T1 and T3
    RewardInfos lines = pack.GetAllRewardInfosWithOdds(1);
    ASSERT_TRUE(lines);
    // Sorted by icon rank: CardRarity3 (3) before CardRarity1 (9); the Stacks line last.
    ASSERT_EQ(lines->size(), 4u);
    // Two lines share this icon, one for the fixed reward and one for T3's own odds, so only the
    // icon is checked and not their order.
    EXPECT_EQ((*lines)[0].ItemIcon, "CardRarity3");
    EXPECT_EQ((*lines)[1].ItemIcon, "CardRarity3");
    // T1 may get anything from none to all 6 cards. Its chance is its share of the weights, 1 / (1
    // + 3) = 0.25.
    EXPECT_EQ((*lines)[2], RewardInfo("CardRarity1", 0, 6, 0.25f));
    EXPECT_EQ(lines->back(), RewardInfo("Stacks", 3, 6, 1.f));
}

TEST_F(LootEngineTest, DescriptionsScaleNestedLinesAndSortByIconRank) {
    ScriptedRandom random;
    Single("SOFT_CURRENCY", "SoftCurrency");
    Single("HARD_CURRENCY", "HardCurrency");
    Single("CARD_A", "CardRarity1");
    AddList("inner", {Entry("SOFT_CURRENCY", 1.f, 5, 10)}, true);
    AddList("pick", {Entry("CARD_A", 1.f), Entry("HARD_CURRENCY", 3.f, 2)}, false, false, "CardRarity4");
    AddList("chest", {Entry("inner", 0.5f, 2), Entry("HARD_CURRENCY", 0.1f, 1, 3), Entry("pick", 1.f)}, true);

    RewardInfos description = InventoryItemLookUpTable::Find("chest")->GetRewardInfos(1);
    ASSERT_TRUE(description);
    // The nested 5 to 10 is doubled by the outer amount of 2, while the chance shown is the inner
    // entry's own 1. The single-pick list is not expanded and appears as one line under its own
    // icon.
    EXPECT_EQ(*description,
              (std::vector<RewardInfo>{
                  {"HardCurrency", 1, 3, 0.1f}, {"CardRarity4", 1, 0, 1.f}, {"SoftCurrency", 10, 20, 1.f}}));
    // A single pick has no fixed content to list, so this call gives no value. Its entries are
    // described through the odds call instead, as shares of the total weight: 1/4 and 3/4.
    EXPECT_FALSE(InventoryItemLookUpTable::Find("pick")->GetRewardInfos(1).has_value());

    RewardInfos odds = InventoryItemLookUpTable::Find("pick")->GetAllRewardInfosWithOdds(1);
    ASSERT_TRUE(odds);
    EXPECT_EQ(*odds, (std::vector<RewardInfo>{{"CardRarity1", 1, 0, 0.25f}, {"HardCurrency", 2, 0, 0.75f}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(LootEngineTest, SeededEngineGeneratorRepeatsItsRolls) {
    Single("SOFT_CURRENCY");
    Single("CARD_A");
    Single("CARD_B");
    AddList("pick", {Entry("CARD_A", 1.f), Entry("CARD_B", 1.f)}, false);
    AddList("chest", {Entry("SOFT_CURRENCY", 0.7f, 10, 90), Entry("pick", 1.f, 1, 3)}, true);
    auto rollMany = [] {
        // Seeding inside the lambda starts both runs from the same state. Seeding once outside
        // would let the second run continue the sequence and differ.
        rt::Random::InitState(1234);
        std::vector<Pairs> rolls;
        for (int i = 0; i < 50; ++i) rolls.push_back(InventoryItemLookUpTable::Find("chest")->GetItems(1));
        return rolls;
    };
    std::vector<Pairs> first = rollMany();
    EXPECT_EQ(first, rollMany());
    for (const Pairs& roll : first)
        for (const auto& [id, amount] : roll) {
            // Soft currency has a chance of 0.7 and may be missing from a roll, so amounts are
            // checked by id and not by position. Both ends of a range can be rolled.
            if (id == "SOFT_CURRENCY") {
                EXPECT_GE(amount, 10);
                EXPECT_LE(amount, 90);
            } else {
                EXPECT_TRUE(id == "CARD_A" || id == "CARD_B") << id;
                EXPECT_GE(amount, 1);
                EXPECT_LE(amount, 3);
            }
        }
}

}  // namespace
