// AudioInitializer: starts the sound engine (AudioEngine::Initialize) when it becomes enabled and active, and
// stops it when it is destroyed, if it was the one that started it. Scenes usually carry it disabled on
// the global sound object, and start-up enables it once the sound banks are present.
#pragma once

#include "MonoBehaviour.h"

namespace rt {

class AudioInitializer : public MonoBehaviour {
    RT_OBJECT(AudioInitializer, MonoBehaviour, "rt.AudioInitializer")
public:
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};

}  // namespace rt
