// The chest panels' decisions as plain functions: timer texts, the participant chest's flag bar and the
// midnight (UTC) at which a claimed participant chest unlocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ChestTimerRules {

inline constexpr int32_t kParticipantFlagsNeeded = 6;

// "Hh Mm" while at least one whole hour remains, else "Mm Ss"; whole components, no leading zeros. Hours
// count every hour left (a day shows as 24h and more); a negative span reads as zero.
std::string HoursMinutesOrMinutesSeconds(std::chrono::seconds remaining);

// The PvP chest timer: the remaining time plus one minute, so the last minute never reads "0m".
std::string PvpChestTimerText(std::chrono::seconds remaining);

// The first instant of the UTC day after `now`.
std::chrono::system_clock::time_point NextUtcMidnight(std::chrono::system_clock::time_point now);

struct ParticipantProgress {
    std::string flagText;   // "f / 6"
    float fill = 0;         // f / 6, within 0..1
    bool showBar = false;   // still collecting
    bool showOpen = false;  // enough flags to claim
};
ParticipantProgress ParticipantProgressFor(int32_t flags);

}  // namespace ChestTimerRules
