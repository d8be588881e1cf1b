/*
 * Reads a tab-separated notification table and schedules or cancels local notifications from its
 * rows. Each event method passes a fixed row index to Schedule, which tests the player's category
 * mask, hands the notice to the device and records its start time and delay. Those records live in
 * two parallel arrays indexed by row and yield the due time used later, when a category is
 * switched or the game is open. The category mask itself lives in the key-value store, so it
 * outlasts the process, while the arrays do not.
 */
#include "services/notifications/PushNotificationsManager.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "Clock.h"
#include "KeyValueStore.h"
#include "Log.h"
#include "Resources.h"
#include "TextAsset.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "services/LocalNotifications.h"

namespace Kyr::Mobile::Services {
namespace {

using Clock = std::chrono::system_clock;
// Marks a row with no recorded start. The earliest time point cannot be confused with a real clock
// reading.
constexpr Clock::time_point kEmpty = Clock::time_point::min();

// Empty cells are kept, so positions match the header: "7", tab, tab, "x" gives three cells, the
// second empty. A line without tabs gives one cell.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        cells.emplace_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Lines are split at the line feed only, so a file with Windows line ends leaves a carriage
    // return on the last cell. It would spoil the last header name and the last value of each row.
    if (!cells.empty() && !cells.back().empty() && cells.back().back() == '\r') cells.back().pop_back();
    return cells;
}

// The whole text must be a number that fits: "12" passes, while "", "12x" and "99999999999" fail.
// On failure out is not always untouched, since "12x" still stores 12.
bool ParseInt(const std::string& text, int32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Falls back to the key both when there is no localization service and when the translation is
// empty, so a notice has some text as long as its key is not empty.
std::string LocalizedOrKey(const std::string& key) {
    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    std::string text = localization ? localization->GetLocalizedText(key) : std::string();
    return text.empty() ? key : text;
}

}  // namespace

const std::vector<NotificationToggleData> PushNotificationsManager::NotificationCategories = {
    {NotificationCategory::FreeRewards, "menu_notification_freerewards"},
    {NotificationCategory::PvPRewards, "menu_notification_pvprewards"},
    {NotificationCategory::ParticipationChest, "menu_notification_participationchest"},
    {NotificationCategory::ClubActivities, "menu_notification_clubactivities"},
    {NotificationCategory::ClubTrading, "menu_notification_clubtrading"},
    {NotificationCategory::DailyQuests, "menu_notification_dailyquests"},
    {NotificationCategory::Campaign, "menu_notification_campaign"},
    {NotificationCategory::Sales, "menu_notification_sales"},
    {NotificationCategory::Events, "menu_notification_events"},
    {NotificationCategory::ServerStatus, "menu_notification_serverstatus"},
};

// The instance is built on the first call, and its constructor loads the table. A service that
// should supply the table has to be registered before then.
PushNotificationsManager& PushNotificationsManager::Instance() {
    static PushNotificationsManager instance;
    return instance;
}

PushNotificationsManager::PushNotificationsManager() {
    OpenTSV();
}

// Columns are found by header name, so their order in the file is free. The index of a returned
// row counts accepted lines from 0, and the event methods use fixed indexes, so the order of lines
// in the table matters.
std::vector<NotificationDetails> PushNotificationsManager::LoadTSVIntoDataAsset(std::string_view text) {
    std::vector<NotificationDetails> rows;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line)) return rows;
    const auto header = SplitTabs(line);
    auto column = [&](std::string_view name) -> int {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        // A missing column gives -1, which the cell lookup below turns into an empty string.
        // Without an id or category column every line is therefore rejected.
        return -1;
    };
    const int id = column("NotificationId"), title = column("TitleKey"), message = column("LocalizationKey"),
              repeat = column("NumberRepetition"), big = column("BigIconFileName"),
              small = column("SmallIconFileName"), sound = column("SoundFileName"),
              category = column("Category");
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line == "\r") continue;
        const auto cells = SplitTabs(line);
        auto cell = [&](int index) {
            // A line may be shorter than the header; its missing cells read as empty.
            return index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[index] : std::string();
        };
        NotificationDetails row;
        // Id and category are required: the first addresses the notice on the device, the second
        // decides whether the player wants it.
        if (!ParseInt(cell(id), row.NotificationId) || !ParseInt(cell(category), row.Category)) {
            rt::Log::Error(
                fmt::format("[PushNotificationsManager] Notification table line {} is not readable; left out",
                            lineNumber));
            continue;
        }
        ParseInt(cell(repeat), row.NumberRepetition);
        row.TitleKey = cell(title);
        row.LocalizationKey = cell(message);
        row.BigIconFileName = cell(big);
        row.SmallIconFileName = cell(small);
        row.SoundFileName = cell(sound);
        rows.push_back(std::move(row));
        // The trigger arrays have exactly this many slots, so further lines are not read.
        if (rows.size() == NUMBER_NOTIFICATIONS) break;
    }
    return rows;
}

void PushNotificationsManager::OpenTSV() {
    std::string text;
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    // The asset manager's file comes first; the packaged resource is read when there is no manager
    // or it has no such file.
    if (rt::TextAsset* asset = assets ? assets->GetNotificationsTextTSVFile() : nullptr) {
        text = asset->text();
    } else if (!rt::Resources::ReadText(TableResource, text)) {
        rt::Log::Error("[PushNotificationsManager] No notification table; no notification will be scheduled");
    }
    // An empty text has no header line and gives an empty table, after which row lookups fail with
    // a log line.
    _rows = LoadTSVIntoDataAsset(text);
}

// On success text holds the whole file; on failure it is emptied, so old contents never pass for
// new ones.
bool PushNotificationsManager::TryToReadAllText(const std::string& path, std::string& text) {
    std::error_code error;
    // On some systems a directory can be opened as a stream, so it is ruled out first. The
    // error-code form keeps a bad path from throwing.
    if (!std::filesystem::is_directory(path, error)) {
        std::ifstream in(path, std::ios::binary);
        std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.is_open() && !in.bad()) {
            text = std::move(read);
            rt::Log::Info("Open TSV succeeded");
            return true;
        }
    }
    text.clear();
    rt::Log::Info("Open TSV failed");
    return false;
}

// The pointer leads into the row vector and is valid only until the table is loaded again.
const NotificationDetails* PushNotificationsManager::Row(int32_t row) const {
    if (row >= 0 && static_cast<size_t>(row) < _rows.size()) return &_rows[row];
    rt::Log::Error(fmt::format("[PushNotificationsManager] No notification row {}", row));
    return nullptr;
}

int32_t PushNotificationsManager::NotificationCategorySettings() const {
    auto& store = rt::KeyValueStore::Default();
    if (!store.HasKey(NOTIFICATIONS_SETTINGS_KEY)) {
        // The first read stores the default, so a new player starts with every category on. This
        // getter can therefore write to the store, although it is const.
        store.SetInt(NOTIFICATIONS_SETTINGS_KEY, static_cast<int32_t>(NotificationCategory::All));
        store.Save();
    }
    return store.GetInt(NOTIFICATIONS_SETTINGS_KEY);
}

void PushNotificationsManager::InitializeTimeNotificationArray() {
    // Existing records are kept, so the methods that need the arrays can call this freely. If
    // either array is empty both are rebuilt, which keeps their lengths equal.
    if (!timeNotificationTrigger.empty() && !delayNotificationTrigger.empty()) return;
    timeNotificationTrigger.assign(NUMBER_NOTIFICATIONS, kEmpty);
    delayNotificationTrigger.assign(NUMBER_NOTIFICATIONS, -1);
}

void PushNotificationsManager::SaveTimeNotificationTrigger(int32_t row, int64_t delayMs) {
    InitializeTimeNotificationArray();
    if (row < 0 || static_cast<size_t>(row) >= NUMBER_NOTIFICATIONS) return;
    // The start and the delay are stored separately; DueTime adds them up when asked.
    timeNotificationTrigger[row] = rt::Clock::Current().UtcNow();
    delayNotificationTrigger[row] = delayMs;
}

void PushNotificationsManager::CancelTimeNotificationTrigger(int32_t row) {
    InitializeTimeNotificationArray();
    if (row < 0 || static_cast<size_t>(row) >= NUMBER_NOTIFICATIONS) return;
    timeNotificationTrigger[row] = kEmpty;
    delayNotificationTrigger[row] = -1;
}

std::optional<Clock::time_point> PushNotificationsManager::DueTime(int32_t row) const {
    if (row < 0 || static_cast<size_t>(row) >= timeNotificationTrigger.size()) return std::nullopt;
    // Either marker means that nothing is pending. A delay of 0 is valid and gives a due time
    // equal to the start.
    if (timeNotificationTrigger[row] == kEmpty || delayNotificationTrigger[row] == -1) return std::nullopt;
    // A start at 08:00 with a delay of 5,400,000 ms is due at 09:30.
    return timeNotificationTrigger[row] + std::chrono::milliseconds(delayNotificationTrigger[row]);
}

// Hands the notice to the device but leaves the trigger arrays alone; Schedule records the trigger
// itself.
void PushNotificationsManager::RestartNotification(int32_t row, int64_t delayMs) {
    if (_rows.empty()) {
        rt::Log::Info("Loading TSV File");
        OpenTSV();
    }
    const NotificationDetails* details = Row(row);
    if (!details) return;
    const std::string title = LocalizedOrKey(details->TitleKey),
                      message = LocalizedOrKey(details->LocalizationKey);
    rt::Log::Info(fmt::format("PUSH Notif: {} delayMS {} {} /DESC: {}", details->NotificationId, delayMs,
                              title, message));
    // The old notice with this id is withdrawn first, so that scheduling a row twice leaves one
    // pending notice instead of relying on the platform to replace it.
    rt::services::LocalNotifications::Cancel(details->NotificationId);
    rt::services::LocalNotifications::Schedule(
        {details->NotificationId, delayMs, title, message, 255, 68, 68, 255, true, true, true,
         details->BigIconFileName, details->SmallIconFileName, details->SoundFileName, "default"});
}

void PushNotificationsManager::CancelNotification(int32_t row) {
    if (_rows.empty()) {
        rt::Log::Info("Loading TSV File");
        OpenTSV();
    }
    const NotificationDetails* details = Row(row);
    if (!details) return;
    // The record goes together with the device notice; otherwise DueTime would still report a
    // cancelled row as pending.
    CancelTimeNotificationTrigger(row);
    rt::Log::Info(fmt::format("Cancelled Notif: {} {} {}", details->NotificationId, details->TitleKey,
                              details->LocalizationKey));
    rt::services::LocalNotifications::Cancel(details->NotificationId);
}

void PushNotificationsManager::Schedule(int32_t row, int64_t delayMs) {
    const NotificationDetails* details = Row(row);
    // The test is a bit test: a row passes if its category shares a bit with the mask. A
    // switched-off category gets neither a notice nor a trigger record.
    if (!details || (NotificationCategorySettings() & details->Category) == 0) return;
    RestartNotification(row, delayMs);
    if (row == 0) rt::Log::Error("PUSH NOTIFICATION: FreeChestIsReadyToClaim");
    if (row == 1) rt::Log::Error("PUSH NOTIFICATION: PVPChestIsReadyToClaim");
    SaveTimeNotificationTrigger(row, delayMs);
}

void PushNotificationsManager::FreeChestIsReadyToClaim(int64_t delayMs) {
    Schedule(0, delayMs);
}
void PushNotificationsManager::PVPChestIsReadyToClaim(int64_t delayMs) {
    Schedule(1, delayMs);
}
void PushNotificationsManager::ParticipationChestIsReadyToClaim(int64_t delayMs) {
    Schedule(2, delayMs);
}
void PushNotificationsManager::DailyQuestsAreRefilled(int64_t delayMs) {
    Schedule(3, delayMs);
}
void PushNotificationsManager::PlayerHasntLaunchedGameFor14Days(int64_t delayMs) {
    Schedule(7, delayMs);
}
void PushNotificationsManager::PlayerHasntLaunchedGameFor29Days(int64_t delayMs) {
    Schedule(8, delayMs);
}
void PushNotificationsManager::PlayerHasntLaunchedPVPChestTimerFor3Days(int64_t delayMs) {
    Schedule(9, delayMs);
}

void PushNotificationsManager::LaunchStartNotifications() {
    InitializeTimeNotificationArray();
    PlayerHasntLaunchedGameFor14Days();
    PlayerHasntLaunchedGameFor29Days();
    // With no daily quest left to play, remind the player when the slots are refilled.
    bool questToPlay = false;
    auto* player = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    // No player service and no quest list both count as an empty list, so the refill reminder is
    // scheduled in those cases.
    const auto ids = player ? player->GetCurrentDailyQuests() : std::nullopt;
    for (const std::string& id : ids.value_or(std::vector<std::string>{})) {
        if (id.empty()) continue;
        const std::optional<int32_t> amount = DailyQuestAmounts::Get().AmountOf(id);
        if (!amount) {
            rt::Log::Error("Daily Description is null for special event quest id : " + id +
                           " Is it missing in the quest database? Maybe your Player Prefs are out of date?");
            continue;
        }
        // One quest with an amount above 0 is enough. Amounts of 0 and 3 give true; only zeros, or
        // ids that are empty or unknown, leave it false.
        questToPlay = questToPlay || *amount > 0;
    }
    // The delay is in milliseconds and comes to 12 hours.
    if (!questToPlay) DailyQuestsAreRefilled(43'200'000);
}

void PushNotificationsManager::SetNotificationCategoryStatus(NotificationCategory category, bool active) {
    int32_t mask = NotificationCategorySettings();
    const auto bits = static_cast<int32_t>(category);
    const auto now = rt::Clock::Current().UtcNow();
    for (size_t i = 0; i < _rows.size(); ++i) {
        // Rows are matched by equality here, not by a shared bit as in Schedule, so a row whose
        // category combines several bits is not touched by switching one of them.
        if (_rows[i].Category != bits) continue;
        const auto row = static_cast<int32_t>(i);
        if (!active) {
            CancelNotification(row);
            continue;
        }
        if (auto due = DueTime(row)) {
            // One already due is shown at once rather than given a negative delay.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*due - now).count();
            RestartNotification(_rows[i].NotificationId, std::max<int64_t>(0, left));
        }
    }
    // Only this category's bits change. With mask 7 and bits 2, switching off gives 5 and
    // switching on again gives 7.
    mask = active ? (mask | bits) : (mask & ~bits);
    auto& store = rt::KeyValueStore::Default();
    store.SetInt(NOTIFICATIONS_SETTINGS_KEY, mask);
    store.Save();
}

// Withdraws notices that would appear within the next 30 seconds, both ends included. At 12:00:00
// a notice due at 12:00:20 is cancelled, while one due at 12:00:31 or already past is left alone.
// Rows without a record have no due time and are skipped.
void PushNotificationsManager::CancelNotificationsIfApplicationIsOpen() {
    const auto now = rt::Clock::Current().UtcNow();
    for (size_t i = 0; i < NUMBER_NOTIFICATIONS; ++i) {
        auto due = DueTime(static_cast<int32_t>(i));
        if (due && *due >= now && *due <= now + std::chrono::seconds(30))
            CancelNotification(static_cast<int32_t>(i));
    }
}

}  // namespace Kyr::Mobile::Services
