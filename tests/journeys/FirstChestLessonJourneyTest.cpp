// The first chest's lesson offline, stopped on the chest's screen (the chest opened and kept, the lesson not
// over): the next start goes on with the lesson after the chest, the chest not given again, rather than
// waiting for ever on a chest the record says is already taken. The same when the lesson begins again
// from its start with the chest already taken (a record whose checkpoint came before the claim).
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"

namespace {

using namespace Journeys;
using namespace CobbalEngine::Core;
using ProjectVantor::MobileLobby::FakeMobileLobby;

constexpr int32_t kFirstChestLesson = 200;

TEST(Journeys, TheFirstChestLessonStoppedOnTheChestsScreenGoesOnAtTheNextStart) {
    JourneyDriver d("first-chest-stop");
    ASSERT_TRUE(StartBeforeTheLesson(d, kFirstChestLesson));
    const std::string guide = "TutorialUI/TutorialDialog/DialogPanel/CloseButton";
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(guide) != nullptr; }, "the guide speaking of the chest"));
    d.Frames(30);
    ASSERT_TRUE(d.Tap(guide));
    ASSERT_TRUE(d.WaitForContext("Contexts/OpenChest"));
    ASSERT_TRUE(FakeMobileLobby::Instance().GetPlayer().m_tutoChestClaimed);
    const int32_t coins = ServicesManager::Get<IPlayerResourcesManager>()->GetSoftCurrency();

    d.Restart();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    EXPECT_TRUE(d.WaitFor([&] { return player->IsTutorialCompleted(kFirstChestLesson); },
                          "the chest's lesson over", 1200))
        << "the lesson waits on a chest already taken";
    EXPECT_EQ(player->GetSoftCurrency(), coins) << "the chest was given again";
}

TEST(Journeys, TheFirstChestLessonWithTheChestAlreadyTakenGoesOnWithoutWaiting) {
    JourneyDriver d("first-chest-taken");
    ASSERT_TRUE(StartBeforeTheLesson(d, kFirstChestLesson));
    FakeMobileLobby::Instance().GetPlayer().m_tutoChestClaimed = true;
    FakeMobileLobby::Instance().SavePlayer();
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    const int32_t coins = player->GetSoftCurrency();
    const std::string guide = "TutorialUI/TutorialDialog/DialogPanel/CloseButton";
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(guide) != nullptr; }, "the guide speaking of the chest"));
    d.Frames(30);
    ASSERT_TRUE(d.Tap(guide));
    // Well inside the bound of a wait for a server's answer: nothing is waited for.
    EXPECT_TRUE(d.WaitFor([&] { return player->IsTutorialCompleted(kFirstChestLesson); },
                          "the chest's lesson over", 300))
        << "the lesson waits on a chest already taken";
    EXPECT_NE(d.CurrentContext(), "Contexts/OpenChest");
    EXPECT_EQ(player->GetSoftCurrency(), coins) << "the chest was given again";
}

}  // namespace
