// A completion callback for an animation player, waited for on the pooled routine runner (so it outlives
// the component that asked). A player destroyed before it finishes counts as finished.
#pragma once

#include <functional>

#include "animation/Animation.h"

class AnimationExtension {
public:
    // From the runner's next pass, waits while `self` plays, then calls `onComplete` (if given).
    static void OnComplete(rt::Animation* self, std::function<void()> onComplete);
};
