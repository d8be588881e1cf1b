/*
 * Holds one client in the test process and moves it on by stepping frames. The waits poll a
 * condition between frames, while Tap and Drag resolve a path with Find, have ScreenPointOf
 * confirm that the event system would give the element the input, and then inject input with a
 * frame after each change. Failures pass through Fail, which logs and takes a picture but does not
 * end the test, so a caller must act on the returned bool. All of this depends on client_: without
 * it no frame is stepped, the context reads as empty and no picture is drawn.
 */
#include "JourneyDriver.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <thread>
#include <vector>

#include "Paths.h"
#include "RectTransform.h"
#include "SceneManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "rendering/Camera.h"
#include "rendering/PngCodec.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransformUtility.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "window/DrawingBackend.h"

namespace Journeys {

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::ServicesManager;

JourneyDriver::JourneyDriver(std::string journey) : journey_(std::move(journey)) {
    // Inside the test process's own folder (the shared test main gives one per process).
    // Taken before any journey moves the data path into its own folder, so journeys sit side by side.
    static const std::filesystem::path base = rt::Paths::PersistentDataPath();
    // The name and process id make up the folder's name, so two drivers of the same name in one
    // process would share it, and the second would empty it here.
    folder_ = base / ("journey-" + journey_ + "-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    // Unlike the removal above, this overload throws, so a driver whose folder cannot be made is
    // never constructed.
    std::filesystem::create_directories(folder_);
    Note("folder " + folder_.string());
}

JourneyDriver::~JourneyDriver() {
    // The client goes first, while the folder it was started on still exists. The removal then
    // takes an error code, because an exception leaving a destructor would end the process.
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void JourneyDriver::Note(const std::string& what) const {
    std::fprintf(stderr, "[journey %s] %s\n", journey_.c_str(), what.c_str());
}

void JourneyDriver::Start() {
    // A second Start is a no-op, so a changed content source or service list takes effect only
    // after a Stop.
    if (client_) return;
    Note("start the client");
    if (content_.contentDelivery)
        Note("content from the content-delivery server " +
             (content_.contentRoot.empty() ? std::string("that title storage names") : content_.contentRoot));
    for (const std::string& service : extraBootServices_) Note("boot service " + service);
    client_ = std::make_unique<ClientSupport::InProcessClient>(
        ClientSupport::ClientStart{folder_, content_, extraBootServices_});
    // Only reported: client_ stays set and Running() is true, so the journey notices at its next
    // wait or tap.
    if (!client_->BootSceneLoaded()) Fail("the boot scene did not load");
}

void JourneyDriver::Stop() {
    if (!client_) return;
    Note("stop the client");
    client_.reset();
}

void JourneyDriver::Frames(int count, float delta) {
    // client_ is tested on each pass, so without a client this returns at once. The delta is the
    // time the client is told has passed, whatever the real pause: 1800 frames at the default
    // delta are 30 seconds to the client.
    for (int i = 0; i < count && client_; ++i) {
        client_->Step(delta);
        if (realTimePerFrame_.count() > 0) std::this_thread::sleep_for(realTimePerFrame_);
    }
}

// The condition is tested before each frame, so one that already holds costs no frame. On success
// it is evaluated once more after the loop, so it must have no side effects. With maxFrames 2 the
// order is test, frame, test, frame, and the test after the loop sees the result of the last
// frame.
bool JourneyDriver::WaitFor(const std::function<bool()>& done, const std::string& what, int maxFrames) {
    Note("wait for " + what);
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    if (done()) return true;
    Fail("gave up waiting for " + what + " after " + std::to_string(maxFrames) + " frames (context \"" +
         CurrentContext() + "\")");
    return false;
}

bool JourneyDriver::WaitForContext(const std::string& tag, int maxFrames) {
    // The tag must match in full, so "Contexts/MainMenu" is not met by "Contexts/MainMenu/Store".
    // Waiting for the transition to end as well keeps the next tap from landing midway through a
    // change of screen.
    return WaitFor([&] { return CurrentContext() == tag && !InTransition(); }, "context " + tag, maxFrames);
}

namespace {

bool AnyTextContains(const std::string& text) {
    bool found = false;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        // Returning true from the visitor goes on to the next root, and false ends the visit.
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Text*> texts;
        root->GetComponentsInChildren(texts);
        for (const rt::Text* t : texts) {
            // The match is case-sensitive and may lie anywhere in the text; an empty search string
            // matches any active text.
            if (t->IsActiveAndEnabled() && t->GetText().find(text) != std::string::npos) {
                found = true;
                return false;
            }
        }
        return true;
    });
    return found;
}

}  // namespace

bool JourneyDriver::WaitForText(const std::string& text, int maxFrames) {
    return WaitFor([&] { return AnyTextContains(text); }, "the text \"" + text + "\"", maxFrames);
}

rt::GameObject* JourneyDriver::Find(const std::string& path) const {
    // Only the first slash splits: "BootCanvas/EulaPanel/PlayButton" gives the root "BootCanvas"
    // and the child path "EulaPanel/PlayButton". Without a slash, substr takes the whole path as
    // the root's name.
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    rt::GameObject* found = nullptr;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        // A template instantiated at the root carries the engine's "(Clone)" mark.
        const std::string& name = root->GetName();
        if ((name != rootName && name != rootName + "(Clone)") || !root->IsActiveInHierarchy()) return true;
        if (slash == std::string::npos) {
            found = root;
            return false;
        }
        rt::Transform* child = root->GetTransform()->Find(std::string_view(path).substr(slash + 1));
        // A root without an active child at this path does not end the search, since another
        // loaded root may bear the same name.
        if (child && child->GetGameObject()->IsActiveInHierarchy()) {
            found = child->GetGameObject();
            return false;
        }
        return true;
    });
    return found;
}

std::string JourneyDriver::ReadText(const std::string& path) const {
    rt::GameObject* go = Find(path);
    if (!go) return {};
    // The object's own text comes before its children's, and plain before rich. The first
    // component found decides even when its text is empty, so an empty result can mean either no
    // text or an empty one.
    if (auto* text = go->GetComponent<rt::Text>()) return text->GetText();
    if (auto* text = go->GetComponent<rt::RichText>()) return text->GetText();
    if (auto* text = go->GetComponentInChildren<rt::Text>()) return text->GetText();
    if (auto* text = go->GetComponentInChildren<rt::RichText>()) return text->GetText();
    return {};
}

std::string JourneyDriver::CurrentContext() const {
    // The service is asked for only while a client runs; otherwise the context is empty and
    // InTransition reports false.
    auto* contexts = client_ ? ServicesManager::Get<IContextManager>() : nullptr;
    return contexts ? contexts->CurrentContext() : std::string();
}

bool JourneyDriver::InTransition() const {
    auto* contexts = client_ ? ServicesManager::Get<IContextManager>() : nullptr;
    return contexts && contexts->InContextTransition();
}

// Fills `screen` with the middle of the target's rectangle and returns true only if input there
// would reach it. On false, `why` holds the reason for the caller's message; on true it is left as
// it was.
bool JourneyDriver::ScreenPointOf(const rt::GameObject* target, rt::Vector2& screen, std::string& why) const {
    const auto* rect = dynamic_cast<const rt::RectTransform*>(target->GetTransform());
    if (!rect) {
        why = "it is not a UI element";
        return false;
    }
    std::array<rt::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre wherever the pivot
    // lies: (100, 40) and (300, 100) give (200, 70).
    const rt::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const rt::Canvas* canvas = target->GetComponentInParent<rt::Canvas>();
    const rt::Camera* camera = nullptr;
    // The root canvas decides how a nested one is drawn. For an overlay the camera stays null,
    // which makes the conversion take world positions as screen positions.
    if (canvas && canvas->GetRootCanvas()->GetRenderMode() != rt::RenderMode::ScreenSpaceOverlay)
        camera = canvas->GetRootCanvas()->GetEventCamera();
    screen = rt::RectTransformUtility::WorldToScreenPoint(camera, middle);

    // The element the event system finds first at that point must be the target or inside it.
    rt::EventSystem* events = rt::EventSystem::GetCurrent();
    if (!events) {
        why = "there is no event system";
        return false;
    }
    rt::PointerEventData pointer(events);
    pointer.position = screen;
    std::vector<rt::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty()) {
        why = "nothing takes input there";
        return false;
    }
    const rt::GameObject* top = hits.front().gameObject.Get();
    // Walks up from the object hit, so a label inside a button counts as the button, but a hit on
    // the target's parent does not.
    for (const rt::Transform* t = top->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == target) return true;
    why = "it is covered by \"" + top->GetName() + "\"";
    return false;
}

bool JourneyDriver::Tap(const std::string& path) {
    Note("tap " + path);
    rt::GameObject* target = Find(path);
    if (!target) {
        Fail("no active object at " + path);
        return false;
    }
    rt::Vector2 at;
    std::string why;
    if (!ScreenPointOf(target, at, why)) {
        Fail("cannot tap " + path + ": " + why);
        return false;
    }
    // Position, press and release each get their own frame, so the client sees the pointer arrive
    // before the button changes, and sees the button down before it is up. True means the input
    // was sent, not that the element reacted to it.
    rt::Input::InjectMousePosition(at);
    Frames(1);
    rt::Input::InjectMouseButton(0, true);
    Frames(1);
    rt::Input::InjectMouseButton(0, false);
    Frames(1);
    return true;
}

bool JourneyDriver::Drag(const std::string& path, rt::Vector2 screenTo, int steps) {
    Note("drag " + path);
    rt::GameObject* target = Find(path);
    if (!target) {
        Fail("no active object at " + path);
        return false;
    }
    rt::Vector2 from;
    std::string why;
    if (!ScreenPointOf(target, from, why)) {
        Fail("cannot drag " + path + ": " + why);
        return false;
    }
    rt::Input::InjectTouchBegin(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 12 steps, i = 3 gives t = 0.25, so a drag from x = 100 to x = 500 is at 200; the
        // last step has t = 1. With zero steps the loop is skipped and the touch goes straight to
        // its end.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        rt::Input::InjectTouchMove(0, from + (screenTo - from) * t);
        Frames(1);
    }
    rt::Input::InjectTouchEnd(0, screenTo);
    Frames(1);
    return true;
}

bool JourneyDriver::WaitUntilUncovered(const std::string& path, int maxFrames) {
    Note("wait until " + path + " takes input");
    std::string why = "it is not there";
    const auto uncovered = [&] {
        rt::GameObject* target = Find(path);
        rt::Vector2 screen;
        // Set again on each try, because an object that was covered earlier may have gone since.
        if (!target) why = "it is not there";
        return target && ScreenPointOf(target, screen, why);
    };
    for (int i = 0; i < maxFrames && !uncovered(); ++i) Frames(1);
    // This last call also refreshes `why`, so the message describes the state after the final
    // frame.
    if (uncovered()) return true;
    Fail("gave up waiting for " + path + " to take input after " + std::to_string(maxFrames) + " frames: " + why);
    return false;
}

rt::Vector2 JourneyDriver::WorldToScreen(rt::Vector3 world) {
    const rt::Camera* camera = rt::Camera::GetMain();
    return rt::RectTransformUtility::WorldToScreenPoint(camera, world);
}

void JourneyDriver::Back() {
    Note("press back");
    // Down for one frame and then up, so that a following Back is a new press.
    rt::Input::InjectKey(rt::KeyCode::Escape, true);
    Frames(1);
    rt::Input::InjectKey(rt::KeyCode::Escape, false);
    Frames(1);
}

std::string JourneyDriver::Screenshot(const std::string& name) {
    if (!client_) return {};
    rt::OffscreenBackend backend;
    // Outside the journey's folder, which goes with the test: the picture is for whoever reads the failure.
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "vantor-journeys";
    std::error_code ec;
    std::filesystem::create_directories(shots, ec);
    // The process id and the running number keep pictures apart: process 4711 of the journey
    // "language" writes its first failure as language-4711-1-failure.png.
    const std::string path = (shots / (journey_ + "-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(++screenshots_) + "-" + name + ".png"))
                                 .string();
    if (!rt::PngCodec::WriteFile(backend.DrawFrame(), path)) return {};
    return path;
}

void JourneyDriver::Fail(const std::string& what) {
    // Taken before the log line so that the line can name the picture.
    const std::string picture = Screenshot("failure");
    Note("FAILED: " + what + (picture.empty() ? "" : " (screenshot " + picture + ")"));
}

}  // namespace Journeys
