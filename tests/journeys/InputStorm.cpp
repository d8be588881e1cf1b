/*
 * Turns a seeded random sequence into injected clicks, touch drags and Escape presses, stepping
 * the journey's frames between the parts of each gesture so that the game runs while it is under
 * way.
 */
#include "InputStorm.h"

#include <random>

#include "input/Input.h"
#include "rendering/Screen.h"

namespace Journeys {

StormCounts Storm(JourneyDriver& d, uint32_t seed, int events, const std::function<bool(rt::Vector2)>& avoid) {
    std::mt19937 random(seed);
    const float width = static_cast<float>(rt::Screen::GetWidth());
    const float height = static_cast<float>(rt::Screen::GetHeight());
    std::uniform_real_distribution<float> x(0, width - 1), y(0, height - 1);
    std::uniform_int_distribution<int> kind(0, 99), pause(0, 6), dragSteps(2, 10);
    auto point = [&] { return rt::Vector2(x(random), y(random)); };
    StormCounts counts;
    for (int e = 0; e < events; ++e) {
        // Of 100 values, 0 to 54 click, 55 to 87 drag and 88 to 99 press back.
        const int k = kind(random);
        if (k < 55) {
            const rt::Vector2 at = point();
            // A refused point still uses up its event, without a pause, so the three counts can
            // add up to less than `events`.
            if (avoid && avoid(at)) continue;
            rt::Input::InjectMousePosition(at);
            d.Frames(1);
            rt::Input::InjectMouseButton(0, true);
            d.Frames(1);
            rt::Input::InjectMouseButton(0, false);
            ++counts.clicks;
        } else if (k < 88) {
            const rt::Vector2 from = point(), to = point();
            if (avoid && avoid(from)) continue;
            const int steps = dragSteps(random);
            rt::Input::InjectTouchBegin(0, from);
            d.Frames(1);
            for (int i = 1; i <= steps; ++i) {
                // The cast keeps the fraction from being an integer division: with 4 steps the
                // finger goes 0.25, 0.5, 0.75 and 1 of the way.
                rt::Input::InjectTouchMove(0, from + (to - from) * (static_cast<float>(i) / steps));
                d.Frames(1);
            }
            rt::Input::InjectTouchEnd(0, to);
            ++counts.drags;
        } else {
            rt::Input::InjectKey(rt::KeyCode::Escape, true);
            d.Frames(1);
            rt::Input::InjectKey(rt::KeyCode::Escape, false);
            ++counts.backs;
        }
        // At least one frame runs here, so a release is followed by a frame before the next
        // event's input.
        d.Frames(1 + pause(random));
    }
    d.Note("storm " + std::to_string(seed) + ": " + std::to_string(counts.clicks) + " clicks, " +
           std::to_string(counts.drags) + " drags, " + std::to_string(counts.backs) + " back presses");
    return counts;
}

}  // namespace Journeys
