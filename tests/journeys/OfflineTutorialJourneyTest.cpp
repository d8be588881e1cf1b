// `make run`'s offline start: no lobby, every match on the game-server peer's play mode through the developer
// session (here on a port of the test's own). A new player accepts the agreement and plays the first-time
// tutorial's first match as the guide teaches it; a second start keeps what was learnt.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/ui/SpeechBubble.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "progression/tutorial/ui/TutorialTapMotion.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;

constexpr int32_t kFirstMatchLesson = 100;

std::string GuideSays() {
    auto* dialog = TutorialDialog::Instance();
    SpeechBubble* bubble = dialog ? dialog->CurrentSpeechBubble() : nullptr;
    return bubble && bubble->GetGameObject()->IsActiveInHierarchy() ? bubble->ShownText() : std::string();
}

bool GuideSaysSomething(const std::string& words) {
    return GuideSays().find(words) != std::string::npos;
}

TEST(Journeys, OfflineTheFirstTutorialMatchIsPlayedOnTheLocalGameServerAndKeptForTheNextStart) {
    JourneyDriver d("offline-tutorial");
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content",
                        (std::filesystem::path(SessionTest::SourceDir()) / "assets/resources").string()});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    // After the client's registration, as the executable's offline start does.
    DeveloperSession session(server.Port());
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("Connect") == 1; }, "the local game server joined"));
    ASSERT_TRUE(d.WaitFor([] { return GuideSaysSomething("Welcome"); }, "the guide's welcome", 3000));
    // Read as a person reads it: the match has started by the time the welcome is tapped away.
    ASSERT_TRUE(d.WaitFor(
        [] { return GameController::Instance() && GameController::Instance()->SimulationTime() > 0; },
        "the match clock running", 3000));

    // The welcome's pages tapped through; the next lesson says what to do, beside a pointer that taps.
    const std::string closeButton = "TutorialUI/TutorialDialog/DialogPanel/CloseButton";
    for (int tap = 0; tap < 6 && !GuideSaysSomething("Drag a card"); ++tap) {
        ASSERT_TRUE(d.Tap(closeButton));
        d.Frames(30);
    }
    ASSERT_TRUE(
        d.WaitFor([] { return GuideSaysSomething("Drag a card"); }, "the play-a-card lesson's words"));
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    ASSERT_TRUE(overlay && overlay->_pointer);
    ASSERT_TRUE(overlay->_pointer->GetGameObject()->IsActiveInHierarchy()) << "no pointer on the zone";
    auto* tap = overlay->_pointer->GetGameObject()->GetComponent<TutorialTapMotion>();
    ASSERT_TRUE(tap && tap->m_target);
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        d.Frames(1);
        const float y = tap->m_target->GetLocalPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_GT(highest - lowest, tap->m_pressDepth * 0.5f) << "the pointer stands still";

    // A card dropped on the lesson's zone is played on the server; the praise stays to be read.
    const auto zoneReady = [] {
        return GameController::Instance() && !GameController::Instance()->TutorialTriggerAreas().empty();
    };
    ASSERT_TRUE(d.WaitFor(zoneReady, "the lesson's zone"));
    const rt::Vector2 zone = GameController::Instance()->TutorialTriggerAreas().front()._center;
    const rt::Vector2 onScreen = JourneyDriver::WorldToScreen({zone.x, zone.y, 0});
    d.Note("the zone at " + std::to_string(onScreen.x) + ", " + std::to_string(onScreen.y) +
           " on the screen");
    ASSERT_TRUE(d.Drag("Game/MatchCanvas/HUD/Card section/Cards container/Card slot 1/Card 1", onScreen));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("PlayCard") == 1; }, "the card played on the server"));
    ASSERT_TRUE(d.WaitFor([] { return GuideSaysSomething("Well done"); }, "the praise"));
    d.Frames(90);
    EXPECT_TRUE(GuideSaysSomething("Well done")) << "the praise was replaced at once by: " << GuideSays();
    ASSERT_TRUE(d.WaitFor([] { return GuideSaysSomething("power"); }, "the power lesson", 600));
    auto player = [] { return ServicesManager::Get<IPlayerResourcesManager>(); };
    EXPECT_TRUE(player()->IsTutorialCompleted(kFirstMatchLesson));

    // The next start: no agreement, no first lesson again, straight back into the tutorial's match.
    d.Restart();
    bool asked = false, welcomed = false;
    ASSERT_TRUE(d.WaitFor(
        [&] {
            asked = asked || d.Find("BootCanvas/EulaPanel") != nullptr;
            welcomed = welcomed || GuideSaysSomething("Welcome");
            return d.CurrentContext() == "Contexts/Game" && !d.InTransition();
        },
        "the tutorial's match again", 3000));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(player()->IsTutorialCompleted(kFirstMatchLesson));
    ASSERT_TRUE(
        d.WaitFor([&] { return server.Received("Connect") == 2; }, "the second start's match joined"));
    d.Frames(120);
    EXPECT_FALSE(welcomed || GuideSaysSomething("Welcome")) << "the first lesson was taught again";
}

// The first match won by the cards the player plays before the power lesson is shown (or while it is): the
// result leads on to the menus, where the chest's lesson follows, and no lesson of that match is left waiting
// on screen (the power's guide and pointer belong to the match) nor for ever.
TEST(Journeys, OfflineTheFirstMatchWonBeforeThePowerLessonLeadsOnToTheChestsLesson) {
    JourneyDriver d("offline-tutorial-quick-win");
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content",
                        (std::filesystem::path(SessionTest::SourceDir()) / "assets/resources").string()});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    DeveloperSession session(server.Port());
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(d.WaitFor([] { return GuideSaysSomething("Welcome"); }, "the guide's welcome", 3000));
    ASSERT_TRUE(d.WaitFor(
        [] { return GameController::Instance() && GameController::Instance()->SimulationTime() > 0; },
        "the match clock running", 3000));
    const std::string closeButton = "TutorialUI/TutorialDialog/DialogPanel/CloseButton";
    for (int tap = 0; tap < 6 && !GuideSaysSomething("Drag a card"); ++tap) {
        ASSERT_TRUE(d.Tap(closeButton));
        d.Frames(30);
    }
    ASSERT_TRUE(
        d.WaitFor([] { return GuideSaysSomething("Drag a card"); }, "the play-a-card lesson's words"));
    const auto zoneReady = [] {
        return GameController::Instance() && !GameController::Instance()->TutorialTriggerAreas().empty();
    };
    ASSERT_TRUE(d.WaitFor(zoneReady, "the lesson's zone"));
    const rt::Vector2 zone = GameController::Instance()->TutorialTriggerAreas().front()._center;
    ASSERT_TRUE(d.Drag("Game/MatchCanvas/HUD/Card section/Cards container/Card slot 1/Card 1",
                       JourneyDriver::WorldToScreen({zone.x, zone.y, 0})));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("PlayCard") == 1; }, "the lesson's card played"));

    // More cards at once, as a player keen to win plays them, until the match is over.
    const auto played = [&] { return server.Received("PlayCard"); };
    for (int card = 0; card < 3 && d.CurrentContext() == "Contexts/Game"; ++card) {
        d.Frames(60);
        PlayHandCard(d, card, played);
    }
    ASSERT_TRUE(d.WaitForContext("Contexts/PvpResult", 60 * 120)) << "the match did not end";
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("ResultCanvas/PvpResult/Panel/Continue button") != nullptr; },
                          "the result's continue button", 600));
    d.Frames(60);
    ASSERT_TRUE(d.Tap("ResultCanvas/PvpResult/Panel/Continue button"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu", 1200)) << "the chest's lesson did not reach the player";
    ASSERT_TRUE(d.WaitFor([] { return GuideSaysSomething("chest"); }, "the guide speaking of the chest", 600))
        << "the guide says: " << GuideSays();
    ASSERT_TRUE(d.Tap(closeButton));
    ASSERT_TRUE(d.WaitForContext("Contexts/OpenChest", 1200));
    EXPECT_FALSE(GuideSaysSomething("power")) << "the power lesson speaks outside its match";
}

}  // namespace
