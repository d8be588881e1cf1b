/*
 * Tracks playback as a flag and a position in seconds. Play and Stop both rewind to 0, and Update
 * feeds unscaled frame time to Advance, which alone moves the position and ends or wraps the clip.
 */
#include "AudioSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "GameObject.h"
#include "Log.h"
#include "Time.h"

namespace rt {
AudioSource::AudioSource(const AudioSource& other)
    : MonoBehaviour(other),
      clip_(other.clip_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      volume_(other.volume_) {}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip_.Get() == clip) return;
    Stop();
    clip_.Reset(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : volume_;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        GameObject* go = GetGameObject();
        Log::Warning(
            fmt::format("AudioSource {}: cannot play a disabled audio source", go ? go->GetName() : ""));
        return;
    }
    if (!clip_) return;
    playing_ = true;
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::Update() {
    Advance(Time::GetUnscaledDeltaTime());
}

void AudioSource::Advance(float unscaledDelta) {
    if (!playing_) return;
    AudioClip* clip = clip_.Get();
    if (!clip) {
        Stop();
        return;
    }
    time_ += unscaledDelta > 0 ? unscaledDelta : 0;
    // A loop keeps the overshoot: with a length of 1.5, going from 1.4 by 0.2 gives 1.6, which
    // wraps to about 0.1. A zero length stops even a looping source, which also keeps fmod from
    // dividing by 0.
    const double length = clip->GetLength();
    if (time_ < length) return;
    if (loop_ && length > 0)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

}  // namespace rt
