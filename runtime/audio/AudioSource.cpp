#include "audio/AudioSource.h"

#include "Time.h"

namespace rt {

void AudioSource::SetClip(AudioClip* clip) {
    if (clip_.Get() == clip) return;
    clip_ = clip;
    playing_ = false;
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    playing_ = true;
    played_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::Update() {
    if (!playing_) return;
    AudioClip* clip = clip_.Get();
    played_ += Time::GetDeltaTime();
    if (!clip || played_ >= clip->GetLength()) playing_ = false;
}

}  // namespace rt
