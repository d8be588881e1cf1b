// The daily quests screen's decisions as plain functions: which quests of a slot list get a row (each row
// keeps the slot its quest holds in the player record, whatever was skipped before it), the combined slot a
// claim redeems, progress, timer texts and the buy-more block.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "progression/quests/QuestDescription.h"

namespace DailyQuestRules {

inline constexpr int32_t kSecondsToRefreshSlot = 6 * 3600;  // a claimed slot gets a new quest after this
inline constexpr std::string_view kTutorialEvent = "Tutorial";

struct QuestRow {
    const DailyDescription* definition = nullptr;
    int32_t slot = 0;  // the quest's position in its list of the player record
};

struct RowPlan {
    std::vector<QuestRow> rows;
    bool tutorialList = false;  // a special-event list holding a "Tutorial" quest
};

struct PlanInput {
    bool specialEvents = false;              // apply the running-event test
    std::vector<std::string> runningEvents;  // names of the running special events
    std::vector<DailyDescriptionQuestCategory>
        excluded;  // categories left out (quests of no definition pass)
};

// One row per quest id that has a definition (ids without one are skipped with the screen's error line),
// that passes the exclusion and, for special events, belongs to a running event or to "Tutorial".
RowPlan PlanRows(const std::vector<std::string>& questIds,
                 const std::function<const DailyDescription*(std::string_view)>& definitionOf,
                 const PlanInput& in);

// The slot number the lobby redeems: daily quests first, then extra quests, then special-event quests.
int32_t CombinedSlot(QuestCategory kind, int32_t slot, int32_t dailyCount, int32_t extraCount);

// progress / amount within 0..1; a target of 0 or less counts as reached.
float ProgressFill(int32_t progress, int32_t amount);

// "{h}h:{m}m:{s}s" (every hour left, so a day is never dropped) and "{d}d:{h}h:{m}m:{s}s"; whole
// components without leading zeros; a negative span reads as zero.
std::string HoursMinutesSecondsText(std::chrono::seconds span);
std::string DaysHoursMinutesSecondsText(std::chrono::seconds span);

// Seconds until a claimed daily slot gets a new quest: (completed - now) + six hours; may be negative.
int64_t SlotRefreshSecondsLeft(std::chrono::sys_seconds completed, std::chrono::system_clock::time_point now);

// "min - max" when max is set and differs from min, else "min".
std::string QuantityText(int32_t amountMin, int32_t amountMax);

enum class RewardIconKind { None, Single, Stack };
RewardIconKind RewardIconFor(size_t rewardCount);

struct BuyMoreBlock {
    std::string descriptionKey;
    std::optional<int64_t> cooldownSeconds;  // set while the last purchase is younger than six hours
    bool interactable = false;
};
// The buy-more block from the last purchase time of extra quests and whether the service allows buying.
BuyMoreBlock BuyMoreBlockFor(std::optional<std::chrono::sys_seconds> lastPurchase,
                             std::chrono::system_clock::time_point now, bool canBuy);

}  // namespace DailyQuestRules
