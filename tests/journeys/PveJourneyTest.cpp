// An offline PvE stage from the chapter map: the stage's pin, its level info, play; the match on the scripted
// game server through the developer session, cards dragged from the hand, won; the result screen with the
// win and the stage recorded, and back to the chapter map.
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
    ASSERT_TRUE(GiveTheClientTheSampleChapter());
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/PveButton"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition() && d.CurrentContext() != "Contexts/MainMenu"; },
                          "the PvE section or its locked notice"));
    if (d.CurrentContext() == "Contexts/InfoPopup") {
        // The offline record does not unlock PvE yet: open the section as the unlocked button does.
        d.Note("PvE is locked on the offline record: the section opened as the unlocked button opens it");
        d.Back();
        ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
        GameOptionsManager::Instance()->PvE = {true, false};
        ServicesManager::Get<CobbalEngine::Core::IContextManager>()->RequestContextChange("Contexts/Pve");
    }
    ASSERT_TRUE(d.WaitForContext("Contexts/Pve"));
    ASSERT_TRUE(d.Tap("Pve/PveContent/Slides/WorldSlide(Clone)/ExploreButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveMap"));

    const std::string scenario = WriteMatchScenario(d.Folder(), {});
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    UseDeveloperSession(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));

    ASSERT_TRUE(d.Tap("Pve/PveMap/PveMapContent/MapScroll/MapContent/ChapterMap(Clone)/MissionButtons/LevelPin_01"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveLevelInfo"));
    ASSERT_TRUE(d.Tap("PveLevelInfo/PveLevelInfoContent/Box/StartButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->LevelId, 1);
    EXPECT_TRUE(options->PvE.first);
    ASSERT_TRUE(d.WaitFor([] { auto* c = GameController::Instance(); return c && c->SimulationTime() > 0; },
                          "the match clock running", 3000));
    EXPECT_EQ(server.Received("Connect"), 1);
    ASSERT_TRUE(d.WaitFor([&] { return d.ReadText("Game/MatchCanvas/HUD/Card section/Mana bar/Mana text") == "10"; },
                          "the mana bar full"));
    rt::LogCapture log;
    ASSERT_TRUE(DragHandCardIntoTheLevel(d, 0));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("PlayCard") == 1; }, "the first card played"));
    ASSERT_TRUE(DragHandCardIntoTheLevel(d, 1));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("PlayCard") == 2; }, "the second card played"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveResult", 6000));
    EXPECT_EQ(options->GameOverResult, GameOptionsManager::GameOverType::Won);
    UseProductionSession();
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Card not found"), std::string::npos) << "the hand dealt a card that is not the deck's";
    ASSERT_TRUE(d.WaitForText("Victory!"));
    EXPECT_EQ(d.ReadText("ResultCanvas/PveResult/Objective count"), "1/1");
    EXPECT_TRUE(ServicesManager::Get<IPlayerResourcesManager>()->IsLevelDone(1)) << "the won stage is recorded";
    // Back from the result leads to the chapter map the stage was started from.
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/PveMap"));
}

}  // namespace
