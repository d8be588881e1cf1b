// TutorialMatchReplay: the way on from a broken match of the first-time tutorial, whose lessons keep the
// player in the match until it is played (there is no menu to go back to). The tutorial registers it; with
// none registered nothing replays and the connection popup keeps its restart line. Main thread only.
#pragma once

#include "engine/core/UpperLayer.h"

namespace ProjectVantor::Session {

struct TutorialMatchReplay : CobbalEngine::Core::UpperLayer<TutorialMatchReplay> {
    // Whether a broken match can be played again from here (a game context with the tutorial loaded).
    virtual bool CanReplay() { return false; }
    // Leaves the broken match and plays it again: its lessons start again with it.
    virtual void Replay() {}
};

}  // namespace ProjectVantor::Session
