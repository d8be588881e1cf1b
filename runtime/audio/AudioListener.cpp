/*
 * Remembers whether the engine accepted the listener, so a refused one requests no removal when
 * disabled.
 */
#include "AudioListener.h"

#include "AudioEngine.h"
#include "GameObject.h"

namespace rt {

void AudioListener::OnEnable() {
    listening_ = AudioEngine::AddDefaultListener(GetGameObject());
}

void AudioListener::OnDisable() {
    if (listening_) AudioEngine::RemoveDefaultListener(GetGameObject());
    listening_ = false;
}

}  // namespace rt
