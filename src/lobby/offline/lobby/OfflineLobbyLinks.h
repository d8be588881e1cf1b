// What the offline lobby asks of other subsystems: the loot registry, the quest catalogues, the tutorial
// collections, the PvP-chest notification and the platform wallets. Each subsystem fills its entries from
// its registration function; until it does, an entry answers as if that table were not loaded (no roll, no
// quest, no collection) and the lobby goes on without it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ServiceTypes.h"
#include "playerrecord/SerializableDateTime.h"

namespace rt {
class TextAsset;
}

namespace ProjectVantor::MobileLobby {

using RewardPairs = std::vector<std::pair<std::string, int32_t>>;

// A daily-quest description of a special event, as the offline lobby needs it.
struct SpecialEventDailyQuest {
    std::string m_questId;
    std::string m_specialEvent;
};

// A running special event's window.
struct SpecialEventWindow {
    std::string m_eventName;
    Persistence::SerializableDateTime m_startDate;
    Persistence::SerializableDateTime m_endDate;
};

// A mission's or achievement's objective: its reward id and its number (the loot level of its reward).
struct QuestObjectiveReward {
    std::string m_rewardId;
    int32_t m_idNumber = 0;
};

struct OfflineLobbyLinks {
    // Loot registry: adds the items of the shipped tables (a leveled list is known by its asset's name;
    // no stack distributors: null); rolls a registered item at a level (empty when the id is not
    // registered or the roll fails).
    std::function<void(std::string_view lookUp, const std::vector<const rt::TextAsset*>& leveledLists,
                       const rt::TextAsset* stackDistributors)>
        loadLootTables;
    std::function<std::optional<RewardPairs>(std::string_view itemId, int32_t level)> rollLoot;
    // The item is in the registry (quest rewards are described only for registered items).
    std::function<bool(std::string_view itemId)> lootItemExists;

    // Quest catalogues: table loading by kind ("missions", "specialEventMissions", "dailyQuests",
    // "specialEventQuests", "achievements", "specialEvents").
    std::function<void(std::string_view kind, std::string_view text)> loadQuestTable;
    // Draws count new daily quest ids; empty when the table is not loaded; an entry may be empty.
    std::function<std::optional<std::vector<std::string>>(int32_t count)> drawDailyQuests;
    // The reward id of a daily quest ("DailyQuest_Rewards" for a quest missing from the table).
    std::function<std::string(std::string_view questId)> dailyQuestRewardId;
    // The special event a daily quest (mission) description names; empty optional when there is none.
    std::function<std::optional<std::string>(std::string_view questId)> dailyQuestSpecialEvent;
    std::function<std::optional<std::string>(std::string_view questId)> missionSpecialEvent;
    std::function<std::vector<SpecialEventDailyQuest>()> specialEventDailyQuests;
    std::function<std::vector<SpecialEventWindow>()> runningSpecialEvents;
    std::function<std::optional<QuestObjectiveReward>(std::string_view questId)> missionObjective;
    std::function<std::optional<QuestObjectiveReward>(std::string_view questId)> achievementObjective;

    // Tutorial collections: how many there are, and the level id of the last level before the main menu of
    // the 1-based collection (empty when it has none).
    std::function<int32_t()> tutorialCollectionCount;
    std::function<std::optional<int32_t>(int32_t collectionId)> lastLevelBeforeMainMenu;
    // A tutorial asset's id and version (m_tutorialId, m_tutorialVersion).
    std::function<std::pair<int32_t, int32_t>(const Tutorial* tutorial)> tutorialIdAndVersion;

    // The PvP-chest notification, delay in milliseconds (negative once passed).
    std::function<void(int64_t delayMs)> pvpChestIsReadyToClaim;
    // Asks the platform wallet of that currency type to refresh its balance.
    std::function<void(int32_t currencyType)> refreshWallet;

    static OfflineLobbyLinks& Current();
};

}  // namespace ProjectVantor::MobileLobby
