// TimePointHelper: the SDK's time stamps: whole milliseconds since 1970-01-01 00:00:00 UTC, signed 64-bit,
// cut toward zero (a time before 1970 stays on the negative side without rounding away from zero).
#pragma once

#include <chrono>
#include <cstdint>

namespace orbit::_impl {

class TimePointHelper {
public:
    static constexpr std::chrono::system_clock::time_point LinuxEpoch{};

    // A UTC instant; a local time is converted by its caller first (a system_clock value is UTC).
    static int64_t DateTimeToMsSinceLinuxEpoch(std::chrono::system_clock::time_point date) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(date - LinuxEpoch).count();
    }
};

}  // namespace orbit::_impl
