// AudioListener: the sound engine hears the world from its object while the component is enabled and active
// (AudioEngine::AddDefaultListener / RemoveDefaultListener). Only the local hero's listener is enabled in a
// match; the main camera carries one elsewhere.
#pragma once

#include "MonoBehaviour.h"

namespace rt {

class AudioListener : public MonoBehaviour {
    RT_OBJECT(AudioListener, MonoBehaviour, "rt.AudioListener")
public:
    bool IsListening() const { return listening_; }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace rt
