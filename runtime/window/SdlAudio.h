// SdlAudio: the sound output. An accepted audio event plays the clip the content names for it, the WAV file
// "Audio/<event>.wav" under the assets folder, through the SDL audio device, mixed with what already plays.
// Without a device every play is still recorded (silently), as it is when the clip is missing. Event names
// that are not plain file names (a path separator, "..") are refused with a warning. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioEngine.h"

namespace rt {

class SdlAudio : public AudioOutput {
public:
    struct Played {
        std::string event;
        uint32_t playingId = 0;
        bool clipFound = false;
        bool audible = false;  // reached an open device
    };

    // Opens the default device unless `silent`; installs itself as the engine's output.
    explicit SdlAudio(bool silent = false);
    ~SdlAudio() override;

    void Play(std::string_view event, uint32_t playingId) override;
    void StopAll() override;

    bool HasDevice() const { return device_ != 0; }
    const std::vector<Played>& GetPlayed() const { return played_; }
    // Voices still sounding (the device's view).
    int GetVoiceCount() const;

    // A WAV clip's bytes as signed 16-bit samples at this rate and channel count; empty when they are not a
    // clip SDL can read and convert.
    static std::shared_ptr<std::vector<int16_t>> DecodeWav(const void* bytes, size_t size, int frequency,
                                                           int channels);

private:
    struct Mixer;
    static void Callback(void* user, uint8_t* stream, int length);

    uint32_t device_ = 0;
    std::unique_ptr<Mixer> mixer_;
    std::vector<Played> played_;
};

}  // namespace rt
