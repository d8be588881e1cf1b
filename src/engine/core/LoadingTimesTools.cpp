/*
 * Keeps one start time per loading phase in a process-wide table and turns a matching stop into
 * one analytics event. The stop removes the entry, so a second stop sends nothing until the phase
 * is started again. The table has no lock, so calls must not overlap across threads.
 */
#include "LoadingTimesTools.h"

#include <map>

#include "Clock.h"
#include "KeyValueStore.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/ServicesManager.h"

namespace ProjectVantor::Services {

using CobbalEngine::Core::LaunchType;

namespace {

std::map<LoadingTimesTools::LoadingID, int64_t>& starts() {
    // Allocated on first use and never freed, so the table stays valid while static objects are
    // destroyed at exit.
    static auto* table = new std::map<LoadingTimesTools::LoadingID, int64_t>();
    return *table;
}

int64_t NowSeconds() {
    auto now = rt::Clock::Current().UtcNow();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace

void LoadingTimesTools::StartTimer(LoadingID loadingID) {
    starts().try_emplace(loadingID, NowSeconds());
}

void LoadingTimesTools::StopTimer(LoadingID loadingID) {
    auto it = starts().find(loadingID);
    if (it == starts().end()) return;
    // Both readings are cut to whole seconds: a phase from 10.9 s to 12.1 s counts as 2.
    const auto elapsed = static_cast<int32_t>(NowSeconds() - it->second);
    starts().erase(it);
    const auto launchType = LaunchTypeOf(loadingID);
    if (auto* analytics =
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>())
        analytics->SendLoadingTimeEventLog(elapsed, launchType);
}

CobbalEngine::Core::LaunchType LoadingTimesTools::LaunchTypeOf(LoadingID loadingID) {
    switch (loadingID) {
        // Asking changes state: the first query stores the key, so later ones return normal_launch
        // while the key remains. StopTimer asks before it looks up the analytics service.
        case LoadingID::LAUNCH: {
            auto& store = rt::KeyValueStore::Default();
            if (store.HasKey(PF_KEY_FIRST_LAUNCH)) return LaunchType::normal_launch;
            store.SetInt(PF_KEY_FIRST_LAUNCH, 1);
            return LaunchType::first_launch;
        }
        case LoadingID::DL_ASSET_BUNDLE_TUTO:
            return LaunchType::dl_asset_bundle_tuto;
        case LoadingID::DL_ASSET_BUNDLE_ALL:
            return LaunchType::dl_asset_bundle_all;
        case LoadingID::DL_ASSET_BUNDLE_UPDATE:
            return LaunchType::dl_asset_bundle_update;
        case LoadingID::MATCHMAKING:
            return LaunchType::matchmaking;
        case LoadingID::LAUNCH_PVE:
            return LaunchType::launch_pve;
        case LoadingID::LAUNCH_STORE:
            return LaunchType::launch_store;
    }
    return LaunchType::normal_launch;
}

std::optional<int64_t> LoadingTimesTools::StartTime(LoadingID loadingID) {
    auto it = starts().find(loadingID);
    if (it == starts().end()) return std::nullopt;
    return it->second;
}

}  // namespace ProjectVantor::Services
