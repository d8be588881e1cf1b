/*
 * Calculations without stored state: a caller passes a time span, a clock value or a flag count
 * and gets back a text, a time point or the values of the flag bar.
 */
#include "menus/progression/chests/ChestTimerRules.h"

#include <algorithm>

namespace ChestTimerRules {

using namespace std::chrono;

std::string HoursMinutesOrMinutesSeconds(seconds remaining) {
    const int64_t total = std::max<int64_t>(remaining.count(), 0);
    const int64_t h = total / 3600;
    const int64_t m = (total / 60) % 60;
    const int64_t s = total % 60;
    if (h >= 1) return std::to_string(h) + "h " + std::to_string(m) + "m";
    return std::to_string(m) + "m " + std::to_string(s) + "s";
}

std::string PvpChestTimerText(seconds remaining) {
    // With 59m 30s left the sum is 60m 30s, which reads "1h 0m".
    return HoursMinutesOrMinutesSeconds(remaining + minutes(1));
}

system_clock::time_point NextUtcMidnight(system_clock::time_point now) {
    return floor<days>(now) + days(1);
}

ParticipantProgress ParticipantProgressFor(int32_t flags) {
    ParticipantProgress p;
    p.flagText = std::to_string(flags) + " / " + std::to_string(kParticipantFlagsNeeded);
    p.fill = std::clamp(static_cast<float>(flags) / kParticipantFlagsNeeded, 0.0f, 1.0f);
    p.showBar = flags < kParticipantFlagsNeeded;
    // On whole numbers this is the exact opposite of showBar: 5 flags show the bar, 6 the button.
    p.showOpen = flags > kParticipantFlagsNeeded - 1;
    return p;
}

}  // namespace ChestTimerRules
