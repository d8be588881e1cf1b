/*
 * Drives the loading timers with a hand-stepped application clock and checks what a stop reports.
 * A stop hands the whole seconds and a launch type to the analytics service registered with the
 * service manager; a recording object stands there, so reports end up in its list. The launch type
 * of LAUNCH also depends on the default key-value store, so the set-up points that store at an
 * empty file before the application exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "KeyValueStore.h"
#include "Reflection.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/ServicesManager.h"

namespace {

using CobbalEngine::Core::LaunchType;
using ProjectVantor::Services::LoadingTimesTools;
using LoadingID = LoadingTimesTools::LoadingID;

// Inherits the do-nothing manager, so it has to override just the one call that the timers make.
class RecordingAnalytics final : public CobbalEngine::Core::NullAnalyticsEventsManager {
    RT_OBJECT(RecordingAnalytics, CobbalEngine::Core::NullAnalyticsEventsManager, "Tests.RecordingAnalytics")
public:
    void SendLoadingTimeEventLog(int32_t duration, LaunchType launchType) override {
        sent.emplace_back(duration, launchType);
    }
    std::vector<std::pair<int32_t, LaunchType>> sent;
};
RT_OBJECT_JSON(RecordingAnalytics)

class LoadingTimesToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before CreateInstance and RegisterService, which work on engine types.
        CobbalEngine::Core::RegisterEngineCoreTypes();
        store_ = std::filesystem::temp_directory_path() / ("ltt-" + std::to_string(::getpid()) + ".json");
        // A file left by an earlier process with the same id could hold the first-launch key and
        // make LAUNCH report normal_launch straight away.
        std::filesystem::remove(store_);
        rt::KeyValueStore::ResetDefault(store_.string());
        app_ = std::make_unique<rt::Application>();
        analytics_ = rt::CreateInstance<RecordingAnalytics>();
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IAnalyticsEventsManager>(analytics_);
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
        std::filesystem::remove(store_);
    }
    void Seconds(int n) {
        // Four steps of 0.25 make exactly one second, so no rounding error can pull the
        // whole-second result below the expected value.
        for (int i = 0; i < n * 4; ++i) app_->Step(0.25f);
    }

    std::filesystem::path store_;
    std::unique_ptr<rt::Application> app_;
    // Not owned here: the object table frees it in TearDown, after the application is gone.
    RecordingAnalytics* analytics_ = nullptr;
};

TEST_F(LoadingTimesToolsTest, StopReportsTheWholeSecondsSinceTheFirstStartOnce) {
    LoadingTimesTools::StartTimer(LoadingID::DL_ASSET_BUNDLE_ALL);
    Seconds(2);
    // Were the timer restarted here, two seconds in, the report would be 3 instead of 2 + 3 = 5.
    LoadingTimesTools::StartTimer(LoadingID::DL_ASSET_BUNDLE_ALL);  // a running timer is kept
    Seconds(3);
    LoadingTimesTools::StopTimer(LoadingID::DL_ASSET_BUNDLE_ALL);
    LoadingTimesTools::StopTimer(LoadingID::DL_ASSET_BUNDLE_ALL);  // none runs: nothing
    LoadingTimesTools::StopTimer(LoadingID::MATCHMAKING);
    ASSERT_EQ(analytics_->sent.size(), 1u);
    EXPECT_EQ(analytics_->sent[0].first, 5);
    EXPECT_EQ(analytics_->sent[0].second, LaunchType::dl_asset_bundle_all);
    EXPECT_FALSE(LoadingTimesTools::StartTime(LoadingID::DL_ASSET_BUNDLE_ALL));
}

TEST_F(LoadingTimesToolsTest, LaunchTypes) {
    const std::pair<LoadingID, LaunchType> types[] = {
        {LoadingID::DL_ASSET_BUNDLE_TUTO, LaunchType::dl_asset_bundle_tuto},
        {LoadingID::DL_ASSET_BUNDLE_UPDATE, LaunchType::dl_asset_bundle_update},
        {LoadingID::MATCHMAKING, LaunchType::matchmaking},
        {LoadingID::LAUNCH_PVE, LaunchType::launch_pve},
        {LoadingID::LAUNCH_STORE, LaunchType::launch_store}};
    for (const auto& [id, type] : types) EXPECT_EQ(LoadingTimesTools::LaunchTypeOf(id), type);
    // The first launch is reported once; the store remembers it.
    EXPECT_EQ(LoadingTimesTools::LaunchTypeOf(LoadingID::LAUNCH), LaunchType::first_launch);
    // The same question gets a new answer because asking for LAUNCH writes the key, so a caller
    // should ask once per launch and keep the result.
    EXPECT_EQ(LoadingTimesTools::LaunchTypeOf(LoadingID::LAUNCH), LaunchType::normal_launch);
    EXPECT_TRUE(rt::KeyValueStore::Default().HasKey("FIRST_LAUNCH_KEY"));
}

}  // namespace
