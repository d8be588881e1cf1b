// DateTimeUtil: Unix milliseconds of a date. A date is either a universal time (std::chrono::sys_time) or
// a wall-clock reading of the device's time zone (std::chrono::local_time).
#pragma once

#include <chrono>
#include <cstdint>

namespace Kyr {

struct DateTimeUtil {
    // 1970-01-01 00:00:00 in universal time.
    static constexpr std::chrono::sys_seconds Epoch{};

    // Whole milliseconds from Epoch, truncated toward zero (negative before 1970). A universal date is
    // never converted, whatever localTime says.
    template <class Duration>
    static int64_t GetUnixMillisecondsFromDateTime(std::chrono::sys_time<Duration> date,
                                                   bool localTime = false) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(date - Epoch).count();
    }

    // Unless localTime is set, the reading is first converted to universal time through the device's time
    // zone (TZ); with localTime set, the reading itself is counted from Epoch.
    template <class Duration>
    static int64_t GetUnixMillisecondsFromDateTime(std::chrono::local_time<Duration> date,
                                                   bool localTime = false) {
        using namespace std::chrono;
        if (localTime) return duration_cast<milliseconds>(date.time_since_epoch()).count();
        const local_seconds whole = floor<seconds>(date);
        return GetUnixMillisecondsFromDateTime(LocalToUniversal(whole) + (date - whole));
    }

private:
    static std::chrono::sys_seconds LocalToUniversal(std::chrono::local_seconds local);
};

}  // namespace Kyr
