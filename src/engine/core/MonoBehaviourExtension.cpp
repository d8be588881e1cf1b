/*
 * Wraps a repeating action in a coroutine and hands it to the shared runner.
 */
#include "MonoBehaviourExtension.h"

#include "Coroutine.h"
#include "CoroutineManager.h"
#include "Time.h"

namespace {

// Parameters are taken by value so that the coroutine owns both callbacks after ActionOnTime has
// returned.
rt::Routine ActionOnTimeRoutine(std::function<void()> action, float time, std::function<void()> onComplete,
                                bool waitForPhysicsUpdate) {
    const float start = rt::Time::GetTime();
    for (;;) {
        if (action) action();
        // The pooled runner treats the physics-step wait like nothing: next frame either way.
        if (waitForPhysicsUpdate)
            co_yield rt::WaitForFixedUpdate{};
        else
            co_yield nullptr;
        // Checked after the wait, so the action runs once even for time 0. With start 5 and time
        // 1, a frame at exactly 6 still repeats.
        if (rt::Time::GetTime() > start + time) break;
    }
    if (onComplete) onComplete();
}

}  // namespace

void MonoBehaviourExtension::ActionOnTime(rt::Component*, std::function<void()> action, float time,
                                          std::function<void()> onCompleteAction, bool waitForPhysicsUpdate) {
    CobbalEngine::Core::CoroutineManager::StartCoroutine(
        ActionOnTimeRoutine(std::move(action), time, std::move(onCompleteAction), waitForPhysicsUpdate));
}
