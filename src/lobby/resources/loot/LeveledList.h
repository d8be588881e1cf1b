// Leveled lists: an all-items list rolls every entry on its own chance; a single-pick list picks one entry by
// weight. CardLeveledList is the ownership-aware single pick of cards and heroes, whose entries weigh
// ProbabilityNotOwned while the player lacks their card.
#pragma once

#include "lobby/resources/loot/InventoryItem.h"

namespace leveled_list_detail {

bool Applies(const LeveledItem& entry, int32_t level, bool onlyMatchingLevel);
int32_t RollAmount(const LeveledItem& entry);
// Picks one of the weighted candidates (entry index, weight) and rolls it; nothing when none is picked.
LootPairs RollPick(const std::vector<LeveledItem>& entries,
                   const std::vector<std::pair<size_t, float>>& candidates, int32_t level, int depth);
// The description of an all-items list: nested lines scaled by the entry's amounts, or one line per entry.
std::vector<RewardInfo> DescribeAllItems(const std::vector<LeveledItem>& entries, bool onlyMatchingLevel,
                                         int32_t level, int depth, bool withOdds);
// The odds of a single pick, ownership not considered; not sorted.
std::vector<RewardInfo> DescribeSinglePick(const std::vector<LeveledItem>& entries, bool onlyMatchingLevel,
                                           int32_t level, int depth);

}  // namespace leveled_list_detail

class LeveledList : public InventoryItem {
public:
    bool OnlyMatchingLevel = false;
    bool CalculateForAllItems = false;
    std::vector<LeveledItem> LeveledItems;

    using InventoryItem::GetAllRewardInfosWithOdds;
    using InventoryItem::GetItems;
    using InventoryItem::GetRewardInfos;
    LootPairs GetItems(int32_t level, int depth) const override;
    RewardInfos GetRewardInfos(int32_t level, int depth) const override;
    RewardInfos GetAllRewardInfosWithOdds(int32_t level, int depth) const override;

    LootPairs GetForAllItems(int32_t level, int depth = 0) const;
    LootPairs GetSingleItem(int32_t level, int depth = 0) const;
};

class CardLeveledList : public InventoryItem {
public:
    bool OnlyMatchingLevel = false;
    bool CalculateForAllItems = false;  // describes, never rolls, all items
    std::vector<LeveledItem> LeveledItems;

    using InventoryItem::GetAllRewardInfosWithOdds;
    using InventoryItem::GetItems;
    using InventoryItem::GetRewardInfos;
    LootPairs GetItems(int32_t level, int depth) const override;
    RewardInfos GetRewardInfos(int32_t level, int depth) const override;
    RewardInfos GetAllRewardInfosWithOdds(int32_t level, int depth) const override;
};
