// Loading-time telemetry: process-wide start times of the tracked loading phases.
#pragma once

#include <cstdint>
#include <optional>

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
    // The recorded start, if any.
    static std::optional<int64_t> StartTime(LoadingID loadingID);
};

}  // namespace ProjectVantor::Services
