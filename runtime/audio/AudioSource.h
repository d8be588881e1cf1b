// AudioSource: plays an audio clip on its object. Headless nothing is heard, but playing follows the clip's
// length on the frame clock, so code can wait for a sound to end.
//
// Play starts the clip from its beginning; it is refused (a warning) while the source is not enabled on an
// active object, and does nothing without a clip. A clip that does not loop stops once its length has
// played. Sources play on unscaled time (a paused game still finishes its sounds). With playOnAwake the clip
// starts whenever the source becomes enabled and active; disabling it stops the clip. Each source steps
// itself in its Update.
#pragma once

#include "MonoBehaviour.h"
#include "audio/AudioClip.h"

namespace rt {

class AudioSource : public MonoBehaviour {
    RT_OBJECT(AudioSource, MonoBehaviour, "rt.AudioSource")
public:
    AudioSource() = default;
    // A copy starts stopped.
    AudioSource(const AudioSource& other);

    AudioClip* GetClip() const { return clip_.Get(); }
    // Changing the clip stops the one playing.
    void SetClip(AudioClip* clip);
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool GetPlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float GetVolume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    float GetTime() const { return static_cast<float>(time_); }

    void Advance(float unscaledDelta);

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_audioClip", clip_);
        v("Loop", loop_);
        v("m_PlayOnAwake", playOnAwake_);
        v("m_Volume", volume_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    Ref<AudioClip> clip_;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float volume_ = 1;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace rt
