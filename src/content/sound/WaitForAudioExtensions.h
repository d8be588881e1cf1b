// Waiting for an engine audio source to stop playing, on the pooled routine runner. A source destroyed
// meanwhile counts as stopped.
#pragma once

#include <functional>

#include "Coroutine.h"
#include "Object.h"
#include "audio/AudioSource.h"

class WaitForAudioExtensions {
public:
    // Yields one frame, then runs `onComplete` in the first frame that finds the source not playing.
    // Nothing is started without an action (an error line says so).
    static void OnComplete(rt::AudioSource* source, std::function<void()> onComplete);

private:
    static rt::Routine WaitForAudio(rt::Ref<rt::AudioSource> source, std::function<void()> onComplete);
};
