// SdlInput: SDL events to the runtime: mouse and touch to Input's pointer and touches, keys to KeyCodes
// (Escape is the back key), window size changes to the Screen, focus to the Application, and a close
// request to Application::Quit. Window coordinates (top-left origin, window points) become screen pixels
// (bottom-left origin) at the screen's current size.
#pragma once

#include <SDL.h>

#include "input/Input.h"

namespace rt {

class SdlInput {
public:
    // Applies one event; windowWidth / windowHeight are the window's size in points (for mouse scaling).
    static void Apply(const SDL_Event& event, int windowWidth, int windowHeight);
    // Polls and applies the pending events, up to and including one press or release of the pointer: the
    // events after it wait for the next frame, so the frame sees the press where it happened (in a quick
    // flick the pointer has moved on before the frame ends). Returns how many were applied.
    static int Pump(int windowWidth, int windowHeight);
    // True once after the window system asked for the window's picture again (exposed, shown, restored,
    // resized): the window presents its frame even when nothing in it changed.
    static bool TakeRedrawRequest();
    // KeyCode::None for keys the runtime has no code for.
    static KeyCode ToKeyCode(SDL_Keycode key);
};

}  // namespace rt
