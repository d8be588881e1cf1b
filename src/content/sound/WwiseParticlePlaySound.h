// WwiseParticlePlaySound: posts an audio event on its own object (then sets an audio switch there) each
// time the particle system of the object starts playing.
#pragma once

#include "MonoBehaviour.h"
#include "Object.h"
#include "audio/AudioReferences.h"
#include "rendering/ParticleSystem.h"

class WwiseParticlePlaySound : public rt::MonoBehaviour {
    RT_OBJECT(WwiseParticlePlaySound, rt::MonoBehaviour, "WwiseParticlePlaySound")
public:
    rt::AudioEvent _event;
    rt::AudioSwitch _switch;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_event", _event);
        v("_switch", _switch);
    }

protected:
    // Takes the particle system of the same object.
    void Start() override;
    void Update() override;

private:
    rt::Ref<rt::ParticleSystem> _particleSystem;
    bool _isPlaying = false;  // the playing state seen in the previous frame
};
