// A sound clip's file as the audio output reads it: any bytes, converted to the device's sample format at two
// common rates and channel counts. Whatever decodes gives whole 16-bit frames.
#include <cstddef>
#include <cstdint>

#include "Log.h"
#include "window/SdlAudio.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    struct Output {
        int frequency, channels;
    };
    for (Output out : {Output{44100, 2}, Output{22050, 1}}) {
        auto samples = rt::SdlAudio::DecodeWav(data, size, out.frequency, out.channels);
        if (samples && samples->size() % static_cast<size_t>(out.channels) != 0) __builtin_trap();
    }
    return 0;
}
