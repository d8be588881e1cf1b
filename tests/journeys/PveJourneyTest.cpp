// An offline PvE stage from the chapter map: the stage's pin, its level info, play; the match on the scripted
// game server through the developer session, cards dragged from the hand, won; the result screen with the
// win and the stage recorded.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "LogCapture.h"
#include "PeerJourneys.h"
#include "SceneManager.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "match/controller/GameController.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/WidgetSetters.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;
using ProjectVantor::MobileLobby::FakeMobileLobby;

TEST(Journeys, AnOfflineStageFromTheChapterMapIsPlayedOnTheGameServerAndWon) {
    JourneyDriver d("pve-stage");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    // The match ends after the journey's two plays, not after a time that a slow client may spend before them.
    const std::string scenario = WriteMatchScenario(d.Folder(), {.predictions = -1, .gameOverAfterPlays = 2});
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));

    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->LevelId, 1);
    EXPECT_TRUE(options->PvE.first);
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the match clock running", 3000));
    EXPECT_EQ(server.Received("Connect"), 1);
    ASSERT_TRUE(
        d.WaitFor([&] { return d.ReadText("Game/MatchCanvas/HUD/Card section/Mana bar/Mana text") == "10"; },
                  "the mana bar full"));
    rt::LogCapture log;
    const auto played = [&] { return server.Received("PlayCard"); };
    ASSERT_TRUE(PlayHandCard(d, 0, played)) << "the first card was never played";
    // One card at a time: the next is taken once the first has finished playing.
    ASSERT_TRUE(d.WaitFor([] { return !GameController::Instance()->CardIsBeingPlayed(); },
                          "the first card's play over"));
    ASSERT_TRUE(PlayHandCard(d, 2, played)) << "the second card was never played";
    EXPECT_EQ(server.Received("PlayCard"), 2);
    ASSERT_TRUE(d.WaitForContext("Contexts/PveResult", 6000));
    EXPECT_EQ(options->GameOverResult, GameOptionsManager::GameOverType::Won);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Card not found"), std::string::npos)
            << "the hand dealt a card that is not the deck's";
    ASSERT_TRUE(d.WaitForText("Victory!"));
    EXPECT_EQ(d.ReadText("ResultCanvas/PveResult/Panel/Objective count"), "1/1");
    EXPECT_TRUE(ServicesManager::Get<IPlayerResourcesManager>()->IsLevelDone(1))
        << "the won stage is recorded";
    // Continuing lands on the chapter map, whose way back leads to the chapters and the menu, whose buttons
    // work.
    ASSERT_TRUE(d.Tap("ResultCanvas/PveResult/Panel/Continue button"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveMap", 3000));
    ASSERT_TRUE(d.Tap("Pve/PveMap/PveMapContent/BackButton")) << "the chapter map is not shown";
    ASSERT_TRUE(d.WaitForContext("Contexts/Pve"));
    ASSERT_TRUE(d.Tap("Pve/PveContent/BackButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/PvpButton"));
    EXPECT_TRUE(d.WaitForContext("Contexts/Pvp"));
}

// A returning player at the main menu opens the deck screen and the details of the strip's first card.
bool OpenTheFirstDeckCardsDetails(JourneyDriver& d) {
    return StartReturningPlayerAtTheMainMenu(d) &&
           d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/DeckButton") &&
           d.WaitForContext("Contexts/DeckCollection") &&
           d.WaitFor([&] { return !d.InTransition(); }, "the deck screen settled") &&
           d.Tap("Deck/DeckContent/DeckStripFrame/DeckStrip/Slot0/InfoButton") &&
           d.WaitForContext("Contexts/CardDetails");
}

// After the stage: a card of the deck strip upgraded from its details, once the player holds the duplicates,
// the soft currency and the craft resources it costs.
TEST(Journeys, ADeckCardIsUpgradedFromItsDetails) {
    JourneyDriver d("card-upgrade");
    ASSERT_TRUE(OpenTheFirstDeckCardsDetails(d));
    // The tap that opened the details must not also count as a tap outside the placing strip.
    d.Frames(30);
    ASSERT_EQ(d.CurrentContext(), "Contexts/CardDetails") << "the details closed on their own";
    CardDetailsPanel* panel = CardDetailsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    auto* card = panel->CurrentCard();
    ASSERT_NE(card, nullptr);
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    const int32_t level = player->GetGadgetLevel(card->GetUniqueIdHashCode());

    auto& lobby = FakeMobileLobby::Instance();
    lobby.AddCards(card->GetUniqueID(), 1000);
    lobby.SetSoftCurrency(1000000);
    lobby.SetCardResourceTier1(100000);
    lobby.SetCardResourceTier2(100000);
    lobby.SetCardResourceTier3(100000);
    d.Frames(2);
    const int32_t soft = lobby.GetSoftCurrency();
    ASSERT_TRUE(d.Tap("Deck/CardDetails/CardDetailsContent/UpgradeButton"));
    ASSERT_TRUE(d.WaitFor([&] { return player->GetGadgetLevel(card->GetUniqueIdHashCode()) == level + 1; },
                          "the card a level up"));
    ASSERT_TRUE(d.WaitFor([&] { return panel->IsAnimating(); }, "the upgrade's success shown"));
    EXPECT_LT(lobby.GetSoftCurrency(), soft) << "the upgrade was paid";
    EXPECT_EQ(d.CurrentContext(), "Contexts/CardDetails");
}

// Every shipped card's details show a gauge for each of its upgradable whole-number values that has a gauge
// record, up to the top level the upgrade table allows.
TEST(Journeys, EveryShippedCardsDetailsShowItsGauges) {
    JourneyDriver d("card-gauges");
    ASSERT_TRUE(OpenTheFirstDeckCardsDetails(d));
    CardDetailsPanel* panel = CardDetailsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    auto* assets =
        dynamic_cast<ResourcesAssetManager*>(ServicesManager::Get<CobbalEngine::Core::IAssetManager>());
    ASSERT_NE(assets, nullptr);
    const auto records = assets->GetAllCardStatsGaugeInfo();
    ASSERT_FALSE(records.empty());
    ASSERT_GE(ServicesManager::Get<IPlayerResourcesManager>()->GetGadgetsAndHeroesMaxLevel(), 2);
    const auto cards = assets->GetAllCards(true);
    ASSERT_FALSE(cards.empty());
    size_t shown = 0;
    for (auto* card : cards) {
        rt::LogCapture log;
        panel->OpenPanel(card);
        d.Frames(1);
        size_t expected = 0;
        if (const auto* node = card->TaggedValues())
            for (const auto* record : records)
                for (const auto& values : node->m_allTaggedValues)
                    if (values.IsUpgradable() && values.m_valuesType == "Int" &&
                        Collection::EqualsIgnoringCase(values.m_tag, record->m_taggedValueKey)) {
                        ++expected;
                        break;
                    }
        EXPECT_FALSE(log.HasFragment("An error occured while setting the gauge values")) << card->GetName();
        EXPECT_EQ(panel->GaugesInUse(), expected) << card->GetName();
        shown += panel->GaugesInUse();
    }
    EXPECT_GT(shown, 0u) << "no shipped card shows a gauge";
}

}  // namespace
