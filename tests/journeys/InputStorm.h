// A careless player's input: random clicks, drags and back-key presses from a fixed seed, through the
// runtime's injected input (the path the window's mouse and keyboard events take), at random points of the
// screen and random pauses between them.
#pragma once

#include <cstdint>
#include <functional>

#include "JourneyDriver.h"
#include "Vector2.h"

namespace Journeys {

struct StormCounts {
    int clicks = 0, drags = 0, backs = 0;
};

// `events` random events from `seed`; a point that `avoid` refuses is not clicked or pressed (a drag may still
// pass over it).
StormCounts Storm(JourneyDriver& d, uint32_t seed, int events,
                  const std::function<bool(rt::Vector2)>& avoid = {});

}  // namespace Journeys
