/*
 * Converts between UTC instants and six plain integers. The constructors split an instant into
 * fields; the way back runs the calendar check first, so fields out of range give an empty result
 * instead of a shifted date.
 */
#include "SerializableDateTime.h"

#include <fmt/format.h>

namespace ProjectVantor::Persistence {

using namespace std::chrono;

SerializableDateTime::SerializableDateTime(TimePoint utc)
    : SerializableDateTime(floor<std::chrono::seconds>(utc)) {}

SerializableDateTime::SerializableDateTime(Seconds seconds) {
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: -1 second
    // becomes day -1 plus 86399 seconds, which is 1969-12-31 23:59:59.
    auto day = floor<days>(seconds);
    year_month_day ymd(day);
    hh_mm_ss<std::chrono::seconds> tod(seconds - day);
    m_year = static_cast<int32_t>(ymd.year());
    m_month = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
    m_day = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    m_hour = static_cast<int32_t>(tod.hours().count());
    m_minute = static_cast<int32_t>(tod.minutes().count());
    m_second = static_cast<int32_t>(tod.seconds().count());
}

bool SerializableDateTime::IsValid() const {
    return m_year != 0 || m_month != 0 || m_day != 0 || m_hour != 0 || m_minute != 0 || m_second != 0;
}

bool SerializableDateTime::IsCalendarDate() const {
    // These ranges are tested before the casts to unsigned below, where a negative month or day
    // would turn into a large number.
    if (m_year < 1 || m_year > 9999 || m_month < 1 || m_month > 12 || m_day < 1 || m_day > 31) return false;
    if (m_hour < 0 || m_hour > 23 || m_minute < 0 || m_minute > 59 || m_second < 0 || m_second > 59)
        return false;
    year_month_day ymd{year(m_year), month(static_cast<unsigned>(m_month)),
                       day(static_cast<unsigned>(m_day))};
    // Catches days that the month lacks: 2023-02-29 fails, 2024-02-29 passes.
    return ymd.ok();
}

std::optional<SerializableDateTime::Seconds> SerializableDateTime::ToDateTime() const {
    if (!IsCalendarDate()) return std::nullopt;
    year_month_day ymd{year(m_year), month(static_cast<unsigned>(m_month)),
                       day(static_cast<unsigned>(m_day))};
    // 1970-01-02 01:00:00 gives 86400 + 3600 = 90000 seconds.
    return Seconds(sys_days(ymd)) + hours(m_hour) + minutes(m_minute) + seconds(m_second);
}

std::string SerializableDateTime::ToString() const {
    if (!IsCalendarDate())
        return fmt::format("{}-{}-{} {}:{}:{}", m_year, m_month, m_day, m_hour, m_minute, m_second);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", m_month, m_day, m_year, m_hour, m_minute,
                       m_second);
}

SerializableDateTime SerializableDateTime::Date() const {
    if (!IsCalendarDate()) return *this;
    SerializableDateTime d = *this;
    d.m_hour = d.m_minute = d.m_second = 0;
    return d;
}

}  // namespace ProjectVantor::Persistence
