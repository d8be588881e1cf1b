/*
 * Rolls leveled lists into rewards and describes them without rolling. Both paths filter entries
 * by level, look up each remaining entry's item by id and ask that item in turn with depth + 1, so
 * lists can nest. What comes back is combined with the entry's amount. The two list classes share
 * the helpers below and differ in how they choose and weigh candidates.
 */
#include "lobby/resources/loot/LeveledList.h"

#include <algorithm>

#include "lobby/resources/loot/InventoryItemLookUpTable.h"

namespace leveled_list_detail {

// A Level of 0 or less fits any player level. An entry of Level 5 is open at level 7 in a normal
// list, but only at exactly 5 when onlyMatchingLevel is set.
bool Applies(const LeveledItem& entry, int32_t level, bool onlyMatchingLevel) {
    if (entry.Level <= 0) return true;
    return onlyMatchingLevel ? level == entry.Level : level >= entry.Level;
}

int32_t RollAmount(const LeveledItem& entry) {
    // An AmountMax of 0 stands for "no range": minimum 3 with maximum 0 gives 3. A fixed amount
    // also uses up no random number, which matters where a sequence of rolls must be reproducible.
    if (entry.AmountMin == entry.AmountMax || entry.AmountMax == 0) return entry.AmountMin;
    return LootRandom::Current().RangeInclusive(entry.AmountMin, entry.AmountMax);
}

LootPairs RollPick(const std::vector<LeveledItem>& entries,
                   const std::vector<std::pair<size_t, float>>& candidates, int32_t level, int depth) {
    if (candidates.empty()) return {};
    float total = 0.f;
    for (const auto& candidate : candidates) total += candidate.second;
    // Weights need not add up to 1. With weights 1 and 3 the total is 4; an r of 2.5 passes the
    // first entry (sum 1) and stops at the second (sum 4).
    float r = LootRandom::Current().Range(0.f, total);
    float sum = 0.f;
    for (const auto& [index, weight] : candidates) {
        // Adds in the same order as the total above, so the final sum reaches the total and an r
        // within the range finds an entry.
        sum += weight;
        if (sum < r) continue;
        const LeveledItem& entry = entries[index];
        int32_t n = RollAmount(entry);
        const InventoryItem* item = InventoryItem::NestedItem(entry.ItemId, depth + 1);
        if (!item) return {};
        LootAccumulator out;
        // The nested item is rolled once and n applies to that result. An amount of 3 on a nested
        // list gives three times one outcome, not three separate outcomes.
        out.AddAll(item->GetItems(level, depth + 1), n);
        return out.Take();
    }
    return {};
}

// The upper bound that matches RollAmount: with no range set the minimum is the maximum as well.
// Multiplying by a raw 0 would wipe out the nested line's maximum.
static int32_t ScaledMax(const LeveledItem& entry) {
    return entry.AmountMax != 0 ? entry.AmountMax : entry.AmountMin;
}

std::vector<RewardInfo> DescribeAllItems(const std::vector<LeveledItem>& entries, bool onlyMatchingLevel,
                                         int32_t level, int depth, bool withOdds) {
    std::vector<RewardInfo> lines;
    for (const LeveledItem& entry : entries) {
        if (!Applies(entry, level, onlyMatchingLevel)) continue;
        const InventoryItem* item = InventoryItem::NestedItem(entry.ItemId, depth + 1);
        if (!item) continue;
        RewardInfos nested = withOdds ? item->GetAllRewardInfosWithOdds(level, depth + 1)
                                      : item->GetRewardInfos(level, depth + 1);
        // No value means that the nested item has no lines of its own, so it gets a single line
        // with its icon. An empty vector is different: it adds no line.
        if (!nested) {
            lines.emplace_back(item->ItemIcon, entry.AmountMin, entry.AmountMax, entry.Probability);
            continue;
        }
        for (RewardInfo& line : *nested) {
            // A nested line of 2 to 4 under an entry with amount 3 and no maximum becomes 6 to 12.
            line.AmountMin *= entry.AmountMin;
            line.AmountMax *= ScaledMax(entry);
            lines.push_back(std::move(line));
        }
    }
    // Puts lines from nested lists in order among the direct ones. std::sort is not stable, so
    // lines that compare equal may come out in either order.
    std::sort(lines.begin(), lines.end(), RewardInfo::RewardSorter{});
    return lines;
}

std::vector<RewardInfo> DescribeSinglePick(const std::vector<LeveledItem>& entries, bool onlyMatchingLevel,
                                           int32_t level, int depth) {
    // The total also counts entries whose item is missing and gets no line, as RollPick can land
    // on them too. The listed odds can therefore add up to less than 1.
    float total = 0.f;
    for (const LeveledItem& entry : entries)
        if (Applies(entry, level, onlyMatchingLevel)) total += entry.Probability;
    std::vector<RewardInfo> lines;
    for (const LeveledItem& entry : entries) {
        if (!Applies(entry, level, onlyMatchingLevel)) continue;
        const InventoryItem* item = InventoryItem::NestedItem(entry.ItemId, depth + 1);
        if (!item) continue;
        RewardInfos nested = item->GetAllRewardInfosWithOdds(level, depth + 1);
        if (!nested) {
            // All weights 0: no entry has odds (rather than a division by zero).
            float odds = total > 0.f ? entry.Probability / total : 0.f;
            lines.emplace_back(item->ItemIcon, entry.AmountMin, entry.AmountMax, odds);
            continue;
        }
        for (RewardInfo& line : *nested) {
            line.AmountMin *= entry.AmountMin;
            line.AmountMax *= ScaledMax(entry);
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace leveled_list_detail

using namespace leveled_list_detail;

LootPairs LeveledList::GetItems(int32_t level, int depth) const {
    return CalculateForAllItems ? GetForAllItems(level, depth) : GetSingleItem(level, depth);
}

LootPairs LeveledList::GetForAllItems(int32_t level, int depth) const {
    LootAccumulator out;
    for (const LeveledItem& entry : LeveledItems) {
        if (!Applies(entry, level, OnlyMatchingLevel)) continue;
        int32_t n = RollAmount(entry);
        const InventoryItem* item = NestedItem(entry.ItemId, depth + 1);
        if (!item) return {};
        // Individual rolls test the chance n times and roll the nested item afresh on each
        // success: amount 3 at chance 0.5 gives anything from 0 to 3 outcomes. Otherwise one test
        // decides over the whole amount.
        if (entry.IndividualRollsForAmount) {
            for (int32_t i = 0; i < n; ++i)
                if (LootRandom::Current().Range(0.f, 1.f) < entry.Probability)
                    out.AddAll(item->GetItems(level, depth + 1), 1);
        } else if (LootRandom::Current().Range(0.f, 1.f) < entry.Probability) {
            out.AddAll(item->GetItems(level, depth + 1), n);
        }
    }
    return out.Take();
}

LootPairs LeveledList::GetSingleItem(int32_t level, int depth) const {
    std::vector<std::pair<size_t, float>> candidates;
    for (size_t i = 0; i < LeveledItems.size(); ++i) {
        const LeveledItem& entry = LeveledItems[i];
        if (!Applies(entry, level, OnlyMatchingLevel)) continue;
        // An entry left out here takes its weight out of the total, so the remaining entries
        // become more likely in proportion.
        if (entry.RequiresOwnership && !LootOwnership::Owns(entry.ItemId)) continue;
        candidates.emplace_back(i, entry.Probability);
    }
    return RollPick(LeveledItems, candidates, level, depth);
}

RewardInfos LeveledList::GetRewardInfos(int32_t level, int depth) const {
    // Having no value tells a parent list to show this one as a single line. The variant with odds
    // lists the possible picks instead.
    if (!CalculateForAllItems) return std::nullopt;
    return DescribeAllItems(LeveledItems, OnlyMatchingLevel, level, depth, false);
}

RewardInfos LeveledList::GetAllRewardInfosWithOdds(int32_t level, int depth) const {
    if (CalculateForAllItems) return DescribeAllItems(LeveledItems, OnlyMatchingLevel, level, depth, true);
    return DescribeSinglePick(LeveledItems, OnlyMatchingLevel, level, depth);
}

// Picks a single entry whatever CalculateForAllItems says. A card with Probability 1 and
// ProbabilityNotOwned 5 weighs 1 when owned and 5 when not; with ProbabilityNotOwned 0 it cannot
// be drawn until owned.
LootPairs CardLeveledList::GetItems(int32_t level, int depth) const {
    std::vector<std::pair<size_t, float>> candidates;
    for (size_t i = 0; i < LeveledItems.size(); ++i) {
        const LeveledItem& entry = LeveledItems[i];
        if (!Applies(entry, level, OnlyMatchingLevel)) continue;
        if (LootOwnership::Owns(entry.ItemId))
            candidates.emplace_back(i, entry.Probability);
        else if (entry.ProbabilityNotOwned > 0.f)
            candidates.emplace_back(i, entry.ProbabilityNotOwned);
    }
    return RollPick(LeveledItems, candidates, level, depth);
}

RewardInfos CardLeveledList::GetRewardInfos(int32_t level, int depth) const {
    if (!CalculateForAllItems) return std::nullopt;
    return DescribeAllItems(LeveledItems, OnlyMatchingLevel, level, depth, false);
}

// Describes a single pick even when CalculateForAllItems is set, in line with how GetItems rolls.
RewardInfos CardLeveledList::GetAllRewardInfosWithOdds(int32_t level, int depth) const {
    return DescribeSinglePick(LeveledItems, OnlyMatchingLevel, level, depth);
}
