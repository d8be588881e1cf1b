// TutorialInputHold: whether the tutorial holds the player's card play (its dialog is open with its close
// button shown), asked by the card play every frame. The tutorial registers the answer in its registration;
// while nothing is registered nothing holds the input.
#pragma once

#include "engine/core/UpperLayer.h"

namespace ProjectVantor::Match {

struct TutorialInputHold : CobbalEngine::Core::UpperLayer<TutorialInputHold> {
    virtual bool DisablesInputs() const { return false; }
};

}  // namespace ProjectVantor::Match
