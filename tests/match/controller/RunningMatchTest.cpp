// What code outside the match reads of the running controller: its state as it is when asked, the commands
// it hands on, and nothing at all once the controller is gone.
#include "../MatchTestSupport.h"

#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"

namespace match_test {
namespace {

class RunningMatchTest : public ControllerTest {};

TEST_F(RunningMatchTest, TheStatusIsTheControllersStateWhenAsked) {
    // Both flags are needed for singleOpponent; with the second one false, further down, the
    // status reports false.
    controller->PvE = {true, true};  // against one bot
    controller->ConnectionLost = true;
    controller->TotalWavesCount = 5;
    controller->RemainingWaves = 2;
    controller->SetGameMode(::GameMode::Survival);
    std::optional<MatchStatus> status = RunningMatch::Status();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->initialized);
    EXPECT_EQ(status->gameMode, ::GameMode::Survival);
    EXPECT_TRUE(status->singleOpponent);
    EXPECT_FALSE(status->gameOver);
    EXPECT_EQ(status->gameOverEvent, nullptr);
    EXPECT_EQ(status->totalWaves, 5);
    EXPECT_EQ(status->remainingWaves, 2);
    ASSERT_TRUE(RunningMatch::Clock());
    EXPECT_TRUE(RunningMatch::Clock()->connectionLost);
    EXPECT_EQ(RunningMatch::Clock()->timeScale, 1.0f);
    // Compares addresses: callers get the controller's own level and not a copy.
    EXPECT_EQ(RunningMatch::Level(), &controller->Level());

    controller->PvE = {true, false};  // the campaign's creatures
    controller->ChangeTimeScale(0.5f);
    // The status is a value filled at the call, so it has to be asked for again to show the new
    // PvE flags.
    status = RunningMatch::Status();
    EXPECT_FALSE(status->singleOpponent);
    EXPECT_EQ(RunningMatch::Clock()->timeScale, 0.5f);

    RunningMatch::SetManaSpent(3);
    EXPECT_EQ(controller->ManaSpent(), 3.0f);
    // Only the end is compared, because the recorded call has a prefix before the colon.
    EXPECT_TRUE(hud.calls.back().ends_with(":SetManaSpent 3")) << hud.calls.back();
}

TEST_F(RunningMatchTest, WithoutAControllerNothingAnswersAndCommandsDoNothing) {
    // Confirms that the HUD is joined first; otherwise the null after the destruction would prove
    // nothing.
    EXPECT_EQ(RunningMatch::JoinedViews().hud, &hud);
    rt::Destroy(controller->GetGameObject());
    // The destruction takes effect during a frame, so the controller must not be expected to be
    // gone before this.
    Frame();
    EXPECT_FALSE(RunningMatch::Status());
    EXPECT_FALSE(RunningMatch::Clock());
    EXPECT_EQ(RunningMatch::Level(), nullptr);
    EXPECT_EQ(RunningMatch::RemoteHero(), nullptr);
    EXPECT_EQ(RunningMatch::JoinedViews().hud, nullptr);
    // With no controller to ask, the colour falls back to white.
    EXPECT_TRUE(RunningMatch::PlayerColor(2) == rt::Color::White());
    // The HUD outlives the controller here, so an unchanged call count shows that neither command
    // reached it.
    const size_t calls = hud.calls.size();
    RunningMatch::SetManaSpent(3);
    RunningMatch::CameraZoomedOnPlayerDuringGameOver();
    EXPECT_EQ(hud.calls.size(), calls);
}

}  // namespace
}  // namespace match_test
