/*
 * Turns event names into decoded clips and mixes them on SDL's audio thread. Play looks a name up
 * in the clip cache, decodes the WAV on first use, then adds a voice that points at the shared
 * samples. Callback runs on the device thread, sums the voices into SDL's buffer and drops the
 * finished ones. The voice list is the state both threads change, so the other methods hold the
 * device lock around it.
 */
#include "SdlAudio.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

#include <SDL.h>
#include <fmt/format.h>

#include "Log.h"
#include "Paths.h"

namespace rt {

struct SdlAudio::Mixer {
    SDL_AudioSpec spec{};
    // Clips converted to the device's format (signed 16-bit), by event.
    std::map<std::string, std::shared_ptr<std::vector<int16_t>>, std::less<>> clips;
    struct Voice {
        std::shared_ptr<std::vector<int16_t>> samples;
        // Index of the next sample to mix, counted in single int16 values across the interleaved
        // channels, not in frames.
        size_t at = 0;
    };
    std::vector<Voice> voices;  // touched by the device thread: lock the device around changes
};

namespace {

// Refuses ".." anywhere in the name, so "a..b" fails too, while "ui.click" passes.
bool PlainName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

}  // namespace

SdlAudio::SdlAudio(bool silent) : mixer_(std::make_unique<Mixer>()) {
    if (!silent && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudio::Callback;
        // The device thread keeps this raw pointer, so the Mixer must exist before the device
        // opens and outlive it.
        want.userdata = mixer_.get();
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &mixer_->spec, 0);
        if (device_ == 0) {
            Log::Info(
                fmt::format("audio: no sound device ({}): sounds are recorded silently", SDL_GetError()));
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            // SDL opens a device paused; the callback starts running from here.
            SDL_PauseAudioDevice(device_, 0);
        }
    }
    AudioEngine::SetOutput(this);
}

SdlAudio::~SdlAudio() {
    // Another output may have been installed since; that one is left in place.
    if (AudioEngine::GetOutput() == this) AudioEngine::SetOutput(nullptr);
    if (device_) {
        // Closing ends the callbacks, so it has to come before the members, the Mixer among them,
        // are destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Play(std::string_view event, uint32_t playingId) {
    if (!PlainName(event)) {
        Log::Warning(fmt::format("audio: event '{}' names no clip file", event.substr(0, 80)));
        return;
    }
    Played entry{std::string(event), playingId, false, false};
    auto it = mixer_->clips.find(event);
    if (it == mixer_->clips.end()) {
        std::shared_ptr<std::vector<int16_t>> samples;
        std::string path = Paths::AssetsRoot() + "/Audio/" + std::string(event) + ".wav";
        if (std::filesystem::is_regular_file(path)) {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // To the device's format, or to 44.1 kHz stereo when there is no device.
            samples = DecodeWav(bytes.data(), bytes.size(), device_ ? mixer_->spec.freq : 44100,
                                device_ ? mixer_->spec.channels : 2);
            if (!samples) Log::Warning(fmt::format("audio: '{}' is not a WAV file SDL can play", path));
        }
        // A null result is cached as well: a missing or undecodable clip is looked for on disk
        // once, and later plays find the null entry.
        it = mixer_->clips.emplace(std::string(event), samples).first;
    }
    entry.clipFound = it->second != nullptr;
    if (entry.clipFound && device_) {
        SDL_LockAudioDevice(device_);
        mixer_->voices.push_back({it->second, 0});
        SDL_UnlockAudioDevice(device_);
        entry.audible = true;
    }
    played_.push_back(std::move(entry));
}

// True when every chunk of the RIFF file fits in the bytes there are: the decoder allocates what a chunk
// declares before reading it, so a header claiming gigabytes must not reach it.
static bool ChunksFit(const uint8_t* bytes, size_t size) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t length = uint32_t(bytes[at + 4]) | uint32_t(bytes[at + 5]) << 8 |
                                uint32_t(bytes[at + 6]) << 16 | uint32_t(bytes[at + 7]) << 24;
        // The loop condition keeps the subtraction from wrapping. In a 48-byte file, a chunk at 36
        // may declare at most 48 - 36 - 8 = 4 bytes.
        if (length > size - at - 8) return false;
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    return true;
}

std::shared_ptr<std::vector<int16_t>> SdlAudio::DecodeWav(const void* bytes, size_t size, int frequency,
                                                          int channels) {
    if (size > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    if (!ChunksFit(static_cast<const uint8_t*>(bytes), size)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!source) return nullptr;
    SDL_AudioSpec spec;
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    // The 1 makes SDL close the source itself, on failure too.
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) return nullptr;
    std::shared_ptr<std::vector<int16_t>> samples;
    SDL_AudioCVT cvt;
    if (length <= static_cast<uint32_t>(std::numeric_limits<int>::max() / 16) &&
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<uint8_t>(channels), frequency) >= 0) {
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // len_mult times the input.
        std::vector<uint8_t> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
        if (length > 0) std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            samples = std::make_shared<std::vector<int16_t>>(static_cast<size_t>(cvt.len_cvt) / 2);
            if (!samples->empty()) std::memcpy(samples->data(), work.data(), samples->size() * 2);
        }
    }
    SDL_FreeWAV(buffer);
    return samples;
}

void SdlAudio::StopAll() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_->voices.clear();
    SDL_UnlockAudioDevice(device_);
}

int SdlAudio::GetVoiceCount() const {
    if (!device_) return 0;
    SDL_LockAudioDevice(device_);
    int n = static_cast<int>(mixer_->voices.size());
    SDL_UnlockAudioDevice(device_);
    return n;
}

void SdlAudio::Callback(void* user, uint8_t* stream, int length) {
    auto* mixer = static_cast<Mixer*>(user);
    auto* out = reinterpret_cast<int16_t*>(stream);
    size_t count = static_cast<size_t>(length) / 2;
    // SDL expects the callback to fill the whole buffer, so silence goes in first and stays
    // wherever no voice reaches.
    std::fill(out, out + count, int16_t{0});
    for (auto& v : mixer->voices) {
        size_t n = std::min(count, v.samples->size() - v.at);
        for (size_t i = 0; i < n; ++i) {
            int mixed = out[i] + (*v.samples)[v.at + i];
            // The sum is held in an int and clamped: 30000 + 10000 gives 32767 instead of wrapping
            // negative.
            out[i] = static_cast<int16_t>(std::clamp(mixed, -32768, 32767));
        }
        v.at += n;
    }
    // The clip cache still holds the samples, so erasing a voice frees no sample memory on the
    // device thread.
    std::erase_if(mixer->voices, [](const Mixer::Voice& v) { return v.at >= v.samples->size(); });
}

}  // namespace rt
