// A first start on a new device, offline: the boot screen, the agreement, the first tutorial; then a restart.
#include <gtest/gtest.h>

#include "JourneyDriver.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"

namespace {

using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using Journeys::JourneyDriver;

IPlayerResourcesManager* ThePlayer() {
    return ServicesManager::Get<IPlayerResourcesManager>();
}

TEST(Journeys, FirstStartOfflineAcceptsTheAgreementOnceAndStartsTheFirstTutorial) {
    JourneyDriver d("first-start");
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/Boot"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }, "the agreement panel"));
    // Play is refused until the agreement is ticked.
    ASSERT_TRUE(d.Tap("BootCanvas/EulaPanel/PlayButton"));
    d.Frames(10);
    EXPECT_NE(d.Find("BootCanvas/EulaPanel"), nullptr);
    EXPECT_EQ(ThePlayer()->GetEulaVersionAccepted(), 0u);

    ASSERT_TRUE(d.Tap("BootCanvas/EulaPanel/AcceptEula"));
    ASSERT_TRUE(d.Tap("BootCanvas/EulaPanel/PlayButton"));
    ASSERT_TRUE(
        d.WaitFor([&] { return ThePlayer()->GetEulaVersionAccepted() > 0; }, "the agreement recorded"));
    // A new player goes into the first tutorial's match.
    ASSERT_TRUE(d.WaitForContext("Contexts/Game"));
    const uint32_t accepted = ThePlayer()->GetEulaVersionAccepted();

    d.Restart();
    ASSERT_TRUE(d.WaitFor([&] { return ThePlayer()->GetEulaVersionAccepted() == accepted; },
                          "the accepted agreement read back"));
    // Straight back into the tutorial, the agreement not asked again.
    bool asked = false;
    ASSERT_TRUE(d.WaitFor(
        [&] {
            asked = asked || d.Find("BootCanvas/EulaPanel") != nullptr;
            return d.CurrentContext() == "Contexts/Game" && !d.InTransition();
        },
        "the first tutorial's match again"));
    EXPECT_FALSE(asked);
}

}  // namespace
