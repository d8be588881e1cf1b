/*
 * Deals a card pack in stages over one id-to-count map: roll each card onto a weighted table, top
 * up the fixed table, drop empty stacks, merge or split to the wanted number of stacks, then draw
 * a card for each. The stages must run in this order, since each relies on the counts the one
 * before left. An error at any stage gives up the whole deal, not just one stack. The reward info
 * methods deal nothing; they describe the odds from the same weights.
 */
#include "lobby/resources/loot/StackDistributor.h"

#include <algorithm>

#include "engine/debugging/Debug.h"

using CobbalEngine::Debug;

namespace {

// A linear search, as the map is a vector that keeps the order of entry, which settles ties. The
// iterator is good only until the next emplace or erase.
StackDistributor::StackMap::iterator FindStack(StackDistributor::StackMap& map, const std::string& id) {
    return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == id; });
}

// An absent table counts as 0, the same as one that was dealt no card.
int32_t CountOf(StackDistributor::StackMap& map, const std::string& id) {
    auto it = FindStack(map, id);
    return it == map.end() ? 0 : it->second;
}

// Removes the table and gives its count.
int32_t Take(StackDistributor::StackMap& map, const std::string& id) {
    auto it = FindStack(map, id);
    if (it == map.end()) return 0;
    int32_t count = it->second;
    map.erase(it);
    return count;
}

}  // namespace

// Returns a copy of the id, so it stays usable after Take erases the entry.
std::string StackDistributor::GetMaxStack(const StackMap& stacks) {
    const std::pair<std::string, int32_t>* best = nullptr;
    for (const auto& entry : stacks)
        if (!best || entry.second > best->second) best = &entry;
    return best ? best->first : std::string();
}

std::string StackDistributor::GetMinStack(const StackMap& stacks) {
    const std::pair<std::string, int32_t>* best = nullptr;
    for (const auto& entry : stacks)
        if (!best || entry.second < best->second) best = &entry;
    return best ? best->first : std::string();
}

// The result runs parallel to CardsTables. GetItems works out the same weights itself while it
// fills its map, so a change to the rule belongs in both.
std::vector<float> StackDistributor::TableWeights(int32_t level, int depth) const {
    std::vector<float> weights(CardsTables.size(), 0.f);
    for (size_t i = 0; i < CardsTables.size(); ++i) {
        const InventoryItem* table = NestedItem(CardsTables[i], depth + 1);
        if (table && !table->GetItems(level, depth + 1).empty())
            weights[i] = i < CardsProbabilities.size() ? CardsProbabilities[i] : 0.f;
    }
    return weights;
}

LootPairs StackDistributor::GetItems(int32_t level, int depth) const {
    LootRandom& random = LootRandom::Current();

    // Weights: only tables with a card at this level take part.
    StackMap map;
    std::vector<float> weights(CardsTables.size(), 0.f);
    float total = 0.f;
    for (size_t i = 0; i < CardsTables.size(); ++i) {
        const InventoryItem* table = NestedItem(CardsTables[i], depth + 1);
        // The probe is a real roll whose result is thrown away; only whether it yields something
        // counts.
        if (!table || table->GetItems(level, depth + 1).empty()) continue;
        weights[i] = i < CardsProbabilities.size() ? CardsProbabilities[i] : 0.f;
        // A table listed twice shares one entry, while both its weights count. A table of weight 0
        // still gets an entry, so it can serve as the fixed table.
        if (FindStack(map, CardsTables[i]) == map.end()) map.emplace_back(CardsTables[i], 0);
        total += weights[i];
    }
    const bool hasFixed = !FixedRewardTableId.empty();
    // Fails when the fixed table is not among CardsTables or yields nothing at this level; past
    // this point its entry is certain to exist.
    if (hasFixed && FindStack(map, FixedRewardTableId) == map.end()) {
        Debug::LogError(
            "The cards loot table for the Fixed Reward does not contain any card for the current level.");
        return {};
    }

    // Deal.
    for (int32_t dealt = 0; dealt < TotalAmount; ++dealt) {
        float r = random.Range(0.f, total);
        float sum = 0.f;
        for (size_t i = 0; i < CardsTables.size(); ++i) {
            // Needed for r == 0: a leading table of weight 0 would pass the test below, and it may
            // have no entry in the map.
            if (weights[i] == 0.f) continue;
            sum += weights[i];
            // With weights 0.7, 0.2 and 0.1 and r = 0.75, the sum 0.7 falls short and 0.9 does
            // not, so the second table gets the card.
            if (sum < r) continue;
            FindStack(map, CardsTables[i])->second += 1;
            break;
        }
    }

    // Fixed reward: taken from the largest other stack.
    if (hasFixed && CountOf(map, FixedRewardTableId) < FixedRewardAmount) {
        // With counts 6, 1 and 3, the second being fixed with an amount of 4, need is 3 and the
        // counts become 3, 4 and 3; the total stays 10.
        int32_t need = FixedRewardAmount - CountOf(map, FixedRewardTableId);
        std::string largest = GetMaxStack(map);
        if (largest == FixedRewardTableId) {
            Debug::LogError(
                "Not enough cards in the Fixed Rewards stack, yet it is the largtest stack in the pile.");
            return {};
        }
        // Keeps the donor from going below zero. It may land on exactly zero and is then dropped
        // below.
        if (CountOf(map, largest) < need) {
            Debug::LogError(
                "The largest stack of cards doesn't contain enough cards to cover the difference between the "
                "fixed "
                "reward and what has been rolled. Are you sure your total amount of cards is higher than the "
                "fixed "
                "amount by a large enough margin?");
            return {};
        }
        FindStack(map, largest)->second -= need;
        FindStack(map, FixedRewardTableId)->second = FixedRewardAmount;
    }

    // Walks the ids rather than the map, because erasing from the map would invalidate an iterator
    // over it.
    for (const std::string& id : CardsTables) {
        auto it = FindStack(map, id);
        if (it != map.end() && it->second == 0) map.erase(it);
    }

    // Stacks: fewer wanted than tables merges the smallest into the largest; more splits the largest.
    StackMap stacks;
    // Counts 6, 3 and 1 with Stacks = 2 and no fixed table: 6 is taken first, then 1, and the
    // remaining 3 joins the first stack, giving 9 and 1.
    if (Stacks < static_cast<int32_t>(map.size())) {
        std::string largest = GetMaxStack(map);
        stacks.emplace_back(largest, Take(map, largest));
        if (hasFixed && FixedRewardTableId != largest && FindStack(map, FixedRewardTableId) != map.end())
            stacks.emplace_back(FixedRewardTableId, Take(map, FixedRewardTableId));
        while (static_cast<int32_t>(stacks.size()) < Stacks && !map.empty()) {
            std::string smallest = GetMinStack(map);
            stacks.emplace_back(smallest, Take(map, smallest));
        }
        for (const auto& rest : map) stacks.front().second += rest.second;
        map.clear();
    } else {
        // Splits still to be made. Three tables and Stacks = 5 give extra = 2: the two largest are
        // halved and the last stays whole. Two tables and Stacks = 4 cut the largest in three
        // instead.
        int32_t extra = Stacks - static_cast<int32_t>(map.size());
        for (size_t round = map.size(); round > 0; --round) {
            std::string largest = GetMaxStack(map);
            int32_t n = CountOf(map, largest);
            if (extra < 1) {
                stacks.emplace_back(largest, n);
            } else if (extra == 1 || extra < static_cast<int32_t>(map.size())) {
                float d = random.Range(0.f, AcceptableDeviation);
                // The first share is 0.5 to 0.5 + AcceptableDeviation, rounded down; the second is
                // the remainder, so no card is lost. n = 11 and d = 0.1 give 6 and 5.
                auto a = static_cast<int32_t>(static_cast<float>(n) * (d + 0.5f));
                stacks.emplace_back(largest, a);
                stacks.emplace_back(largest, n - a);
                extra -= 1;
            } else {
                float d1 = random.Range(0.f, AcceptableDeviation * 0.5f);
                float d2 = random.Range(0.f, AcceptableDeviation * 0.5f);
                // Two shares start at 0.3 and the third takes the rest: n = 20, d1 = 0.02 and d2 =
                // 0.04 give 6, 6 and 8.
                auto a = static_cast<int32_t>(static_cast<float>(n) * (d1 + 0.3f));
                auto b = static_cast<int32_t>(static_cast<float>(n) * (d2 + 0.3f));
                stacks.emplace_back(largest, a);
                stacks.emplace_back(largest, b);
                stacks.emplace_back(largest, n - a - b);
                extra -= 2;
            }
            // Lets the next round find the next largest stack.
            Take(map, largest);
        }
    }

    // One distinct card per stack.
    LootPairs assigned;
    for (const auto& [tableId, count] : stacks) {
        const InventoryItem* table = NestedItem(tableId, depth + 1);
        if (!table) return {};
        // Stacks split from one table draw from it again, so a repeated card is drawn anew, up to
        // 100 times.
        for (int draw = 1;; ++draw) {
            LootPairs card = table->GetItems(level, depth + 1);
            if (card.size() != 1) {
                Debug::LogError(
                    "Amount of cards rolled is not 1. The list either did not find any card for that level, "
                    "or it is "
                    "set to roll multiple items.");
                return {};
            }
            bool taken = std::any_of(assigned.begin(), assigned.end(),
                                     [&](const LootPair& pair) { return pair.first == card.front().first; });
            if (!taken) {
                // Only the card's id is used; the amount comes from the stack.
                assigned.emplace_back(card.front().first, count);
                break;
            }
            if (draw == 100) {
                Debug::LogError(
                    "Rolled 100 times on the table " + tableId +
                    " and still getting an item that has already been assigned. Bailing out to prevent "
                    "an infinite loop.");
                return {};
            }
        }
    }
    return assigned;
}

RewardInfos StackDistributor::GetRewardInfos(int32_t level, int depth) const {
    auto iconOf = [&](const std::string& id) {
        const InventoryItem* item = NestedItem(id, depth + 1);
        return item ? item->ItemIcon : std::string();
    };
    std::vector<RewardInfo> lines;
    if (!FixedRewardTableId.empty())
        lines.emplace_back(iconOf(FixedRewardTableId), FixedRewardAmount, 0, 1.f);
    std::vector<float> weights = TableWeights(level, depth);
    float sum = 0.f;
    for (float w : weights) sum += w;
    // Shares are normalised over the tables that yield something: weights 0.5 and 0.3 show as
    // 0.625 and 0.375.
    for (size_t i = 0; i < CardsTables.size(); ++i)
        lines.emplace_back(iconOf(CardsTables[i]), 0, TotalAmount, sum > 0.f ? weights[i] / sum : 0.f);
    std::sort(lines.begin(), lines.end(), RewardInfo::RewardSorter{});
    return lines;
}

RewardInfos StackDistributor::GetAllRewardInfosWithOdds(int32_t level, int depth) const {
    RewardInfos lines = GetRewardInfos(level, depth);
    // Added after the sort, so it stays last.
    lines->emplace_back("Stacks", Stacks, TotalAmount, 1.f);
    return lines;
}
