/*
 * Adds up frames and unscaled time, and refreshes the label from strings prepared on waking.
 */
#include "FPSText.h"

#include <algorithm>

#include "Application.h"
#include "Time.h"

namespace ProjectVantor::Session {

void FPSText::Awake() {
    // Must precede Show, which indexes this table unchecked; the clamp in Tick keeps later values
    // within 0 to 60.
    for (int i = 0; i <= 60; ++i) numbers[i] = std::to_string(i);
    rt::Application::SetTargetFrameRate(60);
    Show(0);
}

void FPSText::Update() {
    Tick(rt::Time::GetUnscaledDeltaTime());
}

void FPSText::Tick(float deltaTime) {
    ++frames;
    timer += deltaTime;
    if (timer < 1.0f) return;
    Show(std::clamp(frames, 0, 60));
    // With 75 frames counted, 60 is shown and 15 carry over.
    frames = std::max(frames - 60, 0);
    timer = 0;
}

void FPSText::Show(int value) {
    _shown = numbers[value];
    if (auto* t = text.Get()) t->SetText(_shown);
}

}  // namespace ProjectVantor::Session
