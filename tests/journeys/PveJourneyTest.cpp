// An offline PvE stage from the chapter map: the stage's pin, its level info, play; the match on the scripted
// game server through the developer session, cards dragged from the hand, won; the result screen with the
// win and the stage recorded.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "LogCapture.h"
#include "SceneManager.h"
#include "match/controller/GameController.h"
#include "content/data/GameOptionsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;

TEST(Journeys, AnOfflineStageFromTheChapterMapIsPlayedOnTheGameServerAndWon) {
    JourneyDriver d("pve-stage");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    const std::string scenario = WriteMatchScenario(d.Folder(), {});
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));

    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->LevelId, 1);
    EXPECT_TRUE(options->PvE.first);
    ASSERT_TRUE(d.WaitFor([] { auto* c = GameController::Instance(); return c && c->SimulationTime() > 0; },
                          "the match clock running", 3000));
    EXPECT_EQ(server.Received("Connect"), 1);
    ASSERT_TRUE(d.WaitFor([&] { return d.ReadText("Game/MatchCanvas/HUD/Card section/Mana bar/Mana text") == "10"; },
                          "the mana bar full"));
    rt::LogCapture log;
    const auto played = [&] { return server.Received("PlayCard"); };
    ASSERT_TRUE(PlayHandCard(d, 0, played)) << "the first card was never played";
    // One card at a time: the next is taken once the first has finished playing.
    ASSERT_TRUE(d.WaitFor([] { return !GameController::Instance()->CardIsBeingPlayed(); }, "the first card's play over"));
    ASSERT_TRUE(PlayHandCard(d, 2, played)) << "the second card was never played";
    EXPECT_EQ(server.Received("PlayCard"), 2);
    ASSERT_TRUE(d.WaitForContext("Contexts/PveResult", 6000));
    EXPECT_EQ(options->GameOverResult, GameOptionsManager::GameOverType::Won);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Card not found"), std::string::npos) << "the hand dealt a card that is not the deck's";
    ASSERT_TRUE(d.WaitForText("Victory!"));
    EXPECT_EQ(d.ReadText("ResultCanvas/PveResult/Panel/Objective count"), "1/1");
    EXPECT_TRUE(ServicesManager::Get<IPlayerResourcesManager>()->IsLevelDone(1)) << "the won stage is recorded";
}

}  // namespace
