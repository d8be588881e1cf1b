/*
 * Holds the display values in one static State that the setters change and Reset replaces with a
 * fresh one, so the defaults live only in that struct.
 */
#include "Screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "Log.h"

namespace rt {
namespace {

struct State {
    int width = 1920;
    int height = 1080;
    Rect safeArea{0, 0, 1920, 1080};
    float dpi = 326;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int Screen::GetWidth() {
    return state().width;
}
int Screen::GetHeight() {
    return state().height;
}

void Screen::SetResolution(int width, int height) {
    // Both sides are checked before anything is written, so a refused size leaves the old state
    // whole.
    if (width < 1 || height < 1) {
        Log::Error(fmt::format("Screen: refused resolution {} x {}", width, height));
        return;
    }
    state().width = width;
    state().height = height;
    state().safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

Rect Screen::GetSafeArea() {
    return state().safeArea;
}

void Screen::SetSafeArea(Rect area) {
    float w = static_cast<float>(state().width), h = static_cast<float>(state().height);
    float x0 = std::clamp(area.x, 0.0f, w), y0 = std::clamp(area.y, 0.0f, h);
    // The far edges are clamped from the near ones up, so the size is never negative. On a 1920
    // wide screen, x = 2000 with width 100 gives both edges 1920 and width 0.
    float x1 = std::clamp(area.x + area.width, x0, w), y1 = std::clamp(area.y + area.height, y0, h);
    state().safeArea = Rect(x0, y0, x1 - x0, y1 - y0);
}

float Screen::GetDpi() {
    return state().dpi;
}
void Screen::SetDpi(float dpi) {
    state().dpi = dpi > 0 ? dpi : state().dpi;
}

void Screen::Reset() {
    state() = State();
}

}  // namespace rt
