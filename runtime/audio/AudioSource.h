// AudioSource: the engine component that plays one clip on its object. Headless nothing is heard; the
// source keeps its clip and whether it is playing, which stops after the clip's length of scaled time, on
// Stop, or when the component is disabled. Main thread only.
#pragma once

#include "Behaviour.h"
#include "MonoBehaviour.h"
#include "audio/AudioClip.h"

namespace rt {

class AudioSource : public MonoBehaviour {
    RT_OBJECT(AudioSource, MonoBehaviour, "rt.AudioSource")
public:
    AudioClip* GetClip() const { return clip_.Get(); }
    // Changing the clip stops the one playing.
    void SetClip(AudioClip* clip);
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_Clip", clip_);
        v("m_PlayOnAwake", playOnAwake_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

private:
    Ref<AudioClip> clip_;
    bool playOnAwake_ = false;
    bool playing_ = false;
    float played_ = 0;  // seconds of the current play
};

}  // namespace rt
