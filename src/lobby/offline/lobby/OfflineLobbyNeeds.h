// What the offline lobby asks of the subsystems around it: the loot registry, the quest catalogues, the
// tutorial collections, the PvP-chest notification and the platform wallets. Each is a small interface the
// owning subsystem registers from its registration function; while one is not registered its bodies answer
// as if that table were not loaded (no roll, no quest, no collection) and the lobby goes on without it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ServiceTypes.h"
#include "engine/core/UpperLayer.h"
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

// The loot registry.
struct OfflineLoot : CobbalEngine::Core::UpperLayer<OfflineLoot> {
    // Adds the items of the shipped tables (a leveled list is known by its asset's name; no stack
    // distributors: null).
    virtual void LoadTables(std::string_view lookUp, const std::vector<const rt::TextAsset*>& leveledLists,
                            const rt::TextAsset* stackDistributors) {}
    // A registered item rolled at a level; empty when the id is not registered or the roll fails.
    virtual std::optional<RewardPairs> Roll(std::string_view itemId, int32_t level) { return std::nullopt; }
    // The item is in the registry (quest rewards are described only for registered items).
    virtual bool Exists(std::string_view itemId) { return false; }
};

// The quest catalogues.
struct OfflineQuestCatalogues : CobbalEngine::Core::UpperLayer<OfflineQuestCatalogues> {
    // Table loading by kind ("missions", "specialEventMissions", "dailyQuests", "specialEventQuests",
    // "achievements", "specialEvents").
    virtual void LoadTable(std::string_view kind, std::string_view text) {}
    // Draws count new daily quest ids; empty when the table is not loaded; an entry may be empty.
    virtual std::optional<std::vector<std::string>> DrawDailyQuests(int32_t count) { return std::nullopt; }
    // The reward id of a daily quest; empty without a catalogue.
    virtual std::optional<std::string> DailyQuestRewardId(std::string_view questId) { return std::nullopt; }
    // The special event a daily quest (mission) description names; empty when there is no description.
    virtual std::optional<std::string> DailyQuestSpecialEvent(std::string_view questId) { return std::nullopt; }
    virtual std::optional<std::string> MissionSpecialEvent(std::string_view questId) { return std::nullopt; }
    virtual std::vector<SpecialEventDailyQuest> SpecialEventDailyQuests() { return {}; }
    virtual std::vector<SpecialEventWindow> RunningSpecialEvents() { return {}; }
    virtual std::optional<QuestObjectiveReward> MissionObjective(std::string_view questId) { return std::nullopt; }
    virtual std::optional<QuestObjectiveReward> AchievementObjective(std::string_view questId) {
        return std::nullopt;
    }
};

// The tutorial collections.
struct OfflineTutorialCollections : CobbalEngine::Core::UpperLayer<OfflineTutorialCollections> {
    // How many there are; empty when unknown.
    virtual std::optional<int32_t> Count() { return std::nullopt; }
    // The level id of the last level before the main menu of the 1-based collection (empty when it has
    // none).
    virtual std::optional<int32_t> LastLevelBeforeMainMenu(int32_t collectionId) { return std::nullopt; }
    // A tutorial asset's id and version (m_tutorialId, m_tutorialVersion); empty while unknown.
    virtual std::optional<std::pair<int32_t, int32_t>> IdAndVersion(const Tutorial* tutorial) {
        return std::nullopt;
    }
};

// What the lobby tells the platform: the PvP-chest notification and the wallets' balances.
struct OfflineLobbyNotices : CobbalEngine::Core::UpperLayer<OfflineLobbyNotices> {
    // The PvP-chest notification, delay in milliseconds (negative once passed).
    virtual void PvpChestIsReadyToClaim(int64_t delayMs) {}
    // Asks the platform wallet of that currency type to refresh its balance.
    virtual void RefreshWallet(int32_t currencyType) {}
};

}  // namespace ProjectVantor::MobileLobby
