// CoroutineRunner: the engine's runner of routines started on behaviours (MonoBehaviour::StartCoroutine).
//
// A routine's first step runs when it is started; later steps run in the frame phase its last yield names:
// nothing, a nested routine's end, an operation's completion or a WaitForSeconds resume in the routine phase
// (after Update), WaitForEndOfFrame at the end of the frame, WaitForFixedUpdate after the next fixed step.
// A nested enumerator starts in the step that yields it, and its parent resumes in the step in which it ends.
// An exception from a step is logged and ends that routine. Stepping allocates nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "Coroutine.h"

namespace rt {

class MonoBehaviour;

class CoroutineRunner {
public:
    enum class Phase { Frame, FixedUpdate, EndOfFrame };

    static Coroutine Start(MonoBehaviour* owner, std::shared_ptr<IEnumerator> routine);
    static void Stop(MonoBehaviour* owner, Coroutine handle);
    static void StopAll(MonoBehaviour* owner);
    static void Run(Phase phase);
    // Routines running or waiting.
    static size_t Count();
    static void Reset();
};

}  // namespace rt
