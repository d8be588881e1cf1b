// A returning offline player on the main menu's two play buttons: the campaign opens with the player's level;
// an arena's details open from its slide, and a PvP play without a lobby ends in the no-match notice and back
// on the menu.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ITutorialManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::MobileLobby::FakeMobileLobby;

TEST(Journeys, CampaignButtonOpensTheCampaignOnceThePlayersLevelDoes) {
    JourneyDriver d("campaign-unlock");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));

    ASSERT_TRUE(d.Tap(kMenu + "PveButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/InfoPopup"));
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));

    // The level that lists the campaign, reached as a reward would reach it.
    FakeMobileLobby::Instance().SetExperience(100);
    d.Frames(2);
    ASSERT_TRUE(d.Tap(kMenu + "PveButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pve"));
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
}

// Past the whole first-time tutorial (its later lessons included), through the record's own requests.
void CompleteTheWholeTutorial() {
    auto* tutorials = ServicesManager::Get<ITutorialManager>();
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    if (TutorialCollection* collection = tutorials->GetCurrentTutorialCollection())
        for (const auto& tutorial : collection->m_tutorials)
            if (tutorial) player->CompleteTutorial(tutorial.Get());
}

TEST(Journeys, ArenaDetailsFromTheSlideAndAPvpPlayWithoutALobbyTellsNoMatch) {
    JourneyDriver d("pvp-offline");
    ASSERT_TRUE(MakeReturningPlayer(d));
    d.Start();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    CompleteTheWholeTutorial();
    ASSERT_TRUE(ServicesManager::Get<ITutorialManager>()->HasCompletedTutorialOfType(
        Kyr::Ulm::UlmMessageEnums::TutorialType::Ftue));
    ASSERT_TRUE(d.Tap(kMenu + "PvpButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp"));
    const std::string slide = "Pvp/ArenaStrip/StripContent/Viewport/Slides/ArenaSlideTemplate(Clone)/";
    ASSERT_TRUE(d.Tap(slide + "DetailsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/ArenaDetails"));
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp"));
    ASSERT_TRUE(d.Tap(slide + "PlayButton"));
    ASSERT_TRUE(d.WaitForText("No match found"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
}

}  // namespace
