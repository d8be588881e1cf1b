// The chest panels' rules: timer texts, the participant flag bar and the UTC midnight unlock.
#include <gtest/gtest.h>

#include "menus/progression/chests/ChestTimerRules.h"

namespace {

using namespace std::chrono;

TEST(ChestTimerRules, PvpChestTimerAddsAMinute) {
    struct Case {
        seconds remaining;
        const char* text;
    } cases[] = {
        {minutes(58) + seconds(30), "59m 30s"},
        {minutes(59) + seconds(30), "1h 0m"},
        {hours(2) + minutes(4) + seconds(30), "2h 5m"},
        {seconds(0), "1m 0s"},
        {seconds(-90), "0m 0s"},               // long past: never negative
        {hours(25) + minutes(10), "25h 11m"},  // a day is not dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChestTimerRules::PvpChestTimerText(c.remaining), c.text) << c.remaining.count();
}

TEST(ChestTimerRules, ParticipantTimerText) {
    EXPECT_EQ(ChestTimerRules::HoursMinutesOrMinutesSeconds(minutes(1)), "1m 0s");
    EXPECT_EQ(ChestTimerRules::HoursMinutesOrMinutesSeconds(hours(23) + minutes(59) + seconds(59)),
              "23h 59m");
    EXPECT_EQ(ChestTimerRules::HoursMinutesOrMinutesSeconds(seconds(59)), "0m 59s");
}

TEST(ChestTimerRules, ClaimAtOneMinuteToMidnightUnlocksAtMidnight) {
    const auto claim = sys_days(year(2026) / 12 / 27) + hours(23) + minutes(59);
    const auto midnight = ChestTimerRules::NextUtcMidnight(claim);
    EXPECT_EQ(midnight, sys_days(year(2026) / 12 / 28));
    EXPECT_EQ(duration_cast<seconds>(midnight - claim), seconds(60));
    // At midnight itself the next unlock is a day away: the lock of the claim's day has ended.
    EXPECT_EQ(ChestTimerRules::NextUtcMidnight(midnight), sys_days(year(2026) / 12 / 29));
}

TEST(ChestTimerRules, ParticipantFlags) {
    struct Case {
        int32_t flags;
        const char* text;
        float fill;
        bool bar, open;
    } cases[] = {{0, "0 / 6", 0.0f, true, false},
                 {5, "5 / 6", 5.0f / 6, true, false},
                 {6, "6 / 6", 1.0f, false, true},
                 {8, "8 / 6", 1.0f, false, true}};
    for (const Case& c : cases) {
        const auto p = ChestTimerRules::ParticipantProgressFor(c.flags);
        EXPECT_EQ(p.flagText, c.text);
        EXPECT_FLOAT_EQ(p.fill, c.fill);
        EXPECT_EQ(p.showBar, c.bar) << c.flags;
        EXPECT_EQ(p.showOpen, c.open) << c.flags;
    }
}

}  // namespace
