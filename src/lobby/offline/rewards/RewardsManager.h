// RewardsManager: the offline reward giver. Rolls loot items of the registry and applies the rolled
// (reward id, amount) pairs to the offline lobby's record, and keeps the three small reward tables (the PvP
// chest cycle, loot reward values, the chest list). It also owns the vocabulary of reward ids: the reward
// keys, the card and hero id prefixes and the well-known loot table ids.
//
// Ids are compared after ASCII upper-casing, so that the device's language never changes which card an id
// names. An id it cannot apply is logged and dropped; the other rewards of the roll still apply.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RewardsManagerRewardStack.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"

class FakeLobbyData;

namespace ProjectVantor::MobileLobby {

class FakeMobileLobby;

class RewardsManager {
public:
    using RewardStack = RewardsManagerRewardStack;

    static constexpr std::string_view SOFT_CURRENCY_TAG = "SOFT_CURRENCY";
    static constexpr std::string_view HARD_CURRENCY_TAG = "HARD_CURRENCY";
    static constexpr std::string_view EXPERIENCE_TAG = "EXPERIENCE";
    static constexpr std::string_view RESOURCE_CARD_TIER1_TAG = "RESOURCE_CARD_TIER1";
    static constexpr std::string_view RESOURCE_CARD_TIER2_TAG = "RESOURCE_CARD_TIER2";
    static constexpr std::string_view RESOURCE_CARD_TIER3_TAG = "RESOURCE_CARD_TIER3";
    static constexpr std::string_view RESOURCE_HERO_TIER1_TAG = "RESOURCE_HERO_TIER1";
    static constexpr std::string_view RESOURCE_HERO_TIER2_TAG = "RESOURCE_HERO_TIER2";
    static constexpr std::string_view RESOURCE_HERO_TIER3_TAG = "RESOURCE_HERO_TIER3";
    static constexpr std::array<std::string_view, 5> CARD_PREFIXES = {"A_", "B_", "M_", "O_", "CARD_"};
    static constexpr std::array<std::string_view, 2> HERO_PREFIXES = {"HERO_", "Hero_"};
    static constexpr std::string_view LEVELEDLIST_COMMON_CARD = "Common_CardHero";
    static constexpr std::string_view LEVELEDLIST_RARE_CARD = "Rare_CardHero";
    static constexpr std::string_view LEVELEDLIST_EPIC_CARD = "Epic_CardHero";
    static constexpr std::string_view LEVELEDLIST_LEGENDARY_CARD = "Legendary_CardHero";
    static constexpr std::string_view LEVELEDLIST_COMMON_HERO = "Common_Hero";
    static constexpr std::string_view LEVELEDLIST_RARE_HERO = "Rare_Hero";
    static constexpr std::string_view LEVELEDLIST_EPIC_HERO = "Epic_Hero";
    static constexpr std::string_view LEVELEDLIST_LEGENDARY_HERO = "Legendary_Hero";
    static constexpr std::string_view LEVELEDLIST_DAILYQUESTS_REWARDS_NAME = "DailyQuest_Rewards";
    static constexpr std::string_view LEVELEDLIST_PVE_REWARD_TABLE_NAME = "Stage_Rewards";
    static constexpr std::string_view LEVELEDLIST_PVP_REWARDS_NAME = "PVP_Match_Rewards";
    static constexpr std::string_view LEVELEDLIST_TUTORIAL_REWARDS_NAME = "Tutorial_Rewards";

    // Maps the upper-cased name key of every available card and hero to its unique id.
    RewardsManager(const FakeLobbyData& data, FakeMobileLobby& lobby);

    // The roll of a registered item at a level; empty (logged) when the id is not registered or the roll
    // fails.
    std::optional<RewardPairs> GetRewards(std::string_view rewardId, int32_t level) const;
    // Rolls, scales by the multiplier (halves away from zero), applies each pair, saves when asked.
    RewardPairs GiveRewards(std::string_view rewardId, int32_t level, float rewardValuesMultiplier,
                            bool autoSavePlayer);
    // Rolls and raises each listed value to at least its amount; saves when asked and the roll gave a pair.
    RewardPairs EnsureInventoryAmounts(std::string_view rewardId, int32_t level, bool autoSavePlayer);
    void GiveReward(const std::pair<std::string, int32_t>& reward);
    void EnsureAmount(const std::pair<std::string, int32_t>& reward);

    // Tables: row 0 is a header. PvP chest cycle: column 1 chest id, column 3 of the first row the opening
    // hours. Loot values: column 0 id, column 1 value. Chest list: one id a line (CRLF or LF).
    void LoadPvpChestRewards(std::string_view text);
    void LoadLootRewardsValues(std::string_view text);
    void LoadChestList(std::string_view text);

    // The chest at that position of the cycle (wrapping); empty (logged) with an empty cycle.
    std::string GetPvPChestId(int32_t totalChestCount) const;
    // 0 for an id without a value.
    int32_t GetLootValueForReward(std::string_view rewardId) const;
    // Pairs of equal id merged, in order of first appearance.
    static std::vector<RewardStack> GetRewardStacks(const RewardPairs& rewards);
    // Opens each chest at the arena's loot level (saving after each); one stack list per chest.
    std::vector<std::vector<RewardStack>> GiveAndGetAllRewardsFromChests(
        const std::vector<std::string>& chestIds, int32_t currentArena);
    // The stack with that exact id, or null.
    static RewardStack* TryFindRewardInList(std::vector<RewardStack>& list, std::string_view id);

    static bool IsCard(std::string_view id);
    static bool IsHero(std::string_view id);
    static std::string ToUpperAscii(std::string_view text);

    const std::vector<std::string>& ChestList() const { return _chestList; }
    void SetChestList(std::vector<std::string> chests) { _chestList = std::move(chests); }
    int32_t m_pvpChestOpeningHours = 0;

private:
    FakeMobileLobby& _lobby;
    std::map<std::string, std::string, std::less<>> _rewardIdToGUID;
    std::vector<std::string> _pvpChestRewards;
    std::map<std::string, int32_t, std::less<>> _lootRewardValues;
    std::vector<std::string> _chestList;
};

}  // namespace ProjectVantor::MobileLobby
