// Quest rewards of the offline lobby roll through the loot registry filled from the shipped loot tables.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "QuestsFixture.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "StringHash.h"
#include "lobby/resources/loot/LeveledList.h"

namespace ProjectVantor::Quests::Testing {
namespace {

class ShippedQuestRewardsTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        InventoryItemLookUpTable::Reset();
        MobileLobby::OfflineLoot::Register(nullptr);
        ConnectQuestCatalogues();
    }
    void TearDown() override {
        InventoryItemLookUpTable::Reset();
        QuestsTest::TearDown();
    }
};

TEST_F(ShippedQuestRewardsTest, RewardIdsRollFromTheShippedTables) {
    ASSERT_TRUE(MobileLobby::OfflineLoot::IsRegistered());
    auto& loot = MobileLobby::OfflineLoot::Get();
    for (int32_t level : {1, 4}) {
        auto daily = loot.Roll("DailyQuest_Rewards", level);
        ASSERT_TRUE(daily) << level;
        ASSERT_EQ(daily->size(), 1u);
        EXPECT_EQ(daily->front().first, "SOFT_CURRENCY");
        EXPECT_GE(daily->front().second, 20);
        EXPECT_LE(daily->front().second, 40);
    }
    auto chest = loot.Roll("Chest_Tuto", 1);
    ASSERT_TRUE(chest);
    EXPECT_FALSE(chest->empty());
    EXPECT_EQ(loot.Roll("NoSuchReward", 1), std::nullopt);
    EXPECT_TRUE(loot.Exists("DailyQuest_Rewards"));
    EXPECT_FALSE(loot.Exists("NoSuchReward"));
}

// The offline lobby fills the registry when it starts, each leveled list found by its asset's name, so the
// first roll needs no loading of its own.
TEST_F(ShippedQuestRewardsTest, TheOfflineLobbyLoadsTheShippedLootTablesByListName) {
    rt::LogCapture log;
    ASSERT_TRUE(InventoryItemLookUpTable::InventoryItems().empty());
    Start();
    EXPECT_FALSE(log.HasFragment("Missing leveled list named"));
    for (const char* id : {"DailyQuest_Rewards", "Chest_Tuto", "Chest_Free"})
        EXPECT_NE(InventoryItemLookUpTable::Find(id), nullptr) << id;
    const InventoryItem* daily = InventoryItemLookUpTable::Find("DailyQuest_Rewards");
    ASSERT_NE(daily, nullptr);
    auto rolled = daily->GetItems(1);
    ASSERT_EQ(rolled.size(), 1u);
    EXPECT_EQ(rolled.front().first, "SOFT_CURRENCY");
}

TEST_F(ShippedQuestRewardsTest, NewPlayersDailyQuestsCarryRolledRewards) {
    rt::LogCapture log;
    MobileLobby::FakeMobileLobby& lobby = Start();
    lobby.RefreshDailyQuests(true);
    int drawn = 0;
    for (const auto& slot : P().m_currentDailyQuests) {
        if (slot.m_questId.empty()) continue;
        ++drawn;
        ASSERT_EQ(slot.m_questRewards.size(), 1u) << slot.m_questId;
        EXPECT_EQ(slot.m_questRewards[0].m_key, "SOFT_CURRENCY") << slot.m_questId;
        EXPECT_GT(slot.m_questRewards[0].m_value, 0) << slot.m_questId;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_FALSE(log.Has("DailyQuest_Rewards not found."));
}

// A card or hero the loot tables name is owned when the offline lobby's record holds it: a card table of the
// lobby's rows (no weight for a card the player lacks) then still gives the player's own cards.
TEST_F(QuestsTest, TheLootTablesAskTheOfflineRecordWhichCardsAndHeroesThePlayerOwns) {
    assets->uniqueIds = {{"CARD_OWNED", "owned-guid"}, {"CARD_LACKED", "lacked-guid"}, {"HERO_OWNED", "hero-guid"}};
    EXPECT_FALSE(LootOwnership::Owns("CARD_OWNED")) << "no offline lobby yet";
    Start();
    Persistence::Card card;
    card.m_idHashCode = rt::StringHash("owned-guid");
    P().m_unlockedCards.push_back(card);
    Persistence::Hero hero;
    hero.m_idHashCode = rt::StringHash("hero-guid");
    P().m_unlockedHeroes.push_back(hero);
    const std::pair<const char*, bool> cases[] = {
        {"CARD_OWNED", true}, {"HERO_OWNED", true}, {"CARD_LACKED", false}, {"SOFT_CURRENCY", false}};
    for (const auto& [item, owned] : cases) EXPECT_EQ(LootOwnership::Owns(item), owned) << item;

    InventoryItemLookUpTable::Reset();
    CardLeveledList cards;
    for (const char* id : {"CARD_LACKED", "CARD_OWNED"}) {
        auto single = std::make_unique<SingleItem>();
        single->ItemId = id;
        InventoryItemLookUpTable::InventoryItems()[id] = std::move(single);
        LeveledItem entry;
        entry.ItemId = id;
        entry.AmountMin = 1;
        entry.Probability = 1.f;
        cards.LeveledItems.push_back(entry);
    }
    for (int roll = 0; roll < 20; ++roll)
        EXPECT_EQ(cards.GetItems(1), (LootPairs{{"CARD_OWNED", 1}}));
    InventoryItemLookUpTable::Reset();
}

}  // namespace
}  // namespace ProjectVantor::Quests::Testing
