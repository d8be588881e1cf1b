// The first-time tutorial at the desk, in four journeys that each start where the one before leaves the
// player (DeskJourney.h). The agreement and the tutorial's first match (the guide's welcome clicked away, the
// first card dragged into the zone the guide shows, a second card played under the guide's praise, the
// guide's first power once its charge is full, dragged where the hint shows), its result, the arena screen's
// way back to the menu and there the guide's first chest (claimed, tapped open, its rewards swiped up). The
// guide's first upgrade (the deck screen, the card the guide lifts, its details, the upgrade, back to the
// deck), the deck lesson the next time the deck is shown (its pages, the new card's use button the guide
// points at, the deck card it replaces, back to the menu, whose bar is then the guide's one match button) and
// that match, the tutorial's third level, to its result. A PvP match from the arena screen with the guide's
// first arena lesson (the opponent plays first, the guide's word tapped away), a card played, to its result
// and back to the arena. And the first stage picked on the chapter map, its popup, the match won with cards
// dragged onto its objective, the result with its reward collected, and the way back: the chapter map, the
// chapters, the menu and its PvP button.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "DeskJourney.h"
#include "RectTransform.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "boot/ProgressSlider.h"
#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "ui/Canvas.h"
#include "ui/RectTransformUtility.h"
#include "view/input/CardDraggable.h"

namespace DeskJourneys {
namespace {

// Where each journey leaves the player and the next one starts: what it changed of the player before it.
const std::string kAfterTheFirstChest = "after-the-first-chest.json";
const std::string kAfterTheGuidesMatch = "after-the-guides-match.json";
const std::string kAfterTheFirstArena = "after-the-first-arena.json";

TEST_F(DeskJourney, TheAgreementTheFirstTimeTutorialsFirstMatchAndItsChestArePlayedWithTheMouse) {
    // The tutorial's match is won before its clock runs out: it keeps the level's pace.
    ASSERT_NO_FATAL_FAILURE(Start({}, 30));
    Desk& desk = *this->desk;

    d.Note("signed in on the lobby, the agreement");
    ASSERT_TRUE(desk.WaitFor(LobbyConnected, "the lobby connected", 3000));
    ASSERT_TRUE(
        desk.WaitFor([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }, "the agreement", 3000));
    EXPECT_EQ(lobby->Received("Register"), 1);
    desk.Shot("agreement");
    ASSERT_TRUE(desk.Click("BootCanvas/EulaPanel/AcceptEula"));

    d.Note("the first-time tutorial's match, found through the lobby once the agreement is played");
    ASSERT_TRUE(desk.IntoTheMatch([&] {
        return desk.Click("BootCanvas/EulaPanel/PlayButton") &&
               desk.WaitFor(
                   [&] { return Player()->GetEulaVersionAccepted() == ProgressSlider::CURRENT_EULA_VERSION; },
                   "the agreement recorded");
    }));
    EXPECT_TRUE(
        desk.WaitFor([&] { return lobby->Received("AcceptEULAVersion") == 1; }, "the lobby told", 600));
    EXPECT_EQ(server->Received("Connect"), 1);
    EXPECT_TRUE(desk.WaitFor(HeroAboveTheHand, "the hero above the hand", 600));
    desk.Shot("tutorial-match");
    // The guide's welcome, clicked away as a person does: again while it does not go.
    ASSERT_TRUE(desk.WaitFor([] { return GuideOpen(true); }, "the guide's welcome", 60 * 15));
    desk.Shot("tutorial-welcome");
    ASSERT_TRUE(desk.ClickTheGuideAway());
    ASSERT_TRUE(desk.WaitFor([] { return !GuideWaitsForAClick(); }, "the guide's welcome closed", 600));
    // The guide's next step: the zone where the first card goes, shown, and what to do there said.
    ASSERT_TRUE(desk.WaitFor([] { return Match() && !Match()->TutorialTriggerAreas().empty(); }, "the zone"));
    EXPECT_EQ(Match()->TutorialTriggerAreas().front()._groupId, 1);
    EXPECT_FALSE(TutorialDialogButton()) << "the dialog still takes the pointer";
    desk.Shot("tutorial-zone");
    EXPECT_EQ(server->Received("PreGameTutorialComplete"), 1);

    d.Note("the first card dropped in its zone");
    const auto zone = Match()->TutorialTriggerAreas().front();
    const rt::Vector3 zoneOnScreen =
        rt::Camera::GetMain()->WorldToScreenPoint({zone._center.x, zone._center.y, 0});
    d.Note("zone on screen " + std::to_string(zoneOnScreen.x) + ", " + std::to_string(zoneOnScreen.y));
    const int playsBefore = server->Received("PlayCard");
    ASSERT_TRUE(desk.Drag(d.Find(HandCard(0)), {zoneOnScreen.x, zoneOnScreen.y}));
    ASSERT_TRUE(
        desk.WaitFor([&] { return server->Received("PlayCard") > playsBefore; }, "the card played", 600));
    desk.Shot("tutorial-card-played");

    d.Note("the guide's praise, which leaves the hand free, and the match played to its end");
    ASSERT_TRUE(desk.WaitFor([] { return GuideOpen(false); }, "the guide's praise", 60 * 15));
    EXPECT_FALSE(TutorialDialog::Instance()->DisableInputs()) << "the praise waits for no tap";
    EXPECT_TRUE(desk.WaitFor(Desk::BubbleSpeaks, "the praise's words", 120));
    desk.Frames(2);
    desk.Shot("tutorial-praise");
    EXPECT_TRUE(desk.PlayCard(HandCard(1), [&] { return server->Received("PlayCard"); }))
        << "a second card, as the guide says";

    d.Note("the power's charge full: the guide's first power, dragged where the hint shows");
    ASSERT_TRUE(desk.GuideTapped("the guide on the power", "tutorial-power"));
    ASSERT_TRUE(
        desk.WaitFor([] { return Match() && !Match()->TutorialTriggerAreas().empty(); }, "the power's zone"));
    const auto powerZone = Match()->TutorialTriggerAreas().front();
    const rt::Vector3 powerZoneOnScreen =
        rt::Camera::GetMain()->WorldToScreenPoint({powerZone._center.x, powerZone._center.y, 0});
    const int powersBefore = server->Received("PlayPower");
    desk.Shot("tutorial-power-hint");
    {
        // The power card lifted above the guide's dimmed screen stays the size of a hand card.
        const rt::GameObject* power = ActiveNamed("Power card");
        const auto* rect = power ? dynamic_cast<const rt::RectTransform*>(power->GetTransform()) : nullptr;
        ASSERT_NE(rect, nullptr);
        std::array<rt::Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        const rt::Canvas* canvas = power->GetComponentInParent<rt::Canvas>();
        const rt::Camera* camera =
            canvas && canvas->GetRootCanvas()->GetRenderMode() != rt::RenderMode::ScreenSpaceOverlay
                ? canvas->GetRootCanvas()->GetEventCamera()
                : nullptr;
        const float tall = rt::RectTransformUtility::WorldToScreenPoint(camera, corners[1]).y -
                           rt::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).y;
        d.Note("the lifted power card: " + std::to_string(tall) + " pixels tall");
        EXPECT_LT(tall, rt::Screen::GetHeight() * 0.3f) << "the lifted power card is drawn huge";
        EXPECT_GT(tall, 0.0f);
    }
    ASSERT_TRUE(desk.Drag(ActiveNamed("Power card"), {powerZoneOnScreen.x, powerZoneOnScreen.y}));
    ASSERT_TRUE(
        desk.WaitFor([&] { return server->Received("PlayPower") > powersBefore; }, "the power played", 600));
    desk.Shot("tutorial-power-played");
    EXPECT_TRUE(
        desk.WaitFor([&] { return Player()->IsTutorialCompleted(300); }, "the power lesson done", 60 * 10));

    d.Note("the tutorial match's result, its reward, and on to the menu");
    ASSERT_FALSE(desk.ToTheResult("PvpResult").empty());
    desk.Shot("tutorial-result");
    ASSERT_TRUE(desk.LeaveTheResult("PvpResult"));
    // The result leads to the arena screen, and the chest's lesson takes the player on to the main menu
    // with no press of the player's (who would not know to look for it there).
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));

    d.Note("the first chest, as the guide says");
    ASSERT_TRUE(desk.WaitFor([] { return GuideOpen(true); }, "the guide's chest", 60 * 15));
    ASSERT_TRUE(desk.WaitFor(Desk::BubbleSpeaks, "the guide's chest in words", 120));
    desk.Frames(2);
    desk.Shot("tutorial-chest-dialog");
    ASSERT_TRUE(desk.ClickTheGuideAway());
    ASSERT_TRUE(desk.WaitForContext("Contexts/OpenChest", 60 * 15));
    EXPECT_EQ(lobby->Received("RequestClaimTutorialChest"), 1);
    desk.Frames(30);
    desk.Shot("chest");
    ASSERT_TRUE(desk.ClickObject(d.Find("OpenChest(Clone)/OpenChestContent/Chest")));
    // The rewards come one by one on a carousel, each swiped up; the last one leaves the screen.
    bool shotReward = false;
    for (int swipe = 0; swipe < 20 && d.CurrentContext() == "Contexts/OpenChest"; ++swipe) {
        desk.Frames(60);
        rt::GameObject* carousel = d.Find("OpenChest(Clone)/OpenChestContent/Caroussel");
        if (!carousel || d.InTransition()) continue;
        if (!std::exchange(shotReward, true)) desk.Shot("chest-reward");
        desk.Drag(carousel, {rt::Screen::GetWidth() * 0.5f, rt::Screen::GetHeight() * 0.97f});
    }
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
    EXPECT_EQ(lobby->Received("RequestGetAllRewardsFromChests"), 1);
    desk.Shot("menu-after-chest");

    // The first-time tutorial's lessons told to the lobby with the chest's; their last one confirmed opens
    // the campaign's first chapter.
    ASSERT_TRUE(desk.WaitFor([&] { return Player()->GetCurrentChapter() == 1; }, "the first chapter", 600));
    ExpectThePlayerToBe({kAfterTheFirstChest});
}

TEST_F(DeskJourney, TheGuidesUpgradeAndDeckLessonsAndItsMatchArePlayedWithTheMouse) {
    // The guide's match is played to its clock: a short one.
    ASSERT_NO_FATAL_FAILURE(StartAtTheMainMenu({kAfterTheFirstChest}, 12));
    Desk& desk = *this->desk;

    d.Note("a card upgraded, as the guide shows");
    ASSERT_TRUE(desk.GuideTapped("the guide's upgrade", "tutorial-upgrade-dialog"));
    ASSERT_TRUE(desk.Click("MainMenuCanvas/MainMenu/MainMenuContent/DeckButton"));
    ASSERT_TRUE(
        desk.WaitFor([&] { return d.CurrentContext().rfind("Contexts/Deck", 0) == 0 && !d.InTransition(); },
                     "the deck screen"));
    desk.Frames(60);
    desk.Shot("deck");
    // The card the guide lifts above the dimmed screen, its details button.
    ASSERT_TRUE(desk.ClickObject(ButtonWhere([](const std::string& path) {
        return path.find("TutorialHighlight/") != std::string::npos && EndsWith(path, "/InfoButton");
    })));
    ASSERT_TRUE(desk.WaitForContext("Contexts/CardDetails"));
    ASSERT_TRUE(desk.GuideTapped("the guide on upgrades", "tutorial-card-details"));
    desk.Frames(30);
    constexpr int32_t kFireball = -1557263312;
    const int32_t level = Player()->GetGadgetLevel(kFireball);
    ASSERT_TRUE(desk.Click("Deck(Clone)/CardDetails/CardDetailsContent/UpgradeButton"));
    ASSERT_TRUE(desk.WaitFor([&] { return Player()->GetGadgetLevel(kFireball) == level + 1; },
                             "the card a level up"));
    EXPECT_EQ(lobby->Received("RequestUpgradeCard"), 1);
    desk.Frames(60);
    desk.Shot("card-upgraded");
    ASSERT_TRUE(desk.Click("Deck(Clone)/CardDetails/CardDetailsContent/CloseButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/DeckCollection"));
    ASSERT_TRUE(desk.GuideTapped("the guide's word on the upgrade", "tutorial-upgrade-done"));
    EXPECT_TRUE(desk.WaitFor([&] { return Player()->IsTutorialCompleted(400); }, "the upgrade lesson done"));
    desk.Shot("deck-after-upgrade");

    d.Note(
        "the deck lesson, the next time the deck is shown: its pages, a new card put in the deck, and "
        "the guide's way to a match");
    ASSERT_TRUE(desk.Click("Deck(Clone)/DeckContent/BackButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
    ASSERT_TRUE(desk.Click("MainMenuCanvas/MainMenu/MainMenuContent/DeckButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/TutorialPanels", 60 * 15));
    desk.Frames(30);
    desk.Shot("tutorial-deck-pages");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("ScrollablePanelsContent/ContinueButton")));
    ASSERT_TRUE(
        desk.WaitFor([&] { return d.CurrentContext().rfind("Contexts/Deck", 0) == 0 && !d.InTransition(); },
                     "the deck screen again"));
    // The new cards' use buttons lifted above the dimmed screen; the one the guide's hand points at taken.
    const auto liftedUse = [] {
        return ButtonsWhere([](const std::string& path) {
            return path.find("TutorialHighlight/") != std::string::npos && EndsWith(path, "/UseButton");
        });
    };
    ASSERT_TRUE(desk.WaitFor([&] { return liftedUse().size() == 4 && PointedByTheGuide(liftedUse()); },
                             "the new cards' use buttons lifted, one pointed at"));
    desk.Frames(30);
    desk.Shot("tutorial-deck-use");
    ASSERT_TRUE(desk.ClickObject(PointedByTheGuide(liftedUse())));
    ASSERT_TRUE(desk.WaitForContext("Contexts/DeckCardUpdater"));
    ASSERT_TRUE(desk.GuideTapped("the guide's word on the deck", "tutorial-deck-done"));
    // The card takes the place of the deck card tapped.
    const auto deckHolds = [&](int32_t card) {
        const auto* deck = Player()->GetCurrentDeck();
        return deck && std::find(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.end(), card) !=
                           deck->m_cardIdHashCodes.end();
    };
    constexpr int32_t kSpikeTrap = -551360641;
    EXPECT_FALSE(deckHolds(kSpikeTrap));
    // The guide's word tapped away leaves the card's placing open, the guide's last words on screen: the deck
    // card it replaces, tapped.
    ASSERT_EQ(d.CurrentContext(), "Contexts/DeckCardUpdater");
    desk.Frames(30);
    EXPECT_TRUE(Desk::BubbleSpeaks()) << "no words say what to tap while the card is placed";
    desk.Shot("deck-placing-the-card");
    ASSERT_TRUE(desk.Click("Deck(Clone)/DeckContent/DeckStripFrame/DeckStrip/Slot2/InfoButton"));
    ASSERT_TRUE(desk.WaitFor([&] { return deckHolds(kSpikeTrap); }, "the new card in the deck"));
    EXPECT_EQ(lobby->Received("RequestUpdateDeck"), 1);
    desk.Frames(60);
    desk.Shot("deck-with-new-card");
    ASSERT_TRUE(desk.Click("Deck(Clone)/DeckContent/BackButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
    // The menu's bar is one button now: the guide's match.
    ASSERT_TRUE(desk.WaitFor(
        [] { return ButtonEndingWith("TutorialBottomBarButton/BottomBarPanel/PvPButton") != nullptr; },
        "the guide's match button"));
    desk.Frames(30);
    desk.Shot("tutorial-deck-to-match");
    ASSERT_TRUE(desk.IntoTheMatch([&] {
        return desk.ClickObject(ButtonEndingWith("TutorialBottomBarButton/BottomBarPanel/PvPButton"));
    }));
    EXPECT_TRUE(desk.WaitFor([&] { return Player()->IsTutorialCompleted(500); }, "the deck lesson done"));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvP());
    ASSERT_TRUE(Match()->IsTutorialLevel() && Match()->CurrentLevelInfo());
    EXPECT_EQ(Match()->CurrentLevelInfo()->LevelId(), 3)
        << "the guide's match is not the tutorial's third level";
    desk.Shot("tutorial-arena-match");
    EXPECT_TRUE(desk.PlayCard(HandCard(0), [&] { return server->Received("PlayCard"); }));
    ASSERT_FALSE(desk.ToTheResult("PvpResult").empty());
    desk.Shot("tutorial-arena-result");
    ASSERT_TRUE(desk.LeaveTheResult("PvpResult"));
    ExpectThePlayerToBe({kAfterTheFirstChest, kAfterTheGuidesMatch});
}

TEST_F(DeskJourney, APvpMatchFromTheArenaScreenWithTheGuidesFirstArenaLessonIsPlayedWithTheMouse) {
    // The PvP match is played to its clock once the lesson and its card are done: a short one.
    ASSERT_NO_FATAL_FAILURE(StartAtTheMainMenu({kAfterTheFirstChest, kAfterTheGuidesMatch}, 15));
    Desk& desk = *this->desk;

    d.Note("a PvP match found through the lobby from the arena screen, and the guide's first arena lesson");
    ASSERT_TRUE(desk.Click("MainMenuCanvas/MainMenu/MainMenuContent/PvpButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pvp"));
    desk.Frames(30);
    desk.Shot("arena");
    ASSERT_TRUE(desk.IntoTheMatch(
        [&] { return desk.ClickObject(ButtonEndingWith("ArenaSlideTemplate(Clone)/PlayButton")); }));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvP());
    EXPECT_TRUE(HeroAboveTheHand()) << "the arena frames the hero under the hand";
    desk.Shot("pvp-match");
    // The lesson at the clock's start: the server deals its deck and the opponent plays first, then the
    // guide.
    ASSERT_TRUE(desk.GuideTapped("the guide in the arena", "tutorial-first-arena"));
    EXPECT_FALSE(server->LinesStartingWith("TUTORIAL STEP 804 played").empty())
        << "the opponent played nothing";
    EXPECT_FALSE(server->LinesStartingWith("TUTORIAL STEP 803 played").empty())
        << "the lesson's deck was not dealt";
    EXPECT_TRUE(desk.WaitFor([&] { return Player()->IsTutorialCompleted(800); }, "the arena lesson done"));
    EXPECT_TRUE(desk.PlayCard(HandCard(0), [&] { return server->Received("PlayCard"); }))
        << "a card of the hand played";
    desk.Shot("pvp-card-played");
    ASSERT_FALSE(desk.ToTheResult("PvpResult").empty());
    desk.Shot("pvp-result");
    ASSERT_TRUE(desk.Click("ResultCanvas/PvpResult/Panel/Continue button"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pvp", 60 * 30));
    desk.Shot("arena-after-pvp");
    // The first-time tutorial's last lesson confirmed by the lobby opens the campaign's first chapter.
    ASSERT_TRUE(desk.WaitFor([&] { return Player()->GetCurrentChapter() == 1; }, "the first chapter", 600));
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("Pvp(Clone)/BackButton")));
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
    ExpectThePlayerToBe({kAfterTheFirstChest, kAfterTheGuidesMatch, kAfterTheFirstArena});
}

TEST_F(DeskJourney, AStageOfTheChapterMapIsWonWithTheMouseAndItsRewardCollected) {
    // A stage ends when its objective falls; its clock only has to outlast that.
    ASSERT_NO_FATAL_FAILURE(
        StartAtTheMainMenu({kAfterTheFirstChest, kAfterTheGuidesMatch, kAfterTheFirstArena}, 30));
    Desk& desk = *this->desk;

    d.Note("a stage picked on the chapter map, played to its result, and its reward collected");
    ASSERT_TRUE(desk.Click("MainMenuCanvas/MainMenu/MainMenuContent/PveButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pve"));
    desk.Frames(30);
    desk.Shot("chapters");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("WorldSlide(Clone)/ExploreButton")));
    ASSERT_TRUE(desk.WaitForContext("Contexts/PveMap"));
    desk.Frames(30);
    desk.Shot("chapter-map");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("MissionButtons/LevelPin_01")));
    ASSERT_TRUE(desk.WaitForContext("Contexts/PveLevelInfo"));
    desk.Frames(30);
    const std::string stageName = d.ReadText("PveLevelInfo/PveLevelInfoContent/Box/ObjectiveTitle");
    EXPECT_FALSE(stageName.empty()) << "the stage popup names no stage";
    d.Note("the stage: " + stageName);
    desk.Shot("stage-popup");
    const int32_t tier1Before = Player()->GetCardResourceTier1();
    ASSERT_TRUE(desk.IntoTheMatch(
        [&] { return desk.ClickObject(ButtonEndingWith("PveLevelInfoContent/Box/StartButton")); }));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvE.first);
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 1);
    EXPECT_TRUE(HeroAboveTheHand()) << "the stage frames the hero under the hand";
    desk.Shot("stage-match");
    // As a person pushes towards the stage's objective at the level's far end: each card the mana bar pays
    // for, dropped as far along the level as the card accepts.
    const auto stagePlayed = [&] { return server->Received("PlayCard"); };
    const int stagePlaysBefore = stagePlayed();
    const auto affordable = [&](int slot) {
        const rt::GameObject* card = d.Find(HandCard(slot));
        const auto* draggable = card ? card->GetComponent<ProjectVantor::View::CardDraggable>() : nullptr;
        const auto* info = draggable && draggable->GetCard() ? draggable->GetCard()->CardInfo() : nullptr;
        return info && Match() && Match()->CurrentMana() >= static_cast<float>(info->ManaCost());
    };
    for (int round = 0; round < 600 && !desk.MatchOver(); ++round) {
        const int slot = round % 4;
        if (!affordable(slot)) {
            desk.Frames(15);
            continue;
        }
        if (desk.PlayCard(HandCard(slot), stagePlayed,
                          {{0.9f, 0.36f}, {0.75f, 0.36f}, {0.6f, 0.36f}, {0.45f, 0.36f}, {0.3f, 0.36f}}) &&
            stagePlayed() == stagePlaysBefore + 1) {
            desk.Frames(30);
            desk.Shot("stage-card-played");
        }
    }
    EXPECT_GE(stagePlayed() - stagePlaysBefore, 2) << "the stage took fewer than two cards";
    const std::string stageEnd = desk.ToTheResult("PveResult", "matchResult {\"winner\":true}");
    ASSERT_EQ(stageEnd.rfind("MATCH OVER won", 0), 0u) << "the stage was not won: " << stageEnd;
    desk.Frames(60);
    // The stage moved quests, whose tab opens first: the rewards are on the result tab.
    ASSERT_TRUE(desk.Click("ResultCanvas/PveResult/Panel/Result tab"));
    desk.Frames(10);
    EXPECT_FALSE(d.ReadText("ResultCanvas/PveResult/Panel/Rewards/Reward 0/Amount").empty())
        << "the result shows no reward";
    desk.Shot("stage-result");
    ASSERT_TRUE(desk.LeaveTheResult("PveResult"));
    EXPECT_GT(Player()->GetCardResourceTier1(), tier1Before) << "the stage's reward was not collected";
    EXPECT_TRUE(Player()->IsLevelDone(1)) << "the won stage is not recorded";
    d.Note("back on the chapter map, and from there to the menu, whose buttons answer");
    ASSERT_TRUE(desk.WaitForContext("Contexts/PveMap", 60 * 30));
    desk.Frames(30);
    desk.Shot("after-stage");
    ASSERT_TRUE(desk.Click("Pve/PveMap/PveMapContent/BackButton"))
        << "the chapter map is not what the window shows";
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pve"));
    desk.Frames(30);
    desk.Shot("chapters-after-stage");
    ASSERT_TRUE(desk.Click("Pve/PveContent/BackButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
    desk.Shot("menu-after-stage");
    ASSERT_TRUE(desk.Click("MainMenuCanvas/MainMenu/MainMenuContent/PvpButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pvp"));
    desk.Frames(30);
    desk.Shot("arena-after-stage");
}

}  // namespace
}  // namespace DeskJourneys
