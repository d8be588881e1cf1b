// Waiting for one named clip of an animation player to stop, on the pooled routine runner. A player
// destroyed meanwhile counts as stopped.
#pragma once

#include <functional>
#include <string>

#include "Coroutine.h"
#include "Object.h"
#include "animation/Animation.h"

class WaitForAnimationExtensions {
public:
    // Starts WaitForAnimation(animation, animationName, onDone) on the pooled runner. `onDone` is required:
    // without it nothing is started (an error line says so).
    static void OnComplete(rt::Animation* animation, std::string animationName, std::function<void()> onDone);
    // Yields once, then calls `onDone` in the first step that finds the named clip no longer playing (or the
    // player gone).
    static rt::Routine WaitForAnimation(rt::Ref<rt::Animation> animation, std::string animationName,
                                        std::function<void()> onDone);
};
