// A card pack: deals TotalAmount cards from up to four weighted card tables into Stacks stacks, each stack
// one distinct card, with at least FixedRewardAmount cards from the fixed table. A deal that cannot be made
// (no card for the level, too few distinct cards, a fixed reward that cannot be covered) is logged and
// yields nothing.
#pragma once

#include "lobby/resources/loot/InventoryItem.h"

class StackDistributor final : public InventoryItem {
public:
    // Table id to card count, in the order the tables were entered.
    using StackMap = std::vector<std::pair<std::string, int32_t>>;

    int32_t Stacks = 0;
    int32_t TotalAmount = 0;
    float AcceptableDeviation = 0.f;
    std::string FixedRewardTableId;  // empty: no fixed reward
    int32_t FixedRewardAmount = 0;
    std::vector<std::string> CardsTables;   // 1 to 4 registry ids
    std::vector<float> CardsProbabilities;  // one weight per table

    using InventoryItem::GetAllRewardInfosWithOdds;
    using InventoryItem::GetItems;
    using InventoryItem::GetRewardInfos;
    LootPairs GetItems(int32_t level, int depth) const override;
    RewardInfos GetRewardInfos(int32_t level, int depth) const override;
    RewardInfos GetAllRewardInfosWithOdds(int32_t level, int depth) const override;

    // The id with the strictly largest (smallest) count, the first on ties; empty for an empty map.
    static std::string GetMaxStack(const StackMap& stacks);
    static std::string GetMinStack(const StackMap& stacks);

private:
    // Each table's weight at the level: its probability when a roll of it yields something, else 0.
    std::vector<float> TableWeights(int32_t level, int depth) const;
};
