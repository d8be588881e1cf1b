// A person at the desk: the client in a real window on a virtual display (Xvfb), signed in against the
// scripted lobby through the title storage that names it, its match on the game-server peer's play mode,
// driven only by mouse clicks and drags sent as window-system events: the agreement, the first-time
// tutorial's match found through the lobby, the guide's welcome clicked away, the first card dragged into
// the zone the guide shows, a second card played under the guide's praise, the guide's first power once its
// charge is full (dragged where the hint shows), the match to its end, its result, the arena screen's way
// back to the menu, and there the guide's first chest (claimed, tapped open, its rewards swiped up) and first
// upgrade (the deck screen, the card the guide lifts, its details, the upgrade, back to the deck), the deck
// lesson the next time the deck is shown (its pages, the new card's use button the guide points at, the deck
// card it replaces, back to the menu, whose bar is then the guide's one match button) and that match, the
// tutorial's third level found through the lobby, to its result; then a PvP match from the arena screen with
// the guide's first arena lesson (the opponent plays first, the guide's word tapped away), a card played, to
// its result and back to the arena, and last the first stage picked on the chapter map, its popup, the match
// won with cards dragged onto its objective, the result with its reward collected, and the way back: the
// chapter map, the chapters, the menu and its PvP button. Each screen is checked and photographed
// (/tmp/vantor-journeys/desk-*.png).
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "PeerJourneys.h"
#include "RectTransform.h"
#include "SceneManager.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "content/boot/ProgressSlider.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "rendering/Camera.h"
#include "rendering/PngCodec.h"
#include "rendering/Screen.h"
#include "support/VirtualDisplay.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransformUtility.h"
#include "view/input/CardDraggable.h"
#include "window/SdlWindow.h"

namespace {

namespace fs = std::filesystem;
using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;

using TestSupport::VirtualDisplay;

// The path of an object in its scene ("Root/Child/...").
std::string PathOf(const rt::GameObject* object) {
    std::string path;
    for (const rt::Transform* t = object->GetTransform(); t; t = t->GetParent())
        path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

rt::GameObject* TutorialDialogButton();

// The running client's window: frames as the executable's loop runs them (events in, the step, the picture
// drawn and presented, paced to the frame rate, so the peers' real time goes with the client's), and a
// person's input as window-system events: the pointer moved, the left button pressed and released.
class Desk {
public:
    explicit Desk(JourneyDriver& d) : d_(d) {}
    ~Desk() {
        if (window_) d_.App().SetBackend(nullptr);
    }

    bool Open() {
        // A laptop's window: the size the match's interface is laid out for.
        rt::Screen::SetResolution(1280, 720);
        std::string why;
        window_ = rt::SdlWindow::Open("vantor desk", &why);
        if (!window_) {
            d_.Note("no window: " + why);
            return false;
        }
        d_.App().SetBackend(window_.get());
        return true;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            window_->BeforeFrame();
            d_.App().Step(1.0f / 60);
            window_->AfterFrame();
        }
    }
    bool WaitFor(const std::function<bool()>& done, const std::string& what, int maxFrames = 1800) {
        d_.Note("wait for " + what);
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        if (done()) return true;
        Fail("gave up waiting for " + what + " (context \"" + d_.CurrentContext() + "\")");
        return false;
    }
    bool WaitForContext(const std::string& tag, int maxFrames = 1800) {
        return WaitFor([&] { return d_.CurrentContext() == tag && !d_.InTransition(); }, "context " + tag,
                       maxFrames);
    }

    // The middle of a UI element, where the pointer finds it first; false (with the reason) otherwise.
    bool PointOf(rt::GameObject* target, const std::string& path, rt::Vector2& at) {
        const auto* rect = target ? dynamic_cast<const rt::RectTransform*>(target->GetTransform()) : nullptr;
        if (!rect) {
            Fail("no active UI element at " + path);
            return false;
        }
        std::array<rt::Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        const rt::Canvas* canvas = target->GetComponentInParent<rt::Canvas>();
        const rt::Camera* camera = nullptr;
        if (canvas && canvas->GetRootCanvas()->GetRenderMode() != rt::RenderMode::ScreenSpaceOverlay)
            camera = canvas->GetRootCanvas()->GetEventCamera();
        at = rt::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        rt::EventSystem* events = rt::EventSystem::GetCurrent();
        rt::PointerEventData pointer(events);
        pointer.position = at;
        std::vector<rt::RaycastResult> hits;
        if (events) events->RaycastAll(pointer, hits);
        if (hits.empty()) {
            Fail("nothing takes the pointer at " + path);
            return false;
        }
        for (const rt::Transform* t = hits.front().gameObject.Get()->GetTransform(); t; t = t->GetParent())
            if (t->GetGameObject() == target) return true;
        Fail(path + " is covered by \"" + hits.front().gameObject.Get()->GetName() + "\"");
        return false;
    }

    bool Click(const std::string& path) {
        d_.Note("click " + path);
        rt::Vector2 at;
        if (!PointOf(d_.Find(path), path, at)) return false;
        ClickAt(at);
        return true;
    }
    bool ClickObject(rt::GameObject* target) {
        const std::string name = target ? target->GetName() : std::string("nothing");
        d_.Note("click " + name);
        rt::Vector2 at;
        if (!PointOf(target, name, at)) return false;
        ClickAt(at);
        return true;
    }
    void ClickAt(rt::Vector2 at) {
        Mouse(SDL_MOUSEMOTION, at, false);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONDOWN, at, true);
        Frames(2);
        Mouse(SDL_MOUSEBUTTONUP, at, false);
        Frames(2);
    }
    // A press on `from`, the pointer carried to `to` over a few frames with the button held, released there.
    void DragAt(rt::Vector2 from, rt::Vector2 to, int steps = 12) {
        Mouse(SDL_MOUSEMOTION, from, false);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONDOWN, from, true);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Mouse(SDL_MOUSEMOTION, from + (to - from) * t, true);
            Frames(1);
        }
        Frames(2);
        Mouse(SDL_MOUSEBUTTONUP, to, false);
        Frames(2);
    }
    bool Drag(rt::GameObject* card, rt::Vector2 to) {
        const std::string name = card ? card->GetName() : std::string("nothing");
        d_.Note("drag " + name + " to (" + std::to_string(to.x) + ", " + std::to_string(to.y) + ")");
        rt::Vector2 at;
        if (!PointOf(card, name, at)) return false;
        DragAt(at, to);
        return true;
    }
    // Plays the hand card at `path` as a person does: dropped just above the hand, and where the card refuses
    // that place, a little further along the level, until `played` counts one more play.
    using Spots = std::vector<std::array<float, 2>>;
    bool PlayCard(
        const std::string& path, const std::function<int()>& played,
        const Spots& spots = {
            {0.3f, 0.35f}, {0.45f, 0.35f}, {0.2f, 0.35f}, {0.6f, 0.35f}, {0.3f, 0.5f}, {0.75f, 0.4f}}) {
        const int before = played();
        for (const auto& spot : spots) {
            if (!Drag(d_.Find(path), {rt::Screen::GetWidth() * spot[0], rt::Screen::GetHeight() * spot[1]}))
                return false;
            for (int frame = 0; frame < 45 && played() == before; ++frame) Frames(1);
            if (played() > before) return true;
            d_.Note("the card took no play there: the next spot");
        }
        return false;
    }
    // A bubble takes its words a frame after it opens, and they are drawn the frame after.
    static bool BubbleSpeaks() {
        auto* dialog = TutorialDialog::Instance();
        auto* bubble = dialog ? dialog->CurrentSpeechBubble() : nullptr;
        if (!bubble || !bubble->GetGameObject()->IsActiveInHierarchy()) return false;
        const std::string words = bubble->ShownText();
        return words.find_first_not_of(" \n") != std::string::npos;
    }
    // The guide's page that waits for a tap: waited for, photographed as `shot`, tapped (again while it does
    // not go, as a person does) until the dialog has closed.
    bool GuideTapped(const std::string& what, const std::string& shot) {
        const auto waiting = [] {
            auto* dialog = TutorialDialog::Instance();
            return dialog && dialog->State() == MENU_STATE::Opened && dialog->DisableInputs() &&
                   TutorialDialogButton() != nullptr;
        };
        if (!WaitFor(waiting, what, 60 * 15)) return false;
        if (!WaitFor(BubbleSpeaks, what + " in words", 120)) return false;
        Frames(2);
        Shot(shot);
        for (int tap = 0; tap < 6 && waiting(); ++tap) {
            if (!ClickObject(TutorialDialogButton())) return false;
            Frames(45);
        }
        return WaitFor([&] { return !waiting(); }, what + " tapped away", 600);
    }
    // The window's picture of the current frame, in the journeys' pictures folder.
    std::string Shot(const std::string& name) {
        const fs::path folder = fs::temp_directory_path() / "vantor-journeys";
        std::error_code ec;
        fs::create_directories(folder, ec);
        const std::string path = (folder / ("desk-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(++shots_) + "-" + name + ".png"))
                                     .string();
        if (!rt::PngCodec::WriteFile(window_->DrawFrame(), path)) return {};
        d_.Note("screenshot " + path);
        return path;
    }

private:
    // Screen pixels (bottom-left origin) to window points (top-left origin).
    void Mouse(Uint32 type, rt::Vector2 screen, bool held) {
        int w = rt::Screen::GetWidth(), h = rt::Screen::GetHeight();
        if (SDL_Window* window = SDL_GetWindowFromID(1)) SDL_GetWindowSize(window, &w, &h);
        const float sx = static_cast<float>(w) / static_cast<float>(rt::Screen::GetWidth());
        const float sy = static_cast<float>(h) / static_cast<float>(rt::Screen::GetHeight());
        const int x = static_cast<int>(screen.x * sx);
        const int y = static_cast<int>((static_cast<float>(rt::Screen::GetHeight()) - screen.y) * sy);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        SDL_PushEvent(&e);
    }
    void Fail(const std::string& what) {
        const std::string picture = window_ ? Shot("failure") : std::string();
        d_.Note("FAILED: " + what + (picture.empty() ? "" : " (screenshot " + picture + ")"));
        // What the player could have clicked instead.
        rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
            if (!root->IsActiveInHierarchy()) return true;
            std::vector<rt::Button*> buttons;
            root->GetComponentsInChildren(buttons);
            for (const rt::Button* b : buttons) {
                if (!b->IsActiveAndEnabled()) continue;
                d_.Note("  a button: " + PathOf(b->GetGameObject()));
            }
            return true;
        });
    }

    JourneyDriver& d_;
    std::unique_ptr<rt::SdlWindow> window_;
    int shots_ = 0;
};

GameController* Match() {
    return GameController::Instance();
}

// The first active button whose path passes `wanted`, wherever its interface was placed.
rt::GameObject* ButtonWhere(const std::function<bool(const std::string&)>& wanted) {
    rt::GameObject* found = nullptr;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Button*> buttons;
        root->GetComponentsInChildren(buttons);
        for (rt::Button* b : buttons) {
            if (b->IsActiveAndEnabled() && wanted(PathOf(b->GetGameObject()))) {
                found = b->GetGameObject();
                return false;
            }
        }
        return true;
    });
    return found;
}

// Every active button whose path passes `wanted`.
std::vector<rt::GameObject*> ButtonsWhere(const std::function<bool(const std::string&)>& wanted) {
    std::vector<rt::GameObject*> found;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Button*> buttons;
        root->GetComponentsInChildren(buttons);
        for (rt::Button* b : buttons)
            if (b->IsActiveAndEnabled() && wanted(PathOf(b->GetGameObject()))) found.push_back(b->GetGameObject());
        return true;
    });
    return found;
}

// Of `candidates`, the one nearest to where the guide's hand points; none while the hand is not shown.
rt::GameObject* PointedByTheGuide(const std::vector<rt::GameObject*>& candidates) {
    const TutorialPointer* pointer = TutorialPointer::Instance();
    if (!pointer || !pointer->_pointer || !pointer->GetGameObject()->IsActiveInHierarchy()) return nullptr;
    const rt::Vector3 at = pointer->_pointer->GetPosition();
    rt::GameObject* best = nullptr;
    float nearest = 0;
    for (rt::GameObject* c : candidates) {
        const rt::Vector3 p = c->GetTransform()->GetPosition();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (!best || d < nearest) {
            best = c;
            nearest = d;
        }
    }
    return best;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

rt::GameObject* ButtonEndingWith(const std::string& suffix) {
    return ButtonWhere([&](const std::string& path) { return EndsWith(path, suffix); });
}

// The first active object of that name, wherever the tutorial lifted it.
rt::GameObject* ActiveNamed(const std::string& name) {
    rt::GameObject* found = nullptr;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Transform*> all;
        root->GetComponentsInChildren(all);
        for (rt::Transform* t : all)
            if (t->GetGameObject()->IsActiveInHierarchy() && t->GetGameObject()->GetName() == name) {
                found = t->GetGameObject();
                return false;
            }
        return true;
    });
    return found;
}

rt::GameObject* TutorialDialogButton() {
    return ButtonEndingWith("TutorialDialog/DialogPanel/CloseButton");
}

// The local hero is seen above the hand strip (400 of the match canvas's 1920 units, from the bottom).
bool HeroAboveTheHand() {
    const auto hero = Match() ? Match()->LocalHero() : std::nullopt;
    const rt::Camera* camera = rt::Camera::GetMain();
    if (!hero || !camera) return false;
    const rt::Vector3 at = camera->WorldToScreenPoint({hero->center.x, hero->center.y, 0});
    return at.y > rt::Screen::GetHeight() * 400.0f / 1920 && at.y < rt::Screen::GetHeight();
}

std::string HandCard(int index) {
    return "Game/MatchCanvas/HUD/Card section/Cards container/Card slot " + std::to_string(index) + "/Card " +
           std::to_string(index);
}

std::string SourcePath(const std::string& relative) {
    return (fs::path(SessionTest::SourceDir()) / relative).string();
}

TEST(DeskJourney, AtTheDeskTheFirstTimeTutorialAChestAnUpgradeAndAPvpMatchArePlayedWithTheMouse) {
    VirtualDisplay display;
    if (!display.Start("1920x1080x24"))
        GTEST_SKIP() << "no virtual display (Xvfb; tools/install-deps.sh installs it)";
    ::setenv("DISPLAY", display.Display().c_str(), 1);

    JourneyDriver d("desk");
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content", SourcePath("assets/resources"), "--match-seconds", "30"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    PeerProcess lobby("vantor-lobby-peer", SourcePath("tools/peers/play/lobby.json"),
                      {"--game-server-port", std::to_string(server.Port())});
    ASSERT_GT(lobby.Port(), 0) << "the lobby peer did not start";
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
    d.Start();
    Desk desk(d);
    ASSERT_TRUE(desk.Open());
    auto player = [] { return ServicesManager::Get<IPlayerResourcesManager>(); };

    d.Note("signed in on the lobby, the agreement");
    ASSERT_TRUE(desk.WaitFor(LobbyConnected, "the lobby connected", 3000));
    ASSERT_TRUE(
        desk.WaitFor([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }, "the agreement", 3000));
    EXPECT_EQ(lobby.Received("Register"), 1);
    desk.Shot("agreement");
    ASSERT_TRUE(desk.Click("BootCanvas/EulaPanel/AcceptEula"));
    ASSERT_TRUE(desk.Click("BootCanvas/EulaPanel/PlayButton"));
    ASSERT_TRUE(desk.WaitFor(
        [&] { return player()->GetEulaVersionAccepted() == ProgressSlider::CURRENT_EULA_VERSION; },
        "the agreement recorded"));
    EXPECT_TRUE(
        desk.WaitFor([&] { return lobby.Received("AcceptEULAVersion") == 1; }, "the lobby told", 600));

    d.Note("the first-time tutorial's match, found through the lobby");
    ASSERT_TRUE(desk.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(
        desk.WaitFor([&] { return server.Received("Connect") == 1; }, "the game server joined", 3000));
    ASSERT_TRUE(
        desk.WaitFor([] { return Match() && Match()->SimulationTime() > 0; }, "the match clock", 3000));
    EXPECT_TRUE(desk.WaitFor(HeroAboveTheHand, "the hero above the hand", 600));
    desk.Shot("tutorial-match");
    // The guide's welcome, clicked away.
    ASSERT_TRUE(desk.WaitFor(
        [&] {
            auto* dialog = TutorialDialog::Instance();
            return dialog && dialog->State() == MENU_STATE::Opened && TutorialDialogButton() != nullptr;
        },
        "the guide's welcome", 60 * 15));
    desk.Shot("tutorial-welcome");
    const auto dialogGone = [] {
        auto* dialog = TutorialDialog::Instance();
        return !dialog || dialog->State() == MENU_STATE::Closed || dialog->State() == MENU_STATE::Hidden;
    };
    // As a person does: clicked again while it does not go.
    for (int click = 0; click < 6 && !dialogGone() && TutorialDialogButton(); ++click) {
        ASSERT_TRUE(desk.ClickObject(TutorialDialogButton()));
        desk.Frames(45);
    }
    ASSERT_TRUE(desk.WaitFor(dialogGone, "the guide's dialog closed", 600));
    // The guide's next step: the zone where the first card goes, shown.
    ASSERT_TRUE(desk.WaitFor([] { return Match() && !Match()->TutorialTriggerAreas().empty(); }, "the zone"));
    EXPECT_EQ(Match()->TutorialTriggerAreas().front()._groupId, 1);
    EXPECT_FALSE(TutorialDialogButton()) << "the dialog still takes the pointer";
    desk.Shot("tutorial-zone");
    EXPECT_EQ(server.Received("PreGameTutorialComplete"), 1);

    d.Note("the first card dropped in its zone");
    const auto zone = Match()->TutorialTriggerAreas().front();
    const rt::Vector3 zoneOnScreen =
        rt::Camera::GetMain()->WorldToScreenPoint({zone._center.x, zone._center.y, 0});
    d.Note("zone on screen " + std::to_string(zoneOnScreen.x) + ", " + std::to_string(zoneOnScreen.y));
    const int playsBefore = server.Received("PlayCard");
    ASSERT_TRUE(desk.Drag(d.Find(HandCard(0)), {zoneOnScreen.x, zoneOnScreen.y}));
    ASSERT_TRUE(
        desk.WaitFor([&] { return server.Received("PlayCard") > playsBefore; }, "the card played", 600));
    desk.Shot("tutorial-card-played");

    d.Note("the guide's praise, which leaves the hand free, and the match played to its end");
    ASSERT_TRUE(desk.WaitFor(
        [&] {
            auto* dialog = TutorialDialog::Instance();
            return dialog && dialog->State() == MENU_STATE::Opened;
        },
        "the guide's praise", 60 * 15));
    EXPECT_FALSE(TutorialDialog::Instance()->DisableInputs()) << "the praise waits for no tap";
    EXPECT_TRUE(desk.WaitFor(Desk::BubbleSpeaks, "the praise's words", 120));
    desk.Frames(2);
    desk.Shot("tutorial-praise");
    EXPECT_TRUE(desk.PlayCard(HandCard(1), [&] { return server.Received("PlayCard"); }))
        << "a second card, as the guide says";

    d.Note("the power's charge full: the guide's first power, dragged where the hint shows");
    ASSERT_TRUE(desk.GuideTapped("the guide on the power", "tutorial-power"));
    ASSERT_TRUE(
        desk.WaitFor([] { return Match() && !Match()->TutorialTriggerAreas().empty(); }, "the power's zone"));
    const auto powerZone = Match()->TutorialTriggerAreas().front();
    const rt::Vector3 powerZoneOnScreen =
        rt::Camera::GetMain()->WorldToScreenPoint({powerZone._center.x, powerZone._center.y, 0});
    const int powersBefore = server.Received("PlayPower");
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
        desk.WaitFor([&] { return server.Received("PlayPower") > powersBefore; }, "the power played", 600));
    desk.Shot("tutorial-power-played");
    EXPECT_TRUE(
        desk.WaitFor([&] { return player()->IsTutorialCompleted(300); }, "the power lesson done", 60 * 10));
    ASSERT_TRUE(desk.WaitFor([&] { return !server.LinesStartingWith("MATCH OVER").empty(); },
                             "the match's end", 60 * 60));
    d.Note(server.LinesStartingWith("MATCH OVER").front());
    ASSERT_TRUE(lobby.Command("matchResult"));
    d.Note("the tutorial match's result, its reward, and on to the menu");
    ASSERT_TRUE(desk.WaitForContext("Contexts/PvpResult", 60 * 30));
    ASSERT_TRUE(desk.WaitFor([] { return ButtonEndingWith("PvpResult/Panel/Continue button") != nullptr; },
                             "the result's continue button"));
    desk.Shot("tutorial-result");
    ASSERT_TRUE(desk.Click("ResultCanvas/PvpResult/Panel/Continue button"));
    ASSERT_TRUE(desk.WaitFor([&] { return d.CurrentContext() != "Contexts/PvpResult" && !d.InTransition(); },
                             "the result left", 60 * 30));
    EXPECT_EQ(d.CurrentContext(), "Contexts/Pvp");
    desk.Frames(30);
    desk.Shot("arena-after-tutorial");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("Pvp(Clone)/BackButton")));
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));

    d.Note("the first chest, as the guide says");
    ASSERT_TRUE(desk.WaitFor(
        [&] {
            auto* dialog = TutorialDialog::Instance();
            return dialog && dialog->State() == MENU_STATE::Opened && TutorialDialogButton() != nullptr;
        },
        "the guide's chest", 60 * 15));
    desk.Shot("tutorial-chest-dialog");
    for (int click = 0; click < 6 && !dialogGone() && TutorialDialogButton(); ++click) {
        ASSERT_TRUE(desk.ClickObject(TutorialDialogButton()));
        desk.Frames(45);
    }
    ASSERT_TRUE(desk.WaitForContext("Contexts/OpenChest", 60 * 15));
    EXPECT_EQ(lobby.Received("RequestClaimTutorialChest"), 1);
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
    EXPECT_EQ(lobby.Received("RequestGetAllRewardsFromChests"), 1);
    desk.Shot("menu-after-chest");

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
    const int32_t level = player()->GetGadgetLevel(kFireball);
    ASSERT_TRUE(desk.Click("Deck(Clone)/CardDetails/CardDetailsContent/UpgradeButton"));
    ASSERT_TRUE(desk.WaitFor([&] { return player()->GetGadgetLevel(kFireball) == level + 1; },
                             "the card a level up"));
    EXPECT_EQ(lobby.Received("RequestUpgradeCard"), 1);
    desk.Frames(60);
    desk.Shot("card-upgraded");
    ASSERT_TRUE(desk.Click("Deck(Clone)/CardDetails/CardDetailsContent/CloseButton"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/DeckCollection"));
    ASSERT_TRUE(desk.GuideTapped("the guide's word on the upgrade", "tutorial-upgrade-done"));
    EXPECT_TRUE(desk.WaitFor([&] { return player()->IsTutorialCompleted(400); }, "the upgrade lesson done"));
    desk.Shot("deck-after-upgrade");

    d.Note("the deck lesson, the next time the deck is shown: its pages, a new card put in the deck, and "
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
        const auto* deck = player()->GetCurrentDeck();
        return deck && std::find(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.end(), card) !=
                           deck->m_cardIdHashCodes.end();
    };
    constexpr int32_t kSpikeTrap = -551360641;
    EXPECT_FALSE(deckHolds(kSpikeTrap));
    // The guide's word tapped away leaves the card's placing open: the deck card it replaces, tapped.
    ASSERT_EQ(d.CurrentContext(), "Contexts/DeckCardUpdater");
    desk.Frames(30);
    desk.Shot("deck-placing-the-card");
    ASSERT_TRUE(desk.Click("Deck(Clone)/DeckContent/DeckStripFrame/DeckStrip/Slot2/InfoButton"));
    ASSERT_TRUE(desk.WaitFor([&] { return deckHolds(kSpikeTrap); }, "the new card in the deck"));
    EXPECT_EQ(lobby.Received("RequestUpdateDeck"), 1);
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
    const int guideFinds = lobby.Received("FindMatch");
    const int guideJoins = server.Received("Connect");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("TutorialBottomBarButton/BottomBarPanel/PvPButton")));
    ASSERT_TRUE(
        desk.WaitFor([&] { return lobby.Received("FindMatch") > guideFinds; }, "the lobby asked", 3000));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(desk.WaitFor([&] { return server.Received("Connect") > guideJoins; },
                             "the game server joined", 3000));
    EXPECT_TRUE(desk.WaitFor([&] { return player()->IsTutorialCompleted(500); }, "the deck lesson done"));
    ASSERT_TRUE(
        desk.WaitFor([] { return Match() && Match()->SimulationTime() > 0; }, "the match clock", 3000));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvP());
    ASSERT_TRUE(Match()->IsTutorialLevel() && Match()->CurrentLevelInfo());
    EXPECT_EQ(Match()->CurrentLevelInfo()->LevelId(), 3) << "the guide's match is not the tutorial's third level";
    desk.Shot("tutorial-arena-match");
    EXPECT_TRUE(desk.PlayCard(HandCard(0), [&] { return server.Received("PlayCard"); }));
    const size_t guideEnds = server.LinesStartingWith("MATCH OVER").size();
    ASSERT_TRUE(desk.WaitFor([&] { return server.LinesStartingWith("MATCH OVER").size() > guideEnds; },
                             "the match's end", 60 * 60));
    d.Note(server.LinesStartingWith("MATCH OVER").back());
    ASSERT_TRUE(lobby.Command("matchResult"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/PvpResult", 60 * 30));
    ASSERT_TRUE(desk.WaitFor([] { return ButtonEndingWith("PvpResult/Panel/Continue button") != nullptr; },
                             "the result's continue button"));
    desk.Shot("tutorial-arena-result");
    ASSERT_TRUE(desk.Click("ResultCanvas/PvpResult/Panel/Continue button"));
    ASSERT_TRUE(desk.WaitFor([&] { return d.CurrentContext() != "Contexts/PvpResult" && !d.InTransition(); },
                             "the result left", 60 * 30));

    d.Note("a PvP match found through the lobby from the arena screen, and the guide's first arena lesson");
    if (d.CurrentContext() != "Contexts/Pvp") {
        ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
        ASSERT_TRUE(desk.Click("MainMenuCanvas/MainMenu/MainMenuContent/PvpButton"));
    }
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pvp"));
    desk.Frames(30);
    desk.Shot("arena");
    const int findsBefore = lobby.Received("FindMatch");
    const int joinsBefore = server.Received("Connect");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("ArenaSlideTemplate(Clone)/PlayButton")));
    ASSERT_TRUE(
        desk.WaitFor([&] { return lobby.Received("FindMatch") > findsBefore; }, "the lobby asked", 3000));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(desk.WaitFor([&] { return server.Received("Connect") > joinsBefore; },
                             "the game server joined", 3000));
    ASSERT_TRUE(
        desk.WaitFor([] { return Match() && Match()->SimulationTime() > 0; }, "the match clock", 3000));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvP());
    EXPECT_TRUE(HeroAboveTheHand()) << "the arena frames the hero under the hand";
    desk.Shot("pvp-match");
    // The lesson at the clock's start: the server deals its deck and the opponent plays first, then the guide.
    ASSERT_TRUE(desk.GuideTapped("the guide in the arena", "tutorial-first-arena"));
    EXPECT_FALSE(server.LinesStartingWith("TUTORIAL STEP 804 played").empty()) << "the opponent played nothing";
    EXPECT_FALSE(server.LinesStartingWith("TUTORIAL STEP 803 played").empty()) << "the lesson's deck was not dealt";
    EXPECT_TRUE(desk.WaitFor([&] { return player()->IsTutorialCompleted(800); }, "the arena lesson done"));
    const auto plays = [&] { return server.Received("PlayCard"); };
    EXPECT_TRUE(desk.PlayCard(HandCard(0), plays)) << "a card of the hand played";
    desk.Shot("pvp-card-played");
    const size_t endsBefore = server.LinesStartingWith("MATCH OVER").size();
    ASSERT_TRUE(desk.WaitFor([&] { return server.LinesStartingWith("MATCH OVER").size() > endsBefore; },
                             "the match's end", 60 * 60));
    d.Note(server.LinesStartingWith("MATCH OVER").back());
    ASSERT_TRUE(lobby.Command("matchResult"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/PvpResult", 60 * 30));
    ASSERT_TRUE(desk.WaitFor([] { return ButtonEndingWith("PvpResult/Panel/Continue button") != nullptr; },
                             "the result's continue button"));
    desk.Shot("pvp-result");
    ASSERT_TRUE(desk.Click("ResultCanvas/PvpResult/Panel/Continue button"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Pvp", 60 * 30));
    desk.Shot("arena-after-pvp");

    d.Note("a stage picked on the chapter map, played to its result, and its reward collected");
    // The first-time tutorial's last lesson confirmed by the lobby opens the campaign's first chapter.
    ASSERT_TRUE(desk.WaitFor([&] { return player()->GetCurrentChapter() == 1; }, "the first chapter", 600));
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("Pvp(Clone)/BackButton")));
    ASSERT_TRUE(desk.WaitForContext("Contexts/MainMenu"));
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
    const int32_t tier1Before = player()->GetCardResourceTier1();
    const int stageFinds = lobby.Received("FindMatch");
    const int stageJoins = server.Received("Connect");
    ASSERT_TRUE(desk.ClickObject(ButtonEndingWith("PveLevelInfoContent/Box/StartButton")));
    ASSERT_TRUE(
        desk.WaitFor([&] { return lobby.Received("FindMatch") > stageFinds; }, "the lobby asked", 3000));
    ASSERT_TRUE(desk.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(desk.WaitFor([&] { return server.Received("Connect") > stageJoins; },
                             "the game server joined", 3000));
    ASSERT_TRUE(
        desk.WaitFor([] { return Match() && Match()->SimulationTime() > 0; }, "the match clock", 3000));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvE.first);
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 1);
    EXPECT_TRUE(HeroAboveTheHand()) << "the stage frames the hero under the hand";
    desk.Shot("stage-match");
    // As a person pushes towards the stage's objective at the level's far end: each card the mana bar pays
    // for, dropped as far along the level as the card accepts.
    const size_t stageEndsBefore = server.LinesStartingWith("MATCH OVER").size();
    const auto stageOver = [&] { return server.LinesStartingWith("MATCH OVER").size() > stageEndsBefore; };
    const auto stagePlayed = [&] { return server.Received("PlayCard"); };
    const int stagePlaysBefore = stagePlayed();
    const auto affordable = [&](int slot) {
        const rt::GameObject* card = d.Find(HandCard(slot));
        const auto* draggable = card ? card->GetComponent<ProjectVantor::View::CardDraggable>() : nullptr;
        const auto* info = draggable && draggable->GetCard() ? draggable->GetCard()->CardInfo() : nullptr;
        return info && Match() && Match()->CurrentMana() >= static_cast<float>(info->ManaCost());
    };
    for (int round = 0; round < 600 && !stageOver(); ++round) {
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
    ASSERT_TRUE(desk.WaitFor(stageOver, "the stage's end", 60 * 60));
    const std::string stageEnd = server.LinesStartingWith("MATCH OVER").back();
    d.Note(stageEnd);
    ASSERT_EQ(stageEnd.rfind("MATCH OVER won", 0), 0u) << "the stage was not won";
    ASSERT_TRUE(lobby.Command("matchResult {\"winner\":true}"));
    ASSERT_TRUE(desk.WaitForContext("Contexts/PveResult", 60 * 30));
    ASSERT_TRUE(desk.WaitFor([] { return ButtonEndingWith("PveResult/Panel/Continue button") != nullptr; },
                             "the result's continue button"));
    desk.Frames(60);
    EXPECT_FALSE(d.ReadText("ResultCanvas/PveResult/Panel/Rewards/Reward 0/Amount").empty())
        << "the result shows no reward";
    desk.Shot("stage-result");
    ASSERT_TRUE(desk.Click("ResultCanvas/PveResult/Panel/Continue button"));
    ASSERT_TRUE(desk.WaitFor([&] { return d.CurrentContext() != "Contexts/PveResult" && !d.InTransition(); },
                             "the result left", 60 * 30));
    EXPECT_GT(player()->GetCardResourceTier1(), tier1Before) << "the stage's reward was not collected";
    EXPECT_TRUE(player()->IsLevelDone(1)) << "the won stage is not recorded";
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
