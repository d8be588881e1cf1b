// The loot items of the registry and the records they roll and describe. Every loot item is registered under
// a string id; items refer to one another by id only, so a roll or a description looks each nested id up in
// the registry at the time it runs. Rolls give new (reward id, amount) lists; descriptions give new
// RewardInfo lines or "none" (an empty optional), never objects held by the registry.
//
// Nesting comes from the tables, which come from the lobby or the content: a chain deeper than
// cMaxNestingDepth (a table that names itself, directly or not) is logged and yields nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Object.h"

// One line of a reward description: an icon, an amount range and a probability.
struct RewardInfo {
    static constexpr std::string_view FullName = "RewardInfo";

    std::string ItemIcon;
    int32_t AmountMin = 0;
    int32_t AmountMax = 0;
    float Probability = 0.f;

    RewardInfo() = default;
    RewardInfo(std::string icon, int32_t amountMin, int32_t amountMax, float probability)
        : ItemIcon(std::move(icon)), AmountMin(amountMin), AmountMax(amountMax), Probability(probability) {}
    bool operator==(const RewardInfo&) const = default;

    // Orders lines by the rank of their icon (hard currency first, then the rarities from the top, soft
    // currency, the rest).
    struct RewardSorter {
        static int Rank(std::string_view icon);
        // -1, 0 or 1 from the two ranks.
        static int Compare(const RewardInfo& x, const RewardInfo& y);
        bool operator()(const RewardInfo& x, const RewardInfo& y) const {
            return Rank(x.ItemIcon) < Rank(y.ItemIcon);
        }
    };

    RT_FIELDS(ItemIcon, AmountMin, AmountMax, Probability)
};

// One entry of a leveled list.
struct LeveledItem {
    static constexpr std::string_view FullName = "LeveledItem";

    int32_t Level = 0;  // 0 or below: every level
    int32_t AmountMin = 0;
    int32_t AmountMax = 0;  // 0: always AmountMin
    bool IndividualRollsForAmount = false;
    std::string ItemId;
    float Probability = 0.f;  // a weight in single-pick lists, a chance in all-items lists
    bool RequiresOwnership = false;
    float ProbabilityNotOwned = 0.f;

    bool operator==(const LeveledItem&) const = default;
    RT_FIELDS(Level, AmountMin, AmountMax, IndividualRollsForAmount, ItemId, Probability, RequiresOwnership,
              ProbabilityNotOwned)
};

using LootPair = std::pair<std::string, int32_t>;
using LootPairs = std::vector<LootPair>;
using RewardInfos = std::optional<std::vector<RewardInfo>>;

// The two draws every roll makes. Rolls use the engine's generator unless a test installs another source.
class LootRandom {
public:
    virtual ~LootRandom() = default;
    // Uniform in [min, max], both ends possible.
    virtual float Range(float min, float max) = 0;
    // Uniform from min to max, both inclusive.
    virtual int32_t RangeInclusive(int32_t min, int32_t max) = 0;

    static LootRandom& Current();
    // Installs a source for the rolls that follow; null restores the engine's generator. The caller keeps
    // the source alive while it is installed.
    static void Install(LootRandom* source);
};

// Whether the player owns the card or hero that a loot entry names (a localization key). The offline lobby
// installs the answer; without one nothing is owned.
struct LootOwnership {
    static bool Owns(std::string_view itemId);
    static void Install(std::function<bool(std::string_view itemId)> owns);
};

class InventoryItem {
public:
    static constexpr int cMaxNestingDepth = 16;

    virtual ~InventoryItem() = default;

    std::string ItemIcon;

    // The rolled (reward id, amount) pairs, in the order their ids first appeared.
    LootPairs GetItems(int32_t level) const { return GetItems(level, 0); }
    RewardInfos GetRewardInfos(int32_t level) const { return GetRewardInfos(level, 0); }
    RewardInfos GetAllRewardInfosWithOdds(int32_t level) const { return GetAllRewardInfosWithOdds(level, 0); }

    // The same, `depth` items deep in a nested roll or description.
    virtual LootPairs GetItems(int32_t level, int depth) const = 0;
    virtual RewardInfos GetRewardInfos(int32_t level, int depth) const = 0;
    virtual RewardInfos GetAllRewardInfosWithOdds(int32_t level, int depth) const {
        return GetRewardInfos(level, depth);
    }

    // The registry item a nested entry names; null (with the error logged) when it is not registered or when
    // the nesting is too deep.
    static const InventoryItem* NestedItem(const std::string& itemId, int depth);
};

// A leaf reward: rolling it yields its id once.
class SingleItem final : public InventoryItem {
public:
    std::string ItemId;

    using InventoryItem::GetAllRewardInfosWithOdds;
    using InventoryItem::GetItems;
    using InventoryItem::GetRewardInfos;
    LootPairs GetItems(int32_t, int) const override { return {{ItemId, 1}}; }
    RewardInfos GetRewardInfos(int32_t, int) const override { return std::nullopt; }
};

// Gathers rolled amounts by id, keeping the order in which ids first appear.
class LootAccumulator {
public:
    void Add(const std::string& id, int32_t amount);
    void AddAll(const LootPairs& pairs, int32_t multiplier);
    LootPairs Take() { return std::move(pairs_); }

private:
    LootPairs pairs_;
};
