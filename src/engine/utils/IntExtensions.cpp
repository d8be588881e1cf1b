/*
 * Formats seconds as timer texts. Both methods split the number into sign and magnitude first, so
 * division and remainder only see non-negative values.
 */
#include "engine/utils/IntExtensions.h"

#include <fmt/format.h>

namespace CobbalEngine {
namespace {

// 64 bits so that the smallest int has an absolute value.
int64_t Magnitude(int32_t seconds) {
    // Widened before negating: -2147483648 has no positive 32-bit counterpart.
    return seconds < 0 ? -static_cast<int64_t>(seconds) : seconds;
}
const char* Sign(int32_t seconds) {
    return seconds < 0 ? "-" : "";
}

}  // namespace

std::string IntExtensions::ToTimeString(int32_t seconds) {
    const int64_t s = Magnitude(seconds);
    const int64_t secs = s % 60;
    const int64_t mins = s / 60 % 60;
    // 90061 s is 25 hours; % 24 leaves 1 and the last branch prints the day: "1d01:01:01".
    const int64_t hours = s / 3600 % 24;
    if (s < 60) return fmt::format("{}00:{:02}", Sign(seconds), secs);
    if (s < 3600) return fmt::format("{}{:02}:{:02}", Sign(seconds), mins, secs);
    if (s < 86400) return fmt::format("{}{:02}:{:02}:{:02}", Sign(seconds), hours, mins, secs);
    return fmt::format("{}{}d{:02}:{:02}:{:02}", Sign(seconds), s / 86400, hours, mins, secs);
}

std::string IntExtensions::ToShortTimeString(int32_t seconds) {
    const int64_t s = Magnitude(seconds);
    if (s < 60) return fmt::format("{}0:{:02}", Sign(seconds), s);
    // Minutes are not wrapped at 60: 4500 gives "75:00".
    return fmt::format("{}{}:{:02}", Sign(seconds), s / 60, s % 60);
}

}  // namespace CobbalEngine
