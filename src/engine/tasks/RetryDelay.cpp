/*
 * Works out the growing wait between transfer attempts and words it for the log.
 */
#include "RetryDelay.h"

#include <algorithm>
#include <charconv>

namespace CobbalEngine::Tasks {

namespace {

std::string InSeconds(float seconds) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    if (ec != std::errc()) return " in ? s";
    // to_chars writes no terminating zero, so the string is built from the range.
    return " in " + std::string(buffer, end) + " s";
}

}  // namespace

float RetryDelay::SecondsAfter(int failures) {
    const float base = Seconds();
    const float cap = std::max(base, kMaxSeconds);
    float wait = base;
    // With a base of 1 s, failures 1, 2 and 3 give 1, 2 and 4 s; the seventh reaches 64 and is cut
    // to 60.
    for (int i = 1; i < failures && wait < cap; ++i) wait *= 2;
    return std::min(wait, cap);
}

std::string RetryDelay::Describe() {
    return InSeconds(Seconds());
}

std::string RetryDelay::Describe(int failures) {
    std::string text = InSeconds(SecondsAfter(failures));
    if (failures > 1) text += " (keeps failing: " + std::to_string(failures) + " attempts in a row)";
    return text;
}

}  // namespace CobbalEngine::Tasks
