/*
 * Turns the texts of an event row into bounds, instants and durations, and tests a player against
 * the bounds. The requirement's constructor parses its five texts into integers, with -1 for no
 * bound, so the later test compares numbers and reads no text. The date and duration parsers check
 * the shape by position, then the digits, then the ranges. A failure in either ends in Refuse,
 * which throws, so a caller gets a complete value or none.
 */
#include "SpecialEventDescription.h"

#include <stdexcept>
#include <utility>

#include "engine/core/IPlayerResourcesManager.h"
#include "progression/quests/QuestParsing.h"

namespace ProjectVantor::SpecialEvents {

using namespace std::chrono;

namespace {

// Digits at [at, at + n) as a number; -1 when any is not a digit.
int32_t Digits(std::string_view s, size_t at, size_t n) {
    // The n == 0 part makes an empty field a failure; without it the loop would not run and the
    // result would be 0.
    if (at + n > s.size() || n == 0) return -1;
    int32_t v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        // No overflow check is needed here: the callers pass at most 8 digits, so the largest
        // value is 99999999.
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// Being [[noreturn]], it lets the parsers go straight on after a check with no return value for
// the failing path.
[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid " +
                                std::string(what) + ".");
}

}  // namespace

SpecialEventRequirement::SpecialEventRequirement(std::string_view minPlayerLevel,
                                                 std::string_view maxPlayerLevel,
                                                 std::string_view minHighestPlayerArena,
                                                 std::string_view maxCurrentPlayerArena,
                                                 std::string_view minCampaignChapter)
    : m_minPlayerLevel(CheckRequirementValue(minPlayerLevel)),
      m_maxPlayerLevel(CheckRequirementValue(maxPlayerLevel)),
      m_minHighestPlayerArena(CheckRequirementValue(minHighestPlayerArena)),
      m_maxCurrentPlayerArena(CheckRequirementValue(maxCurrentPlayerArena)),
      m_minCampaignChapter(CheckRequirementValue(minCampaignChapter)) {}

int32_t SpecialEventRequirement::CheckRequirementValue(std::string_view singleRequirement) {
    if (singleRequirement.empty()) return -1;
    std::string lower(singleRequirement);
    // Only A to Z are lowered, so the result does not depend on the locale. The copy serves the
    // "none" comparison; ParseInt gets the text as it came.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "none") return -1;
    return Quests::ParseInt(singleRequirement);
}

// The player is asked only for values that a set bound needs, and the first bound that fails ends
// the test. With a minimum level of 5 and no maximum, level 5 passes and level 4 does not.
bool SpecialEventRequirement::IsRequirementMet(CobbalEngine::Core::IPlayerResourcesManager& p) const {
    if (m_minPlayerLevel != -1 || m_maxPlayerLevel != -1) {
        int32_t level = p.GetCurrentPlayerLevel();
        if (m_minPlayerLevel != -1 && level < m_minPlayerLevel) return false;
        if (m_maxPlayerLevel != -1 && level > m_maxPlayerLevel) return false;
    }
    // The upper bound looks at the current arena, the lower one at the top arena.
    if (m_maxCurrentPlayerArena != -1 && p.GetCurrentArena() > m_maxCurrentPlayerArena) return false;
    if (m_minHighestPlayerArena != -1 && p.GetTopArena() < m_minHighestPlayerArena) return false;
    if (m_minCampaignChapter != -1 && p.GetCurrentChapter() < m_minCampaignChapter) return false;
    return true;
}

SpecialEventDescription::SpecialEventDescription(int32_t eventId, std::string eventName,
                                                 SpecialEventRequirement eventRequirement, DateTime startDate,
                                                 TimeSpan duration, DateTime endDate, bool active,
                                                 bool visibleToAll)
    : m_idNumber(eventId),
      m_eventName(std::move(eventName)),
      m_eventRequirement(eventRequirement),
      m_startDate(startDate),
      m_duration(duration),
      m_endDate(endDate),
      m_isActive(active),
      m_isVisibleToAll(visibleToAll) {}

DateTime ParseEventDate(std::string_view text) {
    // MM-dd-yyyy HH:mm
    if (text.size() != 16 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':')
        Refuse("DateTime", text);
    int32_t month = Digits(text, 0, 2), day = Digits(text, 3, 2), yr = Digits(text, 6, 4);
    int32_t hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    // Digits gives -1 for a bad character, which the lower limits catch. Month 00, month 13 or day
    // 00 get past this test and are refused by date.ok().
    if (month < 0 || day < 0 || yr < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        Refuse("DateTime", text);
    year_month_day date{year(yr), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // Checks the day against the month's length, leap years included: "02-29-2024 10:00" passes,
    // "02-30-2024 10:00" is refused.
    if (!date.ok()) Refuse("DateTime", text);
    return sys_days(date) + hours(hour) + minutes(minute);
}

TimeSpan ParseEventDuration(std::string_view text) {
    size_t point = text.find('.');
    // At most 8 day digits keep the number within int32_t. The size test comes before text[point +
    // 3], so that index exists when it is read. For "3.12:30" the point is at 1, the size is 7 and
    // the colon is at 4.
    if (point == std::string_view::npos || point == 0 || point > 8 || text.size() != point + 6 ||
        text[point + 3] != ':')
        Refuse("TimeSpan", text);
    int32_t d = Digits(text, 0, point), h = Digits(text, point + 1, 2), m = Digits(text, point + 4, 2);
    if (d < 0 || h < 0 || h > 23 || m < 0 || m > 59) Refuse("TimeSpan", text);
    // The sum is converted to seconds: "3.12:30" gives 259200 + 43200 + 1800 = 304200.
    return days(d) + hours(h) + minutes(m);
}

}  // namespace ProjectVantor::SpecialEvents
