/*
 * Checks how reward ids, loot tables and chest lists turn into changes in the player record. Each
 * test calls Start() first, since lobby_ is null until then and P() reads through it. Loot comes
 * from the fixture's lootTable, which is looked up at each roll, so a test can fill it after the
 * lobby has started.
 */
#include "../lobby/OfflineLobbyFixture.h"
#include "LogCapture.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

TEST_F(OfflineLobbyTest, RewardIdsAreReadWithAsciiUpperCasing) {
    Start();
    RewardsManager& rewards = lobby_->GetRewardsManager();
    rt::LogCapture log;
    // Card and hero name keys in lower case (a Turkish-locale upper-casing would turn "i" into a dotted I).
    size_t cards = P().m_unlockedCards.size();
    rewards.GiveReward({"card_spike_trap", 2});
    EXPECT_EQ(P().m_unlockedCards.size(), cards + 1);
    rewards.GiveReward({"Hero_zed", 1});
    EXPECT_EQ(P().m_unlockedHeroes.size(), 2u);
    // This hero is already in the record, so the amount goes to its duplicate count instead of
    // adding an entry.
    rewards.GiveReward({"hero_ivy", 3});
    EXPECT_EQ(P().m_unlockedHeroes[0].m_duplicateCount, 3);
    rewards.GiveReward({"CARD_NONE", 1});
    rewards.GiveReward({"HERO_NONE", 1});
    rewards.GiveReward({"GOLD", 1});
    EXPECT_TRUE(log.Has("Failed to add card reward with id: CARD_NONE"));
    EXPECT_TRUE(log.Has("Failed to add hero reward with id: HERO_NONE"));
    EXPECT_TRUE(log.Has("Unknown Reward Id GOLD"));
    // The dotless ı lies outside ASCII, so its bytes must pass through unchanged while each plain
    // i becomes I.
    EXPECT_EQ(RewardsManager::ToUpperAscii("istanbul_ı"), "ISTANBUL_ı");
    EXPECT_TRUE(RewardsManager::IsCard("M_x"));
    EXPECT_TRUE(RewardsManager::IsHero("Hero_x"));
    EXPECT_FALSE(RewardsManager::IsCard("a_x"));
}

TEST_F(OfflineLobbyTest, GiveRewardsScalesRoundsAndAppliesEveryPair) {
    Start();
    lootTable["Bag"] = {{"SOFT_CURRENCY", 5}, {"UNKNOWN", 3}, {"EXPERIENCE", 3}};
    RewardsManager& rewards = lobby_->GetRewardsManager();
    auto paid = rewards.GiveRewards("Bag", 2, 1.5f, true);
    // Halves round up, not to even: 5 * 1.5 = 7.5 gives 8 and 3 * 1.5 = 4.5 gives 5. An id that
    // names no reward is still scaled and returned.
    EXPECT_EQ(paid, (RewardPairs{{"SOFT_CURRENCY", 8}, {"UNKNOWN", 5}, {"EXPERIENCE", 5}}));
    // The new player starts with 500, and the 8 just paid is added.
    EXPECT_EQ(P().m_softCurrency, 508);
    EXPECT_EQ(P().m_experience, 5);
    EXPECT_EQ(rewards.GiveRewards("Bag", 2, 1.0f, false)[0].second, 5);
    rt::LogCapture log;
    // The table has no such id, so the scripted roll returns nullopt and the result is an empty
    // list.
    EXPECT_TRUE(rewards.GiveRewards("Nothing", 1, 1.0f, true).empty());
    EXPECT_TRUE(log.Has("Nothing not found."));
    // EnsureAmount raises to at least the amount, never lowers.
    lootTable["Floor"] = {{"SOFT_CURRENCY", 100}, {"HARD_CURRENCY", 100}};
    P().m_softCurrency = 250;
    P().m_hardCurrency = 40;
    rewards.EnsureInventoryAmounts("Floor", 1, true);
    EXPECT_EQ(P().m_softCurrency, 250);
    EXPECT_EQ(P().m_hardCurrency, 100);
}

TEST_F(OfflineLobbyTest, RewardTablesAndStacks) {
    Start();
    RewardsManager& rewards = lobby_->GetRewardsManager();
    EXPECT_EQ(rewards.m_pvpChestOpeningHours, 3);
    EXPECT_EQ(rewards.GetPvPChestId(7), "Chest_PvP_Wood");  // row 2 of 6 (index 1)
    // The index wraps over the six rows from zero, so 5 picks the last row and 7 % 6 = 1 the
    // second.
    EXPECT_EQ(rewards.GetPvPChestId(5), "Chest_PvP_Gold");
    EXPECT_EQ(rewards.GetLootValueForReward("HARD_CURRENCY"), 20);
    EXPECT_EQ(rewards.GetLootValueForReward("none"), 0);
    EXPECT_EQ(rewards.ChestList().size(), 6u);
    rewards.LoadChestList("A\r\n\r\nB\r\n");
    EXPECT_EQ(rewards.ChestList(), (std::vector<std::string>{"A", "B"}));
    // Loading replaces the earlier list, and a last line without a line break still counts.
    rewards.LoadChestList("A\nB\n\nC");
    EXPECT_EQ(rewards.ChestList(), (std::vector<std::string>{"A", "B", "C"}));
    // Equal ids merge at their first position: A becomes 1 + 3 = 4 and stays ahead of B.
    EXPECT_EQ(RewardsManager::GetRewardStacks({{"A", 1}, {"B", 2}, {"A", 3}}),
              (std::vector<RewardsManager::RewardStack>{{"A", 4}, {"B", 2}}));
    // A header with no rows leaves the cycle empty, which the checks below depend on.
    rewards.LoadPvpChestRewards("Order\tChestId\tRarity\tHours\n");
    rt::LogCapture log;
    EXPECT_EQ(rewards.GetPvPChestId(3), "");
    EXPECT_TRUE(log.HasFragment("PvP chest cycle is empty"));
    // A win with an empty cycle still counts but earns no chest (no slot filled with nothing).
    lobby_->WinPvp();
    EXPECT_EQ(P().m_pvpMatchesWonCount, 1);
    EXPECT_EQ(P().m_currentPvpChestsCount, 0);
    EXPECT_EQ(P().m_currentPvpChests, std::vector<std::string>(3));
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
