// AudioEmitter: makes its object a sound-engine object (AudioEngine::RegisterGameObject) when it becomes
// enabled and active, so that events posted on the object play from it; the object is unregistered when the
// component is destroyed. Posting on an object registers it anyway: the emitter only does it early.
#pragma once

#include "MonoBehaviour.h"

namespace rt {

class AudioEmitter : public MonoBehaviour {
    RT_OBJECT(AudioEmitter, MonoBehaviour, "rt.AudioEmitter")
public:
    bool IsRegistered() const { return registered_; }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace rt
