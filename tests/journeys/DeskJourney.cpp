/*
 * Drives the real client from a window on a virtual display, turning a test's requests into mouse
 * events and advancing the client frame by frame until a condition holds. The fixture starts the
 * game-server peer, then the lobby peer that is told its port, then the client, and last the Desk
 * that opens the window. Clicks and drags on a named object go through PointOf, which refuses a
 * target the pointer would not reach, then Mouse, which queues the event, then Frames, which lets
 * the client see it. Waits share WaitFor, which on giving up calls Fail to leave a screenshot and
 * a list of the buttons on show. The free functions at the end look up buttons, guide state and
 * the local hero from the loaded scenes for both the Desk and the tests.
 */
#include "DeskJourney.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RectTransform.h"
#include "SceneManager.h"
#include "boot/ProgressSlider.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "rendering/Camera.h"
#include "rendering/PngCodec.h"
#include "rendering/Screen.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransformUtility.h"

namespace DeskJourneys {

namespace fs = std::filesystem;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;

namespace {

// The path of an object in its scene ("Root/Child/...").
std::string PathOf(const rt::GameObject* object) {
    std::string path;
    // Built from the leaf upwards, each parent put in front: "Button", then "Panel/Button", then
    // "Root/Panel/Button". The slash is left out only on the first pass, so the path never ends in
    // one.
    for (const rt::Transform* t = object->GetTransform(); t; t = t->GetParent())
        path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace

// The window is a member and dies after this body has run, so the app is detached first and is not
// left with a backend that no longer exists. A Desk whose window never opened has nothing to
// detach.
Desk::~Desk() {
    if (window_) d_.App().SetBackend(nullptr);
}

bool Desk::Open() {
    // A laptop's window: the size the match's interface is laid out for.
    rt::Screen::SetResolution(1280, 720);
    std::string why;
    window_ = rt::SdlWindow::Open("vantor desk", &why);
    if (!window_) {
        d_.Note("no window: " + why);
        return false;
    }
    // The app gets a plain pointer while the Desk keeps ownership, so the Desk has to outlive the
    // client's use of the window.
    d_.App().SetBackend(window_.get());
    return true;
}

// The client advances by a fixed 1/60 of a second per frame whatever the real time taken, so frame
// counts here read as client time: 45 frames are 0.75 s, 3000 are 50 s. The window must be open.
void Desk::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        window_->BeforeFrame();
        d_.App().Step(1.0f / 60);
        window_->AfterFrame();
    }
}

bool Desk::WaitFor(const std::function<bool()>& done, const std::string& what, int maxFrames) {
    d_.Note("wait for " + what);
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // test after the loop catches a condition that comes true on the very last frame.
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    if (done()) return true;
    Fail("gave up waiting for " + what + " (context \"" + d_.CurrentContext() + "\")");
    return false;
}

bool Desk::WaitForContext(const std::string& tag, int maxFrames) {
    // The tag alone is not enough: while a transition still runs the screen is not taken as ready,
    // even if the context already bears the new name.
    return WaitFor([&] { return d_.CurrentContext() == tag && !d_.InTransition(); }, "context " + tag,
                   maxFrames);
}

// On success `at` holds screen pixels. It may also have been written when the result is false, so
// callers use it only after true.
bool Desk::PointOf(rt::GameObject* target, const std::string& path, rt::Vector2& at) {
    const auto* rect = target ? dynamic_cast<const rt::RectTransform*>(target->GetTransform()) : nullptr;
    if (!rect) {
        Fail("no active UI element at " + path);
        return false;
    }
    std::array<rt::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const rt::Canvas* canvas = target->GetComponentInParent<rt::Canvas>();
    const rt::Camera* camera = nullptr;
    // An overlay canvas is drawn straight in screen space and needs no camera, so the null one
    // stays. In the other modes the root canvas's event camera projects the corners.
    if (canvas && canvas->GetRootCanvas()->GetRenderMode() != rt::RenderMode::ScreenSpaceOverlay)
        camera = canvas->GetRootCanvas()->GetEventCamera();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the rectangle.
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
    // The hit may be a child of the target, such as a button's label, so the walk climbs from the
    // front hit to the scene root. Only the front hit counts: a target further back in the list is
    // covered, and the message names what covers it.
    for (const rt::Transform* t = hits.front().gameObject.Get()->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == target) return true;
    Fail(path + " is covered by \"" + hits.front().gameObject.Get()->GetName() + "\"");
    return false;
}

bool Desk::Click(const std::string& path) {
    d_.Note("click " + path);
    rt::Vector2 at;
    if (!PointOf(d_.Find(path), path, at)) return false;
    ClickAt(at);
    return true;
}

bool Desk::ClickObject(rt::GameObject* target) {
    const std::string name = target ? target->GetName() : std::string("nothing");
    d_.Note("click " + name);
    rt::Vector2 at;
    if (!PointOf(target, name, at)) return false;
    ClickAt(at);
    return true;
}

// The frames between the events matter: the pointer arrives, is pressed and is released in
// separate steps, so the client sees each state in turn. A click takes five frames in all.
void Desk::ClickAt(rt::Vector2 at) {
    Mouse(SDL_MOUSEMOTION, at, false);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONDOWN, at, true);
    Frames(2);
    Mouse(SDL_MOUSEBUTTONUP, at, false);
    Frames(2);
}

void Desk::DragAt(rt::Vector2 from, rt::Vector2 to, int steps) {
    Mouse(SDL_MOUSEMOTION, from, false);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONDOWN, from, true);
    Frames(2);
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps up to exactly 1, so the last move lands on `to` before the button goes
        // up. With 12 steps the third move is a quarter of the way.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Mouse(SDL_MOUSEMOTION, from + (to - from) * t, true);
        Frames(1);
    }
    Frames(2);
    Mouse(SDL_MOUSEBUTTONUP, to, false);
    Frames(2);
}

// The card's own middle is where it is gripped, so a card that is covered or missing fails here
// before any button is pressed.
bool Desk::Drag(rt::GameObject* card, rt::Vector2 to) {
    const std::string name = card ? card->GetName() : std::string("nothing");
    d_.Note("drag " + name + " to (" + std::to_string(to.x) + ", " + std::to_string(to.y) + ")");
    rt::Vector2 at;
    if (!PointOf(card, name, at)) return false;
    DragAt(at, to);
    return true;
}

bool Desk::PlayCard(const std::string& path, const std::function<int()>& played, const Spots& spots) {
    // Taken before the first drag, so that a play is recognised as a rise over this count.
    const int before = played();
    for (const auto& spot : spots) {
        // Spots are fractions of the screen from the bottom left: {0.3, 0.35} at 1280x720 is about
        // (384, 252). The card is looked up again for every spot, and one that can't be gripped
        // ends the attempt at once.
        if (!Drag(d_.Find(path), {rt::Screen::GetWidth() * spot[0], rt::Screen::GetHeight() * spot[1]}))
            return false;
        // A play may register some frames after the drop, so each spot gets up to 45 frames before
        // the next is tried.
        for (int frame = 0; frame < 45 && played() == before; ++frame) Frames(1);
        if (played() > before) return true;
        d_.Note("the card took no play there: the next spot");
    }
    return false;
}

bool Desk::BubbleSpeaks() {
    auto* dialog = TutorialDialog::Instance();
    auto* bubble = dialog ? dialog->CurrentSpeechBubble() : nullptr;
    if (!bubble || !bubble->GetGameObject()->IsActiveInHierarchy()) return false;
    const std::string words = bubble->ShownText();
    // Text made only of spaces and line breaks counts as not yet speaking.
    return words.find_first_not_of(" \n") != std::string::npos;
}

bool Desk::ClickTheGuideAway() {
    // The button is looked up anew for each click, and the 45 frames after it give the dialog time
    // to react, so a click is repeated only if the dialog still waits. Nothing to click also
    // returns true.
    for (int click = 0; click < 6 && GuideWaitsForAClick() && TutorialDialogButton(); ++click) {
        if (!ClickObject(TutorialDialogButton())) return false;
        Frames(45);
    }
    return true;
}

bool Desk::GuideTapped(const std::string& what, const std::string& shot) {
    const auto waiting = [] {
        auto* dialog = TutorialDialog::Instance();
        // GuideOpen is false when there is no dialog, so the pointer is only followed when it is
        // set.
        return GuideOpen(true) && dialog->DisableInputs();
    };
    if (!WaitFor(waiting, what, 60 * 15)) return false;
    // The words come later than the dialog, so the picture waits for them; otherwise it could show
    // an empty bubble.
    if (!WaitFor(BubbleSpeaks, what + " in words", 120)) return false;
    Frames(2);
    Shot(shot);
    for (int tap = 0; tap < 6 && waiting(); ++tap) {
        if (!ClickObject(TutorialDialogButton())) return false;
        Frames(45);
    }
    // Up to 600 more frames are allowed for the dialog to stop waiting after the last tap, and
    // this wait decides the result.
    return WaitFor([&] { return !waiting(); }, what + " tapped away", 600);
}

// The process id and the running number keep names apart between runs and within one, as in
// "desk-<pid>-3-failure.png". The result is the path, or empty when the picture could not be
// written. The window must be open.
std::string Desk::Shot(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / "vantor-journeys";
    std::error_code ec;
    // An error is not thrown but left in `ec`; if the folder can't be made, the write below fails
    // and reports it.
    fs::create_directories(folder, ec);
    const std::string path = (folder / ("desk-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(++shots_) + "-" + name + ".png"))
                                 .string();
    if (!rt::PngCodec::WriteFile(window_->DrawFrame(), path)) return {};
    d_.Note("screenshot " + path);
    return path;
}

bool Desk::IntoTheMatch(const std::function<bool()>& start) {
    // The peers' counts cover their whole life, so an earlier match would satisfy the waits below
    // at once. Taking them before `start` runs makes each wait ask for one more.
    const int finds = lobby_.Received("FindMatch");
    const int joins = server_.Received("Connect");
    endsBefore_ = server_.LinesStartingWith("MATCH OVER").size();
    // The steps run strictly in this order and the first that fails stops the rest.
    return start() &&
           WaitFor([&] { return lobby_.Received("FindMatch") > finds; }, "the lobby asked", 3000) &&
           WaitForContext("Contexts/Game", 3000) &&
           WaitFor([&] { return server_.Received("Connect") > joins; }, "the game server joined", 3000) &&
           WaitFor([] { return Match() && Match()->SimulationTime() > 0; }, "the match clock", 3000);
}

bool Desk::MatchOver() const {
    return server_.LinesStartingWith("MATCH OVER").size() > endsBefore_;
}

std::string Desk::ToTheResult(const std::string& result, const std::string& command) {
    if (!WaitFor([&] { return MatchOver(); }, "the match's end", 60 * 60)) return {};
    // `endsBefore_` is the number of ends already logged, hence also the index of the first new
    // one: with two earlier matches, the line at index 2 is this match's.
    const std::string end = server_.LinesStartingWith("MATCH OVER").at(endsBefore_);
    d_.Note(end);
    // As make play tells its lobby: the cards the match played, then the result.
    const size_t cards = end.find("cards played ");
    // 13 is the length of "cards played ". In "MATCH OVER (cards played 7)" the words start at 12,
    // the number at 25 and the bracket is at 26, so 26 - 12 - 13 = 1 character is taken: "7". A
    // line without the words counts as "0".
    const std::string played = cards == std::string::npos ? "0" : end.substr(cards + 13, end.find(')', cards) - cards - 13);
    if (!lobby_.Command("cardsPlayed " + played) || !lobby_.Command(command)) {
        Fail("the lobby took no command");
        return {};
    }
    if (!WaitForContext("Contexts/" + result, 60 * 30) ||
        !WaitFor([&] { return ButtonEndingWith(result + "/Panel/Continue button") != nullptr; },
                 "the result's continue button"))
        return {};
    return end;
}

bool Desk::LeaveTheResult(const std::string& result) {
    return Click("ResultCanvas/" + result + "/Panel/Continue button") &&
           WaitFor([&] { return d_.CurrentContext() != "Contexts/" + result && !d_.InTransition(); },
                   "the result left", 60 * 30);
}

// Only queues the event; the client sees it when Frames runs next. `held` matters for motion
// alone, where it marks the move as part of a drag.
void Desk::Mouse(Uint32 type, rt::Vector2 screen, bool held) {
    int w = rt::Screen::GetWidth(), h = rt::Screen::GetHeight();
    // SDL numbers windows from 1, so this is the first window the process made. Without it the
    // screen's own size stands and the scale is 1.
    if (SDL_Window* window = SDL_GetWindowFromID(1)) SDL_GetWindowSize(window, &w, &h);
    const float sx = static_cast<float>(w) / static_cast<float>(rt::Screen::GetWidth());
    const float sy = static_cast<float>(h) / static_cast<float>(rt::Screen::GetHeight());
    const int x = static_cast<int>(screen.x * sx);
    // Scales and turns the axis over: with a 720-high screen and window, y 252 from the bottom
    // becomes 468 from the top.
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

void Desk::Fail(const std::string& what) {
    // Without a window there is no frame to draw, so the note goes out with no picture.
    const std::string picture = window_ ? Shot("failure") : std::string();
    d_.Note("FAILED: " + what + (picture.empty() ? "" : " (screenshot " + picture + ")"));
    // What the player could have clicked instead.
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        // True lets the visit go on to the next root; an inactive root is merely passed over.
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

GameController* Match() {
    return GameController::Instance();
}

rt::GameObject* ButtonWhere(const std::function<bool(const std::string&)>& wanted) {
    const std::vector<rt::GameObject*> found = ButtonsWhere(wanted);
    return found.empty() ? nullptr : found.front();
}

// Buttons come in the order the roots are visited and then as found under each root, which is what
// makes ButtonWhere's "first" repeatable for an unchanged scene. `wanted` is asked only about
// active, enabled buttons.
std::vector<rt::GameObject*> ButtonsWhere(const std::function<bool(const std::string&)>& wanted) {
    std::vector<rt::GameObject*> found;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Button*> buttons;
        root->GetComponentsInChildren(buttons);
        for (rt::Button* b : buttons)
            if (b->IsActiveAndEnabled() && wanted(PathOf(b->GetGameObject())))
                found.push_back(b->GetGameObject());
        return true;
    });
    return found;
}

// Candidates must not be null. An empty list gives null, just as a hidden hand does.
rt::GameObject* PointedByTheGuide(const std::vector<rt::GameObject*>& candidates) {
    const TutorialPointer* pointer = TutorialPointer::Instance();
    if (!pointer || !pointer->_pointer || !pointer->GetGameObject()->IsActiveInHierarchy()) return nullptr;
    const rt::Vector3 at = pointer->_pointer->GetPosition();
    rt::GameObject* best = nullptr;
    float nearest = 0;
    for (rt::GameObject* c : candidates) {
        const rt::Vector3 p = c->GetTransform()->GetPosition();
        // Squared distance in the x-y plane is enough to compare: offsets (3, 4) and (1, 2) give
        // 25 and 5, so the second wins. On a tie the earlier candidate stays.
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (!best || d < nearest) {
            best = c;
            nearest = d;
        }
    }
    return best;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The length is checked first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix. An empty suffix matches any text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

rt::GameObject* ButtonEndingWith(const std::string& suffix) {
    return ButtonWhere([&](const std::string& path) { return EndsWith(path, suffix); });
}

rt::GameObject* ActiveNamed(const std::string& name) {
    rt::GameObject* found = nullptr;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Transform*> all;
        root->GetComponentsInChildren(all);
        for (rt::Transform* t : all)
            if (t->GetGameObject()->IsActiveInHierarchy() && t->GetGameObject()->GetName() == name) {
                found = t->GetGameObject();
                // False ends the visit, so later roots can't replace the object found.
                return false;
            }
        return true;
    });
    return found;
}

rt::GameObject* TutorialDialogButton() {
    // A dialog that waits for nothing keeps its button, with the picture that takes the pointer turned off.
    rt::GameObject* button = ButtonEndingWith("TutorialDialog/DialogPanel/CloseButton");
    const auto* picture = button ? button->GetComponent<rt::Image>() : nullptr;
    // Null therefore means "no button that can be clicked now", even if the button object itself
    // is active.
    return picture && picture->IsEnabled() ? button : nullptr;
}

bool GuideOpen(bool waitsForAClick) {
    auto* dialog = TutorialDialog::Instance();
    return dialog && dialog->State() == MENU_STATE::Opened && (!waitsForAClick || TutorialDialogButton());
}

bool GuideWaitsForAClick() {
    auto* dialog = TutorialDialog::Instance();
    return GuideOpen(true) && dialog->DisableInputs();
}

// Not the opposite of GuideOpen: in a state other than opened, closed or hidden, both are false.
bool GuideGone() {
    auto* dialog = TutorialDialog::Instance();
    return !dialog || dialog->State() == MENU_STATE::Closed || dialog->State() == MENU_STATE::Hidden;
}

bool HeroAboveTheHand() {
    // The targeting context is asked only while a match exists; otherwise there is no hero and the
    // answer is false.
    const auto hero = Match() ? ProjectVantor::CardModel::TargetingContext::Get().LocalHero() : std::nullopt;
    const rt::Camera* camera = rt::Camera::GetMain();
    if (!hero || !camera) return false;
    const rt::Vector3 at = camera->WorldToScreenPoint({hero->center.x, hero->center.y, 0});
    // At a height of 720 the strip is 720 * 400 / 1920 = 150 pixels, so the hero must lie above
    // 150 and below 720.
    return at.y > rt::Screen::GetHeight() * 400.0f / 1920 && at.y < rt::Screen::GetHeight();
}

// The index names both the slot and the card in it: 2 gives ".../Card slot 2/Card 2".
std::string HandCard(int index) {
    return "Game/MatchCanvas/HUD/Card section/Cards container/Card slot " + std::to_string(index) + "/Card " +
           std::to_string(index);
}

std::string SourcePath(const std::string& relative) {
    return (fs::path(SessionTest::SourceDir()) / relative).string();
}

void DeskJourney::SetUp() {
    // A skip in SetUp keeps the test body from running, so no peer or client is started without a
    // display.
    if (!display.Start("1920x1080x24"))
        GTEST_SKIP() << "no virtual display (Xvfb; tools/install-deps.sh installs it)";
    ::setenv("DISPLAY", display.Display().c_str(), 1);
}

void DeskJourney::Start(const Records& records, int matchSeconds) {
    // The game server comes first because the lobby takes its port as an argument.
    server.emplace("vantor-gameserver-peer", "",
                   std::vector<std::string>{"--play", "--content", SourcePath("assets/resources"),
                                            "--match-seconds", std::to_string(matchSeconds)});
    ASSERT_GT(server->Port(), 0) << "the game-server peer did not start";
    std::vector<std::string> lobbyArgs{"--game-server-port", std::to_string(server->Port())};
    for (const std::string& record : records) {
        lobbyArgs.push_back("--record");
        lobbyArgs.push_back(RecordPath(record));
        d.Note("the lobby's player: " + record);
    }
    lobby.emplace("vantor-lobby-peer", SourcePath("tools/peers/play/lobby.json"), lobbyArgs);
    ASSERT_GT(lobby->Port(), 0) << "the lobby peer did not start";
    // Needs the lobby's port, and must be in place before the client starts, as must the extra
    // boot service below.
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby->Port()));
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
    d.Start();
    desk.emplace(d, *lobby, *server);
    ASSERT_TRUE(desk->Open());
}

void DeskJourney::StartAtTheMainMenu(const Records& records, int matchSeconds) {
    // A failed ASSERT inside Start leaves only Start, so this wrapper is needed to stop here as
    // well.
    ASSERT_NO_FATAL_FAILURE(Start(records, matchSeconds));
    d.Note("signed in on the lobby as the player it keeps, on to the main menu");
    ASSERT_TRUE(desk->WaitFor(LobbyConnected, "the lobby connected", 3000));
    // The player's fields are read below, so the record has to have arrived first.
    ASSERT_TRUE(
        desk->WaitFor([] { return PlayerAsARecord().is_object(); }, "the lobby's player record", 3000));
    // Exactly one registration: a client that signed up twice would fail here.
    EXPECT_EQ(lobby->Received("Register"), 1);
    EXPECT_EQ(Player()->GetEulaVersionAccepted(), ProgressSlider::CURRENT_EULA_VERSION);
    ASSERT_TRUE(desk->WaitForContext("Contexts/MainMenu", 3000));
}

void DeskJourney::ExpectThePlayerToBe(const Records& records) {
    const nlohmann::json expected = DeskPlayerWith(records);
    ASSERT_TRUE(expected.is_object()) << "a record file of tools/peers/play/records/ does not read";
    const nlohmann::json actual = PlayerAsARecord();
    ASSERT_TRUE(actual.is_object()) << "the client has no player record";
    if (actual != expected) d.Note("the player as a record: " + actual.dump());
    // A field the client lacks is compared as null, so it shows up as a mismatch instead of
    // throwing. Fields only the client has do not fail; they appear just in the note above.
    for (const auto& [field, value] : expected.items())
        EXPECT_EQ(actual.value(field, nlohmann::json()), value)
            << "the player's " << field << " is not where " << records.back() << " starts the next journey";
    // A field a record file sets must be one the check reads back.
    for (const std::string& record : records) {
        const nlohmann::json laid = ReadJson(RecordPath(record));
        for (const auto& [field, value] : laid.items())
            EXPECT_TRUE(actual.contains(field))
                << record << " sets " << field << ", which the client does not keep";
    }
}

IPlayerResourcesManager* DeskJourney::Player() {
    return ServicesManager::Get<IPlayerResourcesManager>();
}

}  // namespace DeskJourneys
