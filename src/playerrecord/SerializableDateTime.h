// A UTC date and time of day to the second, stored as six integers so that the record's JSON stays plain.
// All six at zero means "not set"; a set value may still fail to be a calendar date (a damaged save), which
// ToDateTime reports as empty rather than guessing.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace ProjectVantor::Persistence {

struct SerializableDateTime {
    using TimePoint = std::chrono::system_clock::time_point;
    // Whole seconds: the clock's own ticks cannot reach year 1, seconds reach every year the record holds.
    using Seconds = std::chrono::sys_seconds;

    int32_t m_year = 0;
    int32_t m_month = 0;
    int32_t m_day = 0;
    int32_t m_hour = 0;
    int32_t m_minute = 0;
    int32_t m_second = 0;

    SerializableDateTime() = default;
    // The UTC fields of the time as they are; the fraction of a second is dropped.
    explicit SerializableDateTime(TimePoint utc);
    explicit SerializableDateTime(Seconds utc);

    // At least one field is non-zero.
    bool IsValid() const;
    // Set, and every field within its calendar range (year 1..9999, a day that exists in its month ...).
    bool IsCalendarDate() const;
    // The instant, or empty when the record is unset or not a calendar date. Compare it with other
    // Seconds values (a mix with TimePoint converts to the clock's ticks and overflows for early years).
    std::optional<Seconds> ToDateTime() const;
    // "MM/dd/yyyy HH:mm:ss"; the six raw fields when it is not a calendar date.
    std::string ToString() const;
    // Midnight of the same UTC day (the time itself when it is not a calendar date).
    SerializableDateTime Date() const;

    bool operator==(const SerializableDateTime&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_year", m_year);
        v("m_month", m_month);
        v("m_day", m_day);
        v("m_hour", m_hour);
        v("m_minute", m_minute);
        v("m_second", m_second);
    }
};

}  // namespace ProjectVantor::Persistence
