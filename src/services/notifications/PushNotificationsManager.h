// PushNotificationsManager: schedules and cancels the device's local notifications from the notification
// table (one row per notification; row index = notification id), honouring the player's category mask
// ("NOTIFICATION_SETTINGS"), and remembers per row when it was scheduled and with which delay so a category
// switched back on can be scheduled for the time left. A row index outside the table is logged and refused;
// a remembered notification already due is scheduled at once. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/UpperLayer.h"

namespace Kyr::Mobile::Services {

enum class NotificationCategory : int32_t {
    None = 0,
    FreeRewards = 1,
    PvPRewards = 2,
    ParticipationChest = 4,
    ClubActivities = 8,
    ClubTrading = 16,
    DailyQuests = 32,
    Campaign = 64,
    Sales = 128,
    Events = 256,
    ServerStatus = 512,
    Emergency = 1024,
    All = 2047,
};

enum class NotificationType : int32_t {
    FreeRewards = 0,
    PvPRewards = 1,
    ParticipationChest = 2,
    DailyQuests = 3,
    FogTimerFinished = 4,
    FogTimerReminder = 5,
    MaxLootCapReach = 6,
    Retention14Days = 7,
    Retention29Days = 8,
    PvPTimer3Days = 9,
};

struct NotificationDetails {
    int32_t NotificationId = 0;
    std::string TitleKey, LocalizationKey;
    int32_t NumberRepetition = 0;
    std::string BigIconFileName, SmallIconFileName, SoundFileName;
    int32_t Category = 0;
};

struct NotificationToggleData {
    NotificationCategory m_category = NotificationCategory::None;
    std::string m_localizationKey;
};

// The amount a daily quest asks for by its id, empty for an id the quest catalogue lacks. Registered by the
// quests; with none, no quest counts as left to play.
struct DailyQuestAmounts : CobbalEngine::Core::UpperLayer<DailyQuestAmounts> {
    virtual std::optional<int32_t> AmountOf(const std::string& questId) { return std::nullopt; }
};

class PushNotificationsManager {
public:
    static constexpr const char* NOTIFICATIONS_SETTINGS_KEY = "NOTIFICATION_SETTINGS";
    static constexpr size_t NUMBER_NOTIFICATIONS = 15;
    static constexpr const char* TableResource = "Notifications/NotificationsTable";
    static const std::vector<NotificationToggleData> NotificationCategories;

    static PushNotificationsManager& Instance();
    PushNotificationsManager();

    int32_t NotificationCategorySettings() const;
    const std::vector<NotificationDetails>& NotificationList() const { return _rows; }

    void LaunchStartNotifications();
    void FreeChestIsReadyToClaim(int64_t delayMs);
    void PVPChestIsReadyToClaim(int64_t delayMs);
    void ParticipationChestIsReadyToClaim(int64_t delayMs);
    void DailyQuestsAreRefilled(int64_t delayMs = 43'200'000);
    void PlayerHasntLaunchedGameFor14Days(int64_t delayMs = 1'209'600'000);
    void PlayerHasntLaunchedGameFor29Days(int64_t delayMs = 2'505'600'000);
    void PlayerHasntLaunchedPVPChestTimerFor3Days(int64_t delayMs = 259'200'000);
    void CancelFreeChestIsReadyToClaim() { CancelNotification(0); }
    void CancelPVPChestIsReadyToClaim() { CancelNotification(1); }
    void CancelParticipationChestIsReadyToClaim() { CancelNotification(2); }
    void CancelDailyQuestsAreRefilled() { CancelNotification(3); }
    void CancelPlayerHasntLaunchedGameFor14Days() { CancelNotification(7); }
    void CancelPlayerHasntLaunchedGameFor29Days() { CancelNotification(8); }
    void CancelPlayerHasntLaunchedPVPChestTimerFor3Days() { CancelNotification(9); }

    void RestartNotification(int32_t row, int64_t delayMs);
    void CancelNotification(int32_t row);
    void SaveTimeNotificationTrigger(int32_t row, int64_t delayMs);
    void CancelTimeNotificationTrigger(int32_t row);
    void InitializeTimeNotificationArray();
    void CancelNotificationsIfApplicationIsOpen();
    void SetNotificationCategoryStatus(NotificationCategory category, bool active);
    // Parses the table text; rows with unreadable numbers are logged and left out. Replaces the list.
    static std::vector<NotificationDetails> LoadTSVIntoDataAsset(std::string_view text);
    void OpenTSV();
    // The whole file at path: true and its text, logging "Open TSV succeeded"; on any failure false and an
    // empty text, logging "Open TSV failed".
    static bool TryToReadAllText(const std::string& path, std::string& text);

    // The recorded due time of a row, if any.
    std::optional<std::chrono::system_clock::time_point> DueTime(int32_t row) const;

private:
    void Schedule(int32_t row, int64_t delayMs);
    const NotificationDetails* Row(int32_t row) const;

    std::vector<NotificationDetails> _rows;
    std::vector<std::chrono::system_clock::time_point> timeNotificationTrigger;
    std::vector<int64_t> delayNotificationTrigger;
};

}  // namespace Kyr::Mobile::Services
