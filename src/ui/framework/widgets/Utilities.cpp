/*
 * Answers pointer questions from the current frame's input, so callers have to poll every frame or
 * miss a press or release.
 */
#include "Utilities.h"

#include "input/Input.h"

bool Utilities::TouchOrClickInputDetected() {
    return rt::Input::GetTouchCount() > 0 || rt::Input::GetMouseButtonDown(0);
}

std::optional<rt::Vector2> Utilities::TouchOrClickInputReleased() {
    for (int k = 0; k < rt::Input::GetTouchCount(); ++k) {
        rt::Touch touch = rt::Input::GetTouch(k);
        if (touch.phase == rt::TouchPhase::Ended) return touch.position;
    }
    if (rt::Input::GetMouseButtonUp(0)) return GetTouchOrClickPosition();
    return std::nullopt;
}

rt::Vector2 Utilities::GetTouchOrClickPosition() {
    // Only x and y are kept, to match the two-dimensional touch positions.
    rt::Vector3 p = rt::Input::GetMousePosition();
    return rt::Vector2(p.x, p.y);
}
