// The loot tables the client ships: every chest of the chest list rolls something through the real registry.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "LootTestSupport.h"
#include "Random.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/LobbyResourcesRegistration.h"

namespace {

class ShippedLootTablesTest : public LootRegistryTest {
protected:
    void SetUp() override {
        LootRegistryTest::SetUp();
        rt::RegisterRuntimeTypes();
        RegisterLobbyResourcesTypes();
        data = rt::Resources::Load<LobbyData>("Singletons/LobbyData");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use data
        // without checking it. TearDown still runs.
        ASSERT_NE(data, nullptr);
        std::vector<const rt::TextAsset*> lists;
        for (const auto& list : data->m_leveledLists) {
            ASSERT_TRUE(list) << "a leveled list of the asset does not load";
            // These are borrowed pointers into loaded assets, which stay loaded until TearDown.
            lists.push_back(list.Get());
        }
        ASSERT_TRUE(data->m_inventoryLookUpTable);
        ASSERT_TRUE(data->m_stackDistributors);
        InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                          data->m_stackDistributors.Get());
    }
    void TearDown() override {
        rt::Resources::UnloadAll();
        LootRegistryTest::TearDown();
    }
    LobbyData* data = nullptr;
};

TEST_F(ShippedLootTablesTest, EveryChestRollsAtEveryArenaWithoutErrors) {
    rt::LogCapture log;
    // Pins the number of chests, so an empty or shortened list cannot let the loop below pass
    // without testing anything.
    ASSERT_EQ(data->ChestList.size(), 7u);
    // A fixed seed repeats the same rolls on each run, so a failure can be reproduced.
    rt::Random::InitState(20261227);
    for (const std::string& chest : data->ChestList) {
        const InventoryItem* item = InventoryItemLookUpTable::Find(chest);
        ASSERT_NE(item, nullptr) << chest;
        // Five arenas with 40 rolls each make 200 rolls a chest, or 1400 for the seven chests.
        for (int32_t arena = 1; arena <= 5; ++arena)
            for (int roll = 0; roll < 40; ++roll) {
                LootPairs rewards = item->GetItems(arena);
                EXPECT_FALSE(rewards.empty()) << chest << " at arena " << arena;
                for (const auto& [id, amount] : rewards) {
                    // Rewards come out as item ids after nested tables are resolved, and each of
                    // them has to be registered itself.
                    EXPECT_NE(InventoryItemLookUpTable::Find(id), nullptr) << id;
                    EXPECT_GT(amount, 0) << chest << " " << id;
                }
            }
        ASSERT_TRUE(item->GetAllRewardInfosWithOdds(1).has_value()) << chest;
    }
    // The capture spans all chests, so an error logged by a roll that still gave rewards fails the
    // test too.
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Error) << line.text;
}

TEST_F(ShippedLootTablesTest, CardPacksDealTheirTotalInDistinctStacks) {
    rt::Random::InitState(7);
    for (const char* id : {"Pack_Small", "Pack_Medium", "Pack_Large"}) {
        // The cast gives null both for an id that is not registered and for an item of another
        // kind, so one check covers both.
        auto* pack = dynamic_cast<const StackDistributor*>(InventoryItemLookUpTable::Find(id));
        ASSERT_NE(pack, nullptr) << id;
        for (int roll = 0; roll < 100; ++roll) {
            LootPairs cards = pack->GetItems(1);
            // Fewer cards than stacks would mean that the pack gave up, for instance after too
            // many repeated draws of one card.
            ASSERT_EQ(static_cast<int32_t>(cards.size()), pack->Stacks) << id;
            int32_t total = 0;
            for (size_t i = 0; i < cards.size(); ++i) {
                total += cards[i].second;
                // Compares each card with those before it: two stacks of the same card would be a
                // single larger stack to the player.
                for (size_t j = 0; j < i; ++j) EXPECT_NE(cards[i].first, cards[j].first);
            }
            // Splitting and rounding must not lose or add a card. A pack of 10 in three stacks may
            // be 4, 3 and 3, but has to add up to 10.
            EXPECT_EQ(total, pack->TotalAmount) << id;
        }
    }
}

}  // namespace
