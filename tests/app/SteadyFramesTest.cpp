// Steady frames of the whole client cost no more than they must: a busy match frame (nothing drawn) makes no
// heap allocation on the main thread and walks no scene (drawn, it walks none either), nor does a frame of
// the first-time tutorial's match, and an idle main-menu frame neither allocates nor walks a scene. Counts
// the main thread's allocations (support/AllocationCount.h).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameObject.h"
#include "SceneContents.h"
#include "match/controller/GameController.h"
#include "rendering/Screen.h"
#include "session/SessionRegistration.h"
#include "ui/GraphicRaycaster.h"
#include "window/DrawingBackend.h"

#include "support/AllocationCount.h"
#include "support/BusyMatch.h"

namespace {

using namespace ClientSupport::Busy;

struct FrameCounts {
    long allocations = 0;
    uint64_t sceneVisits = 0;
};

// `frames` frames of the running client, each with a millisecond of real time for the peer's socket (the
// game server's predictions arrive on its clock, so the frames take some of them in).
FrameCounts CountFrames(Client& client, int frames) {
    const long allocations = TestSupport::ThreadAllocations();
    const uint64_t visits = rt::SceneSearchVisits();
    for (int i = 0; i < frames; ++i) {
        client.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {TestSupport::ThreadAllocations() - allocations, rt::SceneSearchVisits() - visits};
}

TEST(SteadyFrames, ABusyMatchFrameAllocatesNothingAndWalksNoScene) {
    Quiet quiet;
    ASSERT_TRUE(MakeReturningPlayer());
    Client client;
    const long beforeTheMatch = TestSupport::ThreadAllocations();
    BusyMatch match(client);
    ASSERT_EQ(match.Failure(), "");
    // The count sees the main thread's allocations: starting a match makes plenty.
    if (VANTOR_COUNTS_ALLOCATIONS) {
        ASSERT_GT(TestSupport::ThreadAllocations() - beforeTheMatch, 1000);
    }
    // Two heroes, 40 creatures and turrets and 12 shots stand in the match (a shot may have landed).
    ASSERT_GE(BusyMatch::MatchObjects(), 50);
    const FrameCounts counts = CountFrames(client, 300);
    EXPECT_EQ(counts.sceneVisits, 0u);
    if (!VANTOR_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    EXPECT_EQ(counts.allocations, 0);
}

// Drawn as a window draws it, the busy match finds what it draws in the kept lists: its pooled shots and
// effects coming and going make no frame walk the scenes.
TEST(SteadyFrames, ADrawnBusyMatchFrameWalksNoScene) {
    Quiet quiet;
    ASSERT_TRUE(MakeReturningPlayer());
    Client client;
    rt::Screen::SetResolution(640, 360);
    BusyMatch match(client);
    ASSERT_EQ(match.Failure(), "");
    rt::OffscreenBackend backend;
    backend.DrawFrame();
    const uint64_t visits = rt::SceneSearchVisits();
    const uint64_t contents = rt::SceneContents::GetVersion();
    for (int i = 0; i < 120; ++i) {
        client.Step();
        backend.DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(rt::SceneContents::GetVersion(), contents) << "nothing came or went: the case shows nothing";
    EXPECT_GT(backend.GetSceneRenderer().GetDrawnRendererCount(), 0);
    EXPECT_EQ(rt::SceneSearchVisits() - visits, 0u);
}

TEST(SteadyFrames, AnIdleMainMenuFrameWalksNoScene) {
    Quiet quiet;
    ASSERT_TRUE(MakeReturningPlayer());
    Client client;
    ASSERT_TRUE(client.StepUntil([] { return Client::In("Contexts/MainMenu"); }));
    client.Settle();
    EXPECT_EQ(CountFrames(client, 120).sceneVisits, 0u);
}

// The pointer's raycast walks the lists it made of the menu's canvases: while nothing is made, destroyed,
// moved in the hierarchy or switched on or off, no frame lists them again.
TEST(SteadyFrames, AnIdleMainMenuFrameListsNoRaycastWalkAgain) {
    Quiet quiet;
    ASSERT_TRUE(MakeReturningPlayer());
    Client client;
    ASSERT_TRUE(client.StepUntil([] { return Client::In("Contexts/MainMenu"); }));
    client.Settle();
    ASSERT_GT(rt::GraphicRaycaster::ListedObjects(), 0u);  // the menu's canvases were listed once
    const uint64_t listed = rt::GraphicRaycaster::ListedObjects();
    CountFrames(client, 120);
    EXPECT_EQ(rt::GraphicRaycaster::ListedObjects(), listed);
}

// The idle main menu as the boot leaves it: its frames make no heap allocation on the main thread.
TEST(SteadyFrames, AnIdleMainMenuFrameAllocatesNothing) {
    Quiet quiet;
    ASSERT_TRUE(MakeReturningPlayer());
    Client client;
    ASSERT_TRUE(client.StepUntil([] { return Client::In("Contexts/MainMenu"); }));
    client.Settle();
    const FrameCounts counts = CountFrames(client, 120);
    if (!VANTOR_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    EXPECT_EQ(counts.allocations, 0);
}

// The first-time tutorial's match on the play server, as a new player meets it after the agreement: the
// guide speaking over the match, the objective's arrows at the screen's edges, the guide's skeleton playing.
TEST(SteadyFrames, AFirstTimeTutorialMatchsFramesDoNotEachAllocate) {
    Quiet quiet;
    GameServerPeer server({"--play", "--content", (fs::current_path() / "assets/resources").string()});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    const fs::path folder = Folder() / "first-time";
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct ProductionSessionAfter {
        ~ProductionSessionAfter() { ProjectVantor::Session::UseTheProductionSession(); }
    } after;
    Client client(folder);
    ProjectVantor::Session::PlayOnTheLocalServer(server.Port());
    ASSERT_TRUE(client.AcceptTheAgreement());
    ASSERT_TRUE(client.StepUntil([] {
        auto* controller = ProjectVantor::Match::GameController::Instance();
        return Client::In("Contexts/Game") && controller && controller->SimulationTime() > 1.0f;
    }));
    for (int i = 0; i < 120; ++i) client.Step();  // past the opening tweens
    constexpr int kFrames = 240;
    const FrameCounts counts = CountFrames(client, kFrames);
    EXPECT_EQ(counts.sceneVisits, 0u);
    if (!VANTOR_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    // The match's own happenings (the play server's messages, the lesson's steps on the match clock) allocate
    // as they come, a few in these frames; a frame that allocates again makes one or more every frame (the
    // objective arrows' sorts and the guide's animation tracks made three).
    EXPECT_LT(counts.allocations, kFrames / 2);
}

}  // namespace
