/*
 * Finds the particle system once at start, then compares its playing state with the previous
 * frame's, so a continuing effect does not post its sound again.
 */
#include "WwiseParticlePlaySound.h"

#include "GameObject.h"

void WwiseParticlePlaySound::Start() {
    _particleSystem = GetGameObject() ? GetGameObject()->GetComponent<rt::ParticleSystem>() : nullptr;
}

void WwiseParticlePlaySound::Update() {
    const rt::ParticleSystem* particles = _particleSystem.Get();
    const bool playing = particles && particles->IsPlaying();
    if (playing && !_isPlaying) {
        _event.Post(GetGameObject());
        _switch.SetValue(GetGameObject());
    }
    _isPlaying = playing;
}
