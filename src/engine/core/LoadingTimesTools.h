// Loading-time telemetry: process-wide start times of the tracked loading phases; stopping a phase reports
// its whole seconds to the analytics service under the phase's launch type.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/ServiceValueTypes.h"

namespace ProjectVantor::Services {

class LoadingTimesTools {
public:
    enum class LoadingID {
        LAUNCH = 0,
        DL_ASSET_BUNDLE_TUTO = 1,
        DL_ASSET_BUNDLE_ALL = 2,
        DL_ASSET_BUNDLE_UPDATE = 3,
        MATCHMAKING = 4,
        LAUNCH_PVE = 5,
        LAUNCH_STORE = 6,
    };

    // Records now (whole seconds since 1970-01-01 UTC) unless a start is already recorded for the id.
    static void StartTimer(LoadingID loadingID);
    // When a start is recorded for the id: forgets it and sends the loading-time event with the whole
    // seconds since the start and the id's launch type. Nothing otherwise.
    static void StopTimer(LoadingID loadingID);
    // The recorded start, if any.
    static std::optional<int64_t> StartTime(LoadingID loadingID);
    // The launch type reported for the id. LAUNCH is a first launch until the key-value store holds
    // "FIRST_LAUNCH_KEY", which asking stores.
    static CobbalEngine::Core::LaunchType LaunchTypeOf(LoadingID loadingID);

    static constexpr const char* PF_KEY_FIRST_LAUNCH = "FIRST_LAUNCH_KEY";
};

}  // namespace ProjectVantor::Services
