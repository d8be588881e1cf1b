// LevelStartEvent: the level of a match has been built and its play is about to begin. The match controller
// raises it; code below the match that listens while a match runs (the quest catalogues) subscribes once in
// its registration, before any of its lazily created singletons exists, and keeps the subscription for the
// life of the process. Main thread only.
#pragma once

#include "Event.h"

namespace CobbalEngine::Core {

struct LevelStartEvent {
    // The argument: the match is against a single opponent (PvP, or against the bot).
    static rt::Event<bool>& OnLevelStarted();
};

}  // namespace CobbalEngine::Core
