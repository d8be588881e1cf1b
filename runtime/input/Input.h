// Input: touches, the pointer (mouse) and keys as the frame sees them, injected by tests or by the window
// backend.
//
// Injected events queue up and take effect at the next BeginFrame, which the frame loop calls first thing
// in every frame; "down" and "up" answers hold for exactly that frame. Nothing is lost: an event that would
// undo one injected for the same finger, button or key in the same frame (a press and its release) waits
// for the following frame. Touches go Began, then Moved or Stationary, then Ended or Canceled, and are gone
// the frame after. With simulateMouseWithTouches (the default) the first finger also drives mouse button 0
// and the pointer position. The back key is KeyCode::Escape. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "tween/TweenValues.h"

namespace rt {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    Vector2 rawPosition;    // where the finger first touched
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Key identities (ASCII for printable keys and the usual control keys).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 304,
    RightShift = 303,
    LeftControl = 306,
    RightControl = 305,
    LeftAlt = 308,
    RightAlt = 307,
};

class Input {
public:
    static int GetTouchCount();
    // index 0 to GetTouchCount() - 1; another index is a programming error (std::out_of_range).
    static Touch GetTouch(int index);
    static bool GetMultiTouchEnabled();
    // Off: only the first finger down is reported.
    static void SetMultiTouchEnabled(bool enabled);
    static bool GetSimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Screen pixels, z = 0.
    static Vector3 GetMousePosition();
    // Buttons 0 (primary), 1 (secondary), 2 (middle); other numbers are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetAnyKey();
    static bool GetAnyKeyDown();

    static void InjectTouchBegin(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchEnd(int fingerId, Vector2 position);
    static void InjectTouchCancel(int fingerId);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectKey(KeyCode key, bool down);

    static void BeginFrame();
    // Nothing held, nothing queued; multi-touch on, mouse simulated from touches.
    static void Reset();
};

}  // namespace rt
