/*
 * Registers the object once and keeps the result, so a refused registration is tried again at the
 * next enable.
 */
#include "AudioEmitter.h"

#include "AudioEngine.h"
#include "GameObject.h"

namespace rt {

void AudioEmitter::OnEnable() {
    if (!registered_) registered_ = AudioEngine::RegisterGameObject(GetGameObject());
}

void AudioEmitter::OnDestroy() {
    if (registered_) AudioEngine::UnregisterGameObject(GetGameObject());
    registered_ = false;
}

}  // namespace rt
