/*
 * Converts a wall-clock reading to universal time by splitting it into calendar fields for mktime,
 * which applies the device's zone.
 */
#include "engine/utils/DateTimeUtil.h"

#include <ctime>

namespace Kyr {

std::chrono::sys_seconds DateTimeUtil::LocalToUniversal(std::chrono::local_seconds local) {
    using namespace std::chrono;
    // floor, not truncation, keeps the time of day non-negative before 1970: -1 s becomes the
    // previous day at 23:59:59.
    const local_days day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{local - day};
    std::tm tm{};
    // tm counts years from 1900.
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(time.hours().count());
    tm.tm_min = static_cast<int>(time.minutes().count());
    tm.tm_sec = static_cast<int>(time.seconds().count());
    tm.tm_isdst = -1;  // let the zone rules decide
    const std::time_t universal = std::mktime(&tm);
    return sys_seconds{seconds{universal}};
}

}  // namespace Kyr
