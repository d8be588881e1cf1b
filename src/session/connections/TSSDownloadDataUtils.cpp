/*
 * Splits the text on blanks into five parts, checks each one, and turns the date and time into
 * seconds with integer arithmetic alone. No library time function or locale takes part, so the
 * device's zone cannot shift the result. Malformed text ends in nullopt at the first check it
 * fails.
 */
#include "TSSDownloadDataUtils.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from March 1: March 1 gives 0 and January 1 gives (153 * 10 + 2) / 5
    // = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

bool ParseNumber(std::string_view text, size_t minDigits, size_t maxDigits, int& out) {
    if (text.size() < minDigits || text.size() > maxDigits) return false;
    // from_chars would accept a leading minus, so anything but digits is refused first. The
    // callers allow at most four digits, which always fit an int.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc();
}

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

std::optional<int64_t> TSSDownloadDataUtils::GetLastUpdateSeconds(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    // Runs of blanks make no empty parts, so a day padded with a second space still gives five.
    if (parts.size() != 5) return std::nullopt;
    int dayOfWeek = IndexOf(kDays, parts[0]);
    int month = IndexOf(kMonths, parts[1]);
    int day = 0, year = 0, hh = 0, mm = 0, ss = 0;
    std::string_view time = parts[3];
    // The length test comes before time[2] and time[5] are read, so a short time part is never
    // indexed out of range.
    if (dayOfWeek < 0 || month < 0 || !ParseNumber(parts[2], 1, 2, day) || !ParseNumber(parts[4], 4, 4, year) ||
        time.size() != 8 || time[2] != ':' || time[5] != ':' || !ParseNumber(time.substr(0, 2), 2, 2, hh) ||
        !ParseNumber(time.substr(3, 2), 2, 2, mm) || !ParseNumber(time.substr(6, 2), 2, 2, ss)) {
        return std::nullopt;
    }
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int monthDays = kMonthDays[month] + (month == 1 && IsLeap(year) ? 1 : 0);
    if (day < 1 || day > monthDays || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    // Day 0 gives weekday 4, the index of "Thu". The added 7 keeps dates before 1970 in range: day
    // -1 gives (-1 + 7 + 4) % 7 = 3, "Wed".
    int64_t days = DaysFromCivil(year, month + 1, day);
    // 1970-01-01 was a Thursday; a day name that contradicts the date makes the text malformed.
    int64_t weekday = ((days % 7) + 7 + 4) % 7;
    if (weekday != dayOfWeek) return std::nullopt;
    return days * 86400 + hh * 3600 + mm * 60 + ss;
}
