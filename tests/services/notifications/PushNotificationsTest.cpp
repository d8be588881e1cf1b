// Local notifications over the shipped table: the category mask, scheduling and re-scheduling, switching a
// category off and on (with the time left, or at once when already due), the 30 s window, and unreadable
// table rows and row numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Application.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "services/LocalNotifications.h"
#include "services/notifications/PushNotificationsManager.h"

namespace Kyr::Mobile::Services {
namespace {

using rt::services::LocalNotifications;
constexpr int64_t kHour = 3'600'000;

// The fixture drives the manager through three things it controls: a store file of its own, the
// application's manual clock, and the static LocalNotifications list that ScheduledDelay reads
// back. The file name carries the process id, so test processes running side by side do not share
// settings.
class PushNotifications : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::filesystem::temp_directory_path() / ("push-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(store);
        // Both the default store and the scheduled list belong to the process, so they are emptied
        // before the manager is built; otherwise a mask or a notification from an earlier test
        // would show up here.
        rt::KeyValueStore::ResetDefault(store.string());
        LocalNotifications::Reset();
        // No localization, whatever default another test of the process registered: the texts stay keys.
        Services()->RegisterService<CobbalEngine::Core::ILocalizationManager>(nullptr);
        manager = std::make_unique<PushNotificationsManager>();
        // A fatal failure in SetUp skips the test body, so no test runs on a table that did not
        // load with its ten rows.
        ASSERT_EQ(manager->NotificationList().size(), 10u);
    }
    void TearDown() override {
        // The manager goes first, while the service registration and the application's clock still
        // exist.
        manager.reset();
        Services()->UnregisterService<CobbalEngine::Core::ILocalizationManager>();
        std::filesystem::remove(store);
    }
    static CobbalEngine::Core::ServicesManager* Services() { return CobbalEngine::Core::ServicesManager::Instance(); }
    void Advance(double seconds) { app.GetManualClock()->Advance(seconds); }
    // Returns -1 for an id that is not scheduled, which keeps it apart from 0, a notification that
    // is scheduled to fire at once.
    int64_t ScheduledDelay(int32_t id) {
        auto it = LocalNotifications::Scheduled().find(id);
        return it == LocalNotifications::Scheduled().end() ? -1 : it->second.delayMs;
    }

    rt::Application app;
    std::filesystem::path store;
    std::unique_ptr<PushNotificationsManager> manager;
};

TEST_F(PushNotifications, SchedulingFollowsTheCategoryMask) {
    EXPECT_FALSE(rt::KeyValueStore::Default().HasKey(PushNotificationsManager::NOTIFICATIONS_SETTINGS_KEY));
    // 2047 is 2^11 - 1, eleven bits set: with no stored key each category counts as switched on.
    EXPECT_EQ(manager->NotificationCategorySettings(), 2047);
    manager->DailyQuestsAreRefilled(5000);
    manager->DailyQuestsAreRefilled(7000);
    // The second call replaces the entry of the same id instead of adding one, so the later delay
    // of 7000 stands.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(ScheduledDelay(3), 7000);
    EXPECT_EQ(LocalNotifications::Scheduled().at(3).title,
              "notif_dailyquests_title");  // no localization: the key

    manager->SetNotificationCategoryStatus(NotificationCategory::DailyQuests, false);
    EXPECT_EQ(ScheduledDelay(3), -1);
    EXPECT_FALSE(manager->DueTime(3));
    // Only bit 5 is cleared: 2047 - 32 = 2015.
    EXPECT_EQ(manager->NotificationCategorySettings(), 2047 & ~32);
    // A refill while the category is off must leave no due time either, or switching the category
    // on again would bring back a notification raised while it was off.
    manager->DailyQuestsAreRefilled();
    EXPECT_EQ(ScheduledDelay(3), -1);
    EXPECT_FALSE(manager->DueTime(3));
    manager->SetNotificationCategoryStatus(NotificationCategory::DailyQuests, true);
    EXPECT_EQ(ScheduledDelay(3), -1);  // nothing recorded to bring back

    manager->LaunchStartNotifications();
    // In milliseconds these are 14 and 29 days. The second is above the 32-bit maximum of
    // 2,147,483,647, so delays have to stay 64-bit on the whole way.
    EXPECT_EQ(ScheduledDelay(7), 1'209'600'000);
    EXPECT_EQ(ScheduledDelay(8), 2'505'600'000);
}

TEST_F(PushNotifications, SwitchingOnAgainSchedulesTheTimeLeftOrAtOnce) {
    struct Case {
        double secondsAgo;
        int64_t expectedDelay;
    };
    // One hour less 600 s leaves 3,000,000 ms, or 50 minutes. After two hours the remainder would
    // be minus one hour, which has to come out as 0. Each pass schedules anew from the moved
    // clock, so the cases do not add up.
    for (const Case& c : {Case{600, 50 * 60'000}, Case{2 * 3600, 0}}) {
        manager->FreeChestIsReadyToClaim(kHour);
        Advance(c.secondsAgo);
        // The category was not switched off before; setting it on is enough to work out the delay
        // again from the recorded due time.
        manager->SetNotificationCategoryStatus(NotificationCategory::FreeRewards, true);
        EXPECT_EQ(ScheduledDelay(0), c.expectedDelay) << c.secondsAgo;
    }
}

TEST_F(PushNotifications, OnlyNotificationsDueWithinThirtySecondsAreCancelledWhileOpen) {
    // 30,000 ms sits exactly on the limit and is still cancelled, while the 31,000 ms entry keeps
    // its original delay.
    manager->FreeChestIsReadyToClaim(30'000);
    manager->PVPChestIsReadyToClaim(31'000);
    manager->CancelNotificationsIfApplicationIsOpen();
    EXPECT_EQ(ScheduledDelay(0), -1);
    EXPECT_EQ(ScheduledDelay(1), 31'000);
}

TEST_F(PushNotifications, UnreadableRowsAndRowNumbersAreRefused) {
    // Of four data rows, the one with a non-numeric category and the one with an empty id are
    // dropped. The last row ends in \r\n, and the \r must not become part of its title key.
    auto rows = PushNotificationsManager::LoadTSVIntoDataAsset(
        "Category\tNotificationId\tTitleKey\n1\t0\tok\nx\t1\tbad\n2\t\tmissing\n4\t2\tlast\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].TitleKey, "ok");
    EXPECT_EQ(rows[1].TitleKey, "last");
    EXPECT_EQ(rows[1].Category, 4);
    // One row number lies past the ten rows and one below zero; both calls have to return without
    // scheduling anything.
    manager->RestartNotification(42, 1000);
    manager->CancelNotification(-1);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(PushNotifications, AWholeFileIsReadOrTheFailureIsLogged) {
    const auto dir = std::filesystem::temp_directory_path() / ("push-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string table = "NotificationId\tTitleKey\r\n0\tnotif_title\r\n";
    std::ofstream(dir / "table.tsv", std::ios::binary) << table;
    // An empty file is a successful read. Its text equals that of a failed read, so only the
    // return value and the log line tell the two apart.
    std::ofstream(dir / "empty.tsv", std::ios::binary).close();
    struct Case {
        const char* what;
        std::filesystem::path path;
        bool read;
        std::string text;
    };
    // The folder is a case of its own because on Linux a directory can be opened for reading and
    // fails only when it is read.
    for (const Case& c :
         {Case{"a table", dir / "table.tsv", true, table}, Case{"an empty file", dir / "empty.tsv", true, ""},
          Case{"a missing file", dir / "missing.tsv", false, ""}, Case{"a folder", dir, false, ""}}) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the messages of earlier cases out of the check that
        // the opposite message is absent.
        rt::LogCapture log;
        // Starting with some text proves that a failed read clears the output instead of leaving
        // the old content.
        std::string text = "left over";
        EXPECT_EQ(PushNotificationsManager::TryToReadAllText(c.path.string(), text), c.read);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(log.HasFragment(c.read ? "Open TSV succeeded" : "Open TSV failed"));
        EXPECT_FALSE(log.HasFragment(c.read ? "Open TSV failed" : "Open TSV succeeded"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Kyr::Mobile::Services
