// Journeys one after another in one process: every run of the client starts as a new process would, whatever
// the run before it left behind (the boot screen's flags, the offline lobby's record, the focus stack, the
// back key's claim of a frame number, the platform-services group built once per run).
#include <gtest/gtest.h>

#include <string>

#include "JourneySteps.h"

namespace {

using namespace Journeys;

// The same short journey twice, each in a fresh install: a new player's agreement and tutorials, then the
// main menu with the platform-services group, and back on the main menu asking whether to quit. Both runs
// step the same frames, so the second run's back key falls on the frame number the first run's claimed.
TEST(Journeys, TwoJourneysRunOneAfterTheOtherInOneProcess) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        JourneyDriver d("one-process-" + std::to_string(run));
        ASSERT_TRUE(MakeReturningPlayer(d));
        d.Start();
        ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
        EXPECT_NE(d.Find("KyServicesManager"), nullptr);
        d.Back();
        ASSERT_TRUE(d.WaitForContext("Contexts/ExitPopup"));
    }
}

}  // namespace
