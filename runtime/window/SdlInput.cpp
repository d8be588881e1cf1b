/*
 * Translates SDL events into calls on Input, Screen and Application. Pump takes events in order,
 * first those held back by an earlier call and then SDL's queue, and passes them to Apply, which
 * converts coordinates, buttons and keys. Finger slots, the redraw flag and the held-back events
 * live in function-local statics, so they are shared by the whole process and last between calls.
 */
#include "SdlInput.h"

#include <algorithm>
#include <deque>

#include "Application.h"
#include "rendering/Screen.h"

namespace rt {
namespace {

// Scales by screen size over window size, then flips y. With an 800 x 600 window and a 1600 x 1200
// screen, (100, 50) becomes (200, 1200 - 100) = (200, 1100). A window side of zero or less gives a
// scale of 1 instead of a division by zero.
Vector2 ToScreen(float x, float y, int windowWidth, int windowHeight) {
    float sx = windowWidth > 0 ? static_cast<float>(Screen::GetWidth()) / static_cast<float>(windowWidth) : 1;
    float sy =
        windowHeight > 0 ? static_cast<float>(Screen::GetHeight()) / static_cast<float>(windowHeight) : 1;
    return {x * sx, static_cast<float>(Screen::GetHeight()) - y * sy};
}

// SDL_FingerID values are large and arbitrary: keep small ids per finger while it is down.
int FingerSlot(SDL_FingerID finger, bool release) {
    static SDL_FingerID slots[10] = {};
    // Tells which slots are live. A freed slot keeps its old finger id, so the id alone must not
    // be matched.
    static bool used[10] = {};
    for (int i = 0; i < 10; ++i)
        if (used[i] && slots[i] == finger) {
            // The slot is freed but its number is still returned, so the caller can end the touch
            // under the id it began with.
            if (release) used[i] = false;
            return i;
        }
    if (release) return -1;
    // The lowest free slot is taken, so ids stay within 0 to 9. With all ten in use the result is
    // -1 and Apply drops the event.
    for (int i = 0; i < 10; ++i)
        if (!used[i]) {
            used[i] = true;
            slots[i] = finger;
            return i;
        }
    return -1;
}

int MouseButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool& RedrawRequested() {
    static bool requested = false;
    return requested;
}

}  // namespace

bool SdlInput::TakeRedrawRequest() {
    bool requested = RedrawRequested();
    // Clearing on read merges several requests since the last call into one.
    RedrawRequested() = false;
    return requested;
}

KeyCode SdlInput::ToKeyCode(SDL_Keycode key) {
    // These keys keep their number through the cast, which relies on KeyCode using the same values
    // as SDL for them.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_BACKSPACE ||
        key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_SPACE ||
        key == SDLK_DELETE)
        return static_cast<KeyCode>(key);
    if (key == SDLK_AC_BACK) return KeyCode::Escape;
    if (key == SDLK_KP_ENTER) return KeyCode::Return;
    // The function keys are consecutive in SDL, so the offset carries over: F5 is KeyCode::F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1));
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

void SdlInput::Apply(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            Input::InjectMousePosition(ToScreen(static_cast<float>(e.motion.x),
                                                static_cast<float>(e.motion.y), windowWidth, windowHeight));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = MouseButton(e.button.button);
            if (button < 0) break;
            // The position goes in before the button, so the press or release is seen at its own
            // place even if no motion event came first.
            Input::InjectMousePosition(ToScreen(static_cast<float>(e.button.x),
                                                static_cast<float>(e.button.y), windowWidth, windowHeight));
            Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised 0..1 over the window, top-left origin.
            Vector2 p{e.tfinger.x * static_cast<float>(Screen::GetWidth()),
                      (1 - e.tfinger.y) * static_cast<float>(Screen::GetHeight())};
            int finger = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            if (finger < 0) break;
            if (e.type == SDL_FINGERDOWN)
                Input::InjectTouchBegin(finger, p);
            else if (e.type == SDL_FINGERMOTION)
                Input::InjectTouchMove(finger, p);
            else
                Input::InjectTouchEnd(finger, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is dropped: one press gives one key-down.
            if (e.key.repeat) break;
            KeyCode code = ToKeyCode(e.key.keysym.sym);
            if (code != KeyCode::None) Input::InjectKey(code, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    RedrawRequested() = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RedrawRequested() = true;
                    // A size without area leaves the screen's resolution alone, though the redraw
                    // is still requested.
                    if (e.window.data1 > 0 && e.window.data2 > 0) {
                        Screen::SetResolution(e.window.data1, e.window.data2);
                        // A desktop window has no notch or rounded corners: all of it is safe.
                        Screen::SetSafeArea(Rect(0, 0, static_cast<float>(e.window.data1),
                                                 static_cast<float>(e.window.data2)));
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Application::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    RedrawRequested() = true;
                    Application::SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

namespace {
// Leaves out mouse events that SDL synthesises from touches, as Apply does; otherwise one tap
// could end the batch on an event that changed nothing.
bool PointerPressOrRelease(const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        return e.button.which != SDL_TOUCH_MOUSEID;
    return e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP;
}
// Events polled after a press or release, for the next frames (main thread only).
std::deque<SDL_Event>& Deferred() {
    static std::deque<SDL_Event> events;
    return events;
}
}  // namespace

// For a queue of down, move, up, move, the first call applies the down and holds back the rest,
// the second applies move and up, and the third applies the last move and then polls.
int SdlInput::Pump(int windowWidth, int windowHeight) {
    int count = 0;
    std::deque<SDL_Event>& deferred = Deferred();
    while (!deferred.empty()) {
        const SDL_Event e = deferred.front();
        deferred.pop_front();
        Apply(e, windowWidth, windowHeight);
        ++count;
        // Returns without polling: newer events stay in SDL's queue behind the ones still held
        // back, which keeps the order.
        if (PointerPressOrRelease(e)) return count;
    }
    SDL_Event e;
    bool pressed = false;
    while (SDL_PollEvent(&e)) {
        if (pressed) {
            // The queue is still drained after the press, but into the deque. These events are
            // later scaled with the window size given to the call that applies them.
            deferred.push_back(e);
            continue;
        }
        Apply(e, windowWidth, windowHeight);
        // Counts each event passed to Apply, including kinds that it ignores.
        ++count;
        pressed = PointerPressOrRelease(e);
    }
    return count;
}

}  // namespace rt
