// A careless player's storm of clicks, drags and back presses (InputStorm.h) on every screen the main menu
// opens and in the first-time tutorial's first match, each from its own seed; afterwards a known button
// still answers. The storms never press the buttons that quit the game or leave the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputStorm.h"
#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "input/Input.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "ui/EventSystem.h"
#include "ui/framework/menus/DOTweenMenu.h"

namespace Journeys {
namespace {

using ProjectVantor::Match::GameController;

// The element the pointer finds first at `at` is, or lies inside, an object of one of `names`.
bool Over(rt::Vector2 at, const std::vector<std::string>& names) {
    rt::EventSystem* events = rt::EventSystem::GetCurrent();
    if (!events) return false;
    rt::PointerEventData pointer(events);
    pointer.position = at;
    std::vector<rt::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (const rt::Transform* t = hits.front().gameObject->GetTransform(); t; t = t->GetParent())
        for (const std::string& name : names)
            if (t->GetGameObject()->GetName() == name) return true;
    return false;
}

// What a storm never presses: quitting the game, leaving the match.
bool Leaves(rt::Vector2 at) {
    return Over(at, {"QuitButton", "Quit button", "Leave button"});
}

// The path JourneyDriver finds `object` by.
std::string PathOf(const rt::GameObject* object) {
    std::string path;
    for (const rt::Transform* t = object->GetTransform(); t; t = t->GetParent()) {
        std::string name = t->GetGameObject()->GetName();
        if (!t->GetParent() && name.size() > 7 && name.compare(name.size() - 7, 7, "(Clone)") == 0)
            name.resize(name.size() - 7);
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

// The connection popup a storm may have brought up (a match asked for offline), closed by its button as a
// player does; true when there was one.
bool CloseTheConnectionPopup(JourneyDriver& d) {
    using ProjectVantor::Session::ConnectionErrorPopup;
    ConnectionErrorPopup* popup = ConnectionErrorPopup::Instance();
    if (!ConnectionErrorPopup::IsPopupVisible() || !popup || !popup->_button) return false;
    rt::GameObject* button = popup->_button->GetGameObject();
    if (!button->IsActiveInHierarchy()) return false;
    return d.Tap(PathOf(button));
}

// Back presses (and the connection popup's button) until the main menu shows; the longest wait for an
// answer is given time to end first.
bool BackToTheMainMenu(JourneyDriver& d) {
    for (int i = 0; i < 12; ++i) {
        d.Frames(40);
        if (CloseTheConnectionPopup(d)) continue;
        if (d.CurrentContext() == "Contexts/MainMenu" && !d.InTransition()) break;
        d.Back();
    }
    return d.WaitFor(
        [&] {
            CloseTheConnectionPopup(d);
            return d.CurrentContext() == "Contexts/MainMenu" && !d.InTransition() &&
                   !ProjectVantor::Session::ConnectionErrorPopup::IsPopupVisible();
        },
        "the main menu", 60 * 20);
}

TEST(InputStorm, EveryScreenTheMainMenuOpensStillAnswersAfterAStorm) {
    struct Case {
        const char* button;
        uint32_t seed;
    };
    const std::vector<Case> cases = {
        {"DeckButton", 101},     {"ShopButton", 102},        {"SettingsButton", 103},
        {"MessageButton", 104},  {"PveButton", 105},         {"PvpButton", 106},
        {"QuestsButton", 107},   {"MissionsButton", 108},    {"AchievementsButton", 109},
        {"DeckSelector", 110},   {"MessageOfTheDayButton", 111}, {"LeaderboardButton", 112},
        {"SpecialEventButton", 113},
    };
    JourneyDriver d("storm-menus");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        d.Note(std::string("the screen of ") + c.button + ", then a storm");
        ASSERT_TRUE(BackToTheMainMenu(d));
        if (d.Find(kMenu + c.button)) {
            EXPECT_TRUE(d.Tap(kMenu + c.button));
            d.Frames(60);
        }
        Storm(d, c.seed, 80, Leaves);
        ASSERT_TRUE(BackToTheMainMenu(d));
        // The known button: the settings open and close again.
        ASSERT_TRUE(d.Tap(kMenu + "SettingsButton"));
        ASSERT_TRUE(d.WaitForContext("Contexts/Settings"));
        ASSERT_TRUE(BackToTheMainMenu(d));
    }
}

TEST(InputStorm, TheFirstMatchAnswersAfterFastClicksThroughTheGuideAndAStorm) {
    JourneyDriver d("storm-first-match");
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content", SessionTest::SourceDir() + "/assets/resources", "--match-seconds",
                        "120"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    PeerProcess lobby("vantor-lobby-peer", SessionTest::SourceDir() + "/tools/peers/play/lobby.json",
                      {"--game-server-port", std::to_string(server.Port())});
    ASSERT_GT(lobby.Port(), 0) << "the lobby peer did not start";
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    ASSERT_TRUE(d.WaitFor(LobbyConnected, "the lobby connected", 3000));
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    // From here the frames keep the game server's pace, which plays the match in real time.
    d.SetRealTimePerFrame(std::chrono::milliseconds(16));

    d.Note("clicks while the match still joins its game server");
    Storm(d, 201, 20, Leaves);
    // The storm may have clicked the guide's welcome away already; otherwise it is clicked through now.
    auto welcomeOpen = [] {
        auto* dialog = TutorialDialog::Instance();
        return dialog && dialog->State() == MENU_STATE::Opened && dialog->DisableInputs();
    };
    auto zoneShown = [] {
        auto* c = GameController::Instance();
        return c && c->IsInitialized() && !c->TutorialTriggerAreas().empty();
    };
    ASSERT_TRUE(d.WaitFor([&] { return welcomeOpen() || zoneShown(); }, "the guide's welcome", 60 * 15));
    if (welcomeOpen()) {
        d.Note("the guide's bubbles clicked through: six clicks 120 ms apart, 0.8 s after the first shows");
        d.Frames(48);
        for (int i = 0; i < 6; ++i) {
            rt::Input::InjectMousePosition({rt::Screen::GetWidth() * 0.35f, rt::Screen::GetHeight() * 0.8f});
            d.Frames(1);
            rt::Input::InjectMouseButton(0, true);
            d.Frames(1);
            rt::Input::InjectMouseButton(0, false);
            d.Frames(5);
        }
    }
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->IsInitialized() && !c->TutorialTriggerAreas().empty() &&
                   !(TutorialDialog::Instance() && TutorialDialog::Instance()->DisableInputs());
        },
        "the match running and the guide's zone", 60 * 15));
    Storm(d, 202, 60, Leaves);

    d.Note("the known buttons: the menu button, the popup's stay button, a card played");
    const std::string stay = "Game/MatchCanvas/Exit tutorial popup/Exit tutorial popup content/Stay button";
    d.Frames(60);
    // The storm's back presses may have left the quit dialog up: a player stays.
    if (d.Find(stay)) {
        ASSERT_TRUE(d.Tap(stay));
        ASSERT_TRUE(d.WaitFor([&] { return !d.Find(stay); }, "the quit dialog closed", 120));
        d.Frames(60);
    }
    ASSERT_TRUE(d.Tap("Game/MatchCanvas/HUD/Pause button"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(stay) != nullptr; }, "the quit dialog", 240));
    d.Frames(30);
    ASSERT_TRUE(d.Tap(stay));
    ASSERT_TRUE(d.WaitFor([&] { return !d.Find(stay); }, "the quit dialog closed", 120));
    // A card played. The storm's own drags may already have played the zone's card, and the guide then goes on
    // to its power lesson, in which the hand's cards are played anywhere they may go; on a slow machine they may
    // even have won the match, whose end then leaves the game for the menus (nothing is left to play).
    auto plays = [&] { return server.Received("PlayCard"); };
    const int before = plays();
    auto over = [] { return !GameController::Instance() || GameController::Instance()->GameOver(); };
    auto leavesTheGame = [&] {
        d.Note("the match is over: its end is the known answer");
        return d.WaitFor([&] { return d.CurrentContext() != "Contexts/Game"; }, "the game left", 60 * 60);
    };
    GameController* match = GameController::Instance();
    ASSERT_NE(match, nullptr);
    if (!match->TutorialTriggerAreas().empty() && !over()) {
        const auto zone = match->TutorialTriggerAreas().front();
        EXPECT_TRUE(d.Drag("Game/MatchCanvas/HUD/Card section/Cards container/Card slot 0/Card 0",
                           JourneyDriver::WorldToScreen({zone._center.x, zone._center.y, 0})));
        if (!d.WaitFor([&] { return plays() > before || over(); }, "the card played in the zone", 600)) {
            EXPECT_TRUE(PlayHandCard(d, 1, plays) || over());
        }
    } else if (!over()) {
        EXPECT_TRUE(PlayHandCard(d, 1, plays) || over());
    }
    if (plays() == before) {
        EXPECT_TRUE(over() && leavesTheGame()) << "no card played, and the match goes on";
    }
}

}  // namespace
}  // namespace Journeys
