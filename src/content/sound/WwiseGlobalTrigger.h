// WwiseGlobalTrigger: sets a global audio switch and posts a global audio event through the sound service,
// when the component starts or when it is destroyed.
#pragma once

#include <cstdint>

#include "MonoBehaviour.h"
#include "audio/AudioReferences.h"

class WwiseGlobalTrigger : public rt::MonoBehaviour {
    RT_OBJECT(WwiseGlobalTrigger, rt::MonoBehaviour, "WwiseGlobalTrigger")
public:
    enum class Timing : int32_t { OnStart = 0, OnDestroy = 1 };

    Timing _timing = Timing::OnStart;
    rt::AudioSwitch _switch;
    rt::AudioEvent _event;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_timing", _timing);
        v("_switch", _switch);
        v("_event", _event);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Trigger() const;
};
