/*
 * Turns injected input events into a steady per-frame picture of touches, pointer, buttons and
 * keys. The Inject functions only append to a queue; BeginFrame clears the last frame's one-frame
 * answers, then applies the queue in order and puts back events that must wait. The Get functions
 * read the resulting state and change nothing, so answers stay the same between two BeginFrame
 * calls unless a setting is changed or Reset is called. Everything lives in one shared State
 * without locks.
 */
#include "Input.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, MousePosition, MouseButton, Key };

// The Inject functions fill this by position, so the order of the fields matters. The position has
// meaning for touches and the pointer, down for buttons and keys.
struct Injected {
    Kind kind;
    int id = 0;  // finger, button or key
    Vector2 position;
    bool down = false;
};

constexpr int kMouseButtons = 3;

struct State {
    std::vector<Touch> touches;
    std::vector<Injected> queue;
    bool multiTouch = true;
    bool simulateMouse = true;
    Vector2 mouse;
    bool buttons[kMouseButtons] = {};
    bool buttonsDown[kMouseButtons] = {};
    bool buttonsUp[kMouseButtons] = {};
    std::set<int> keys, keysDown, keysUp;
    int simulatedFinger = -1;  // the finger driving mouse button 0
};

State& state() {
    // Made on first use and never deleted, so code that runs during static destruction can still
    // reach it.
    static auto* s = new State();
    return *s;
}

Touch* FindTouch(int fingerId) {
    for (auto& t : state().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// What an event acts on (finger, button or key), and whether it changes its state (a press or release)
// rather than only moving it.
struct Target {
    // The first number separates the sorts of input, the second is the id within the sort, so
    // finger 0 and button 0 do not hold each other up.
    std::pair<int, int> what;
    bool change;
};
Target TargetOf(const Injected& e) {
    switch (e.kind) {
        case Kind::TouchBegin:
        case Kind::TouchEnd:
        case Kind::TouchCancel:
            return {{0, e.id}, true};
        case Kind::TouchMove:
            return {{0, e.id}, false};
        case Kind::MouseButton:
            return {{1, e.id}, true};
        case Kind::Key:
            return {{2, e.id}, true};
        case Kind::MousePosition:
            break;
    }
    // A pointer move is never a change, so it is never held back.
    return {{3, 0}, false};
}

// Raises the one-frame flag only on a real change: pressing a button that is already held reports
// no second "down".
void PressButton(int button, bool down) {
    auto& s = state();
    if (button < 0 || button >= kMouseButtons || s.buttons[button] == down) return;
    s.buttons[button] = down;
    (down ? s.buttonsDown : s.buttonsUp)[button] = true;
}

void Apply(const Injected& e) {
    auto& s = state();
    switch (e.kind) {
        case Kind::TouchBegin: {
            // A begin for a finger that is still listed counts as a move, so a finger never has
            // two entries and keeps its rawPosition.
            if (Touch* t = FindTouch(e.id)) {
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Moved;
                break;
            }
            Touch t;
            t.fingerId = e.id;
            t.position = t.rawPosition = e.position;
            t.phase = TouchPhase::Began;
            s.touches.push_back(t);
            // Only a touch that begins while no finger drives the mouse takes it over. When the
            // driving finger lifts, fingers already down do not inherit it; the next new touch
            // does.
            if (s.simulateMouse && s.simulatedFinger < 0) {
                s.simulatedFinger = e.id;
                s.mouse = e.position;
                PressButton(0, true);
            }
            break;
        }
        case Kind::TouchMove: {
            Touch* t = FindTouch(e.id);
            // A move that follows the end of its finger in the same frame is not held back by
            // BeginFrame, so it arrives here and is dropped.
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
            // Moves within a frame add up: a resting finger at x 10 that goes to 15 and then 18
            // reports a delta of 5 + 3 = 8.
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
            // Began must survive a move in the same frame, or the caller would never see the touch
            // start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (s.simulatedFinger == e.id) s.mouse = e.position;
            break;
        }
        case Kind::TouchEnd:
        case Kind::TouchCancel: {
            Touch* t = FindTouch(e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
            // A cancel carries no position, so the touch keeps its last known one, which also
            // becomes the pointer position if this finger drives the mouse.
            if (e.kind == Kind::TouchEnd) {
                t->deltaPosition = t->deltaPosition + (e.position - t->position);
                t->position = e.position;
            }
            t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            if (s.simulatedFinger == e.id) {
                s.mouse = t->position;
                PressButton(0, false);
                s.simulatedFinger = -1;
            }
            break;
        }
        case Kind::MousePosition:
            s.mouse = e.position;
            break;
        case Kind::MouseButton:
            PressButton(e.id, e.down);
            break;
        case Kind::Key:
            // insert and erase tell whether the key really changed, so a repeated press of a held
            // key gives no new "down", and releasing a key that is not held gives no "up".
            if (e.down && s.keys.insert(e.id).second) s.keysDown.insert(e.id);
            if (!e.down && s.keys.erase(e.id)) s.keysUp.insert(e.id);
            break;
    }
}

void Queue(Injected e) {
    state().queue.push_back(e);
}

// The touches reported: all of them, or with multi-touch off only the first.
const std::vector<Touch>& Reported(std::vector<Touch>& scratch) {
    auto& s = state();
    // Returns either the shared list or the caller's scratch, so scratch must live as long as the
    // result is used.
    if (s.multiTouch || s.touches.size() <= 1) return s.touches;
    scratch.assign(s.touches.begin(), s.touches.begin() + 1);
    return scratch;
}

}  // namespace

int Input::GetTouchCount() {
    std::vector<Touch> scratch;
    return static_cast<int>(Reported(scratch).size());
}

// The index is only a place in the list and shifts when earlier touches end; follow a finger
// across frames by its fingerId. The result is a copy because scratch ends with this call.
Touch Input::GetTouch(int index) {
    std::vector<Touch> scratch;
    const auto& touches = Reported(scratch);
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index));
    return touches[index];
}

bool Input::GetMultiTouchEnabled() {
    return state().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    state().multiTouch = enabled;
}
bool Input::GetSimulateMouseWithTouches() {
    return state().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool simulate) {
    // Read only when a touch begins, so a finger that already drives the mouse goes on until it
    // ends.
    state().simulateMouse = simulate;
}

Vector3 Input::GetMousePosition() {
    return {state().mouse.x, state().mouse.y, 0};
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && state().buttons[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && state().buttonsDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && state().buttonsUp[button];
}

bool Input::GetKey(KeyCode key) {
    return state().keys.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return state().keysDown.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return state().keysUp.count(static_cast<int>(key)) > 0;
}
bool Input::GetAnyKey() {
    // Counts keys only; mouse buttons and touches have no part in it.
    return !state().keys.empty();
}
bool Input::GetAnyKeyDown() {
    return !state().keysDown.empty();
}

void Input::InjectTouchBegin(int fingerId, Vector2 position) {
    Queue({Kind::TouchBegin, fingerId, position});
}
void Input::InjectTouchMove(int fingerId, Vector2 position) {
    Queue({Kind::TouchMove, fingerId, position});
}
void Input::InjectTouchEnd(int fingerId, Vector2 position) {
    Queue({Kind::TouchEnd, fingerId, position});
}
void Input::InjectTouchCancel(int fingerId) {
    Queue({Kind::TouchCancel, fingerId, {}});
}
void Input::InjectMousePosition(Vector2 position) {
    Queue({Kind::MousePosition, 0, position});
}
void Input::InjectMouseButton(int button, bool down) {
    Queue({Kind::MouseButton, button, {}, down});
}
void Input::InjectKey(KeyCode key, bool down) {
    Queue({Kind::Key, static_cast<int>(key), {}, down});
}

void Input::BeginFrame() {
    auto& s = state();
    // Last frame's answers expire; ended touches go; the others rest until moved.
    std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
    std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
    s.keysDown.clear();
    s.keysUp.clear();
    // Ended touches must go before the queue is applied, or a begin that reuses the finger's id
    // would find the old entry and count as a move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }

    // The loop walks a separate list because it pushes waiting events back into s.queue. Those
    // stand ahead of whatever is injected later, so order is kept for each finger, button and key.
    auto queue = std::move(s.queue);
    s.queue.clear();
    // Two changes of one thing in a frame: the second, and everything after it for that thing, waits.
    std::set<std::pair<int, int>> changed, waiting;
    for (auto& e : queue) {
        Target target = TargetOf(e);
        // Press, release and press of button 0 in one frame take three: the first press applies,
        // the release finds the button in changed and waits, and the second press waits behind it.
        // The next frame applies the release, the one after that the press.
        if (waiting.count(target.what) || (target.change && changed.count(target.what))) {
            waiting.insert(target.what);
            s.queue.push_back(e);
            continue;
        }
        if (target.change) changed.insert(target.what);
        Apply(e);
    }
}

void Input::Reset() {
    state() = State();
}

}  // namespace rt
