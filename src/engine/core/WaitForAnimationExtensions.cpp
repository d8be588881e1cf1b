/*
 * Polls a named clip once per step and calls back when it stops; OnComplete rejects an empty
 * callback, then starts the polling routine.
 */
#include "WaitForAnimationExtensions.h"

#include "CoroutineManager.h"
#include "engine/debugging/Debug.h"

void WaitForAnimationExtensions::OnComplete(rt::Animation* animation, std::string animationName,
                                            std::function<void()> onDone) {
    if (!onDone) {
        CobbalEngine::Debug::LogError("[WaitForAnimationExtensions] OnComplete needs a callback.");
        return;
    }
    CobbalEngine::Core::CoroutineManager::StartCoroutine(
        WaitForAnimation(animation, std::move(animationName), std::move(onDone)));
}

rt::Routine WaitForAnimationExtensions::WaitForAnimation(rt::Ref<rt::Animation> animation,
                                                         std::string animationName,
                                                         std::function<void()> onDone) {
    for (;;) {
        // Yields before the first check, so onDone never runs in the first step, even for a clip
        // that has already stopped.
        co_yield nullptr;
        // Read again after each yield: the player may be gone by then.
        const rt::Animation* current = animation.Get();
        if (!current || !current->IsPlaying(animationName)) break;
    }
    if (onDone) onDone();
}
