/*
 * Checks the callback, then hands it to a coroutine that polls the source once a frame and calls
 * it when playback has ended.
 */
#include "WaitForAudioExtensions.h"

#include "engine/core/CoroutineManager.h"
#include "engine/debugging/Debug.h"

void WaitForAudioExtensions::OnComplete(rt::AudioSource* source, std::function<void()> onComplete) {
    if (!onComplete) {
        CobbalEngine::Debug::LogError("[WaitForAudioExtensions] OnComplete needs an action.");
        return;
    }
    CobbalEngine::Core::CoroutineManager::StartCoroutine(WaitForAudio(source, std::move(onComplete)));
}

rt::Routine WaitForAudioExtensions::WaitForAudio(rt::Ref<rt::AudioSource> source,
                                                 std::function<void()> onComplete) {
    for (;;) {
        co_yield nullptr;
        // Fetched again after each yield, because the source may be destroyed while the routine is
        // suspended.
        const rt::AudioSource* current = source.Get();
        if (!current || !current->IsPlaying()) break;
    }
    onComplete();
}
