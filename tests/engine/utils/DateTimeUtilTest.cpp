#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/utils/DateTimeUtil.h"

namespace {

using namespace std::chrono;
using Kyr::DateTimeUtil;

// Sets the process time zone for one test and puts the previous one back.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(DateTimeUtil, UniversalDates) {
    const sys_days epochDay = 1970y / January / 1;
    EXPECT_EQ(DateTimeUtil::GetUnixMillisecondsFromDateTime(epochDay + 1500ms), 1500);
    EXPECT_EQ(DateTimeUtil::GetUnixMillisecondsFromDateTime(epochDay + 1500ms, true), 1500);
    // Truncated toward zero, negative before 1970.
    EXPECT_EQ(DateTimeUtil::GetUnixMillisecondsFromDateTime(epochDay - 1500us), -1);
    const sys_days day = 2024y / March / 5;
    EXPECT_EQ(DateTimeUtil::GetUnixMillisecondsFromDateTime(day + 10h + 999us), 1709632800000);
}

TEST(DateTimeUtil, LocalDatesGoThroughTheTimeZone) {
    TimeZone zone("EST5");  // five hours behind universal time, no daylight saving
    const local_days epochDay{1970y / January / 1};
    EXPECT_EQ(DateTimeUtil::GetUnixMillisecondsFromDateTime(epochDay + 1500ms), 5 * 3600 * 1000 + 1500);
    // With localTime the wall-clock reading itself is counted.
    EXPECT_EQ(DateTimeUtil::GetUnixMillisecondsFromDateTime(epochDay + 1500ms, true), 1500);
}

}  // namespace
