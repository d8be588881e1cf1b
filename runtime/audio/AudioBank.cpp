/*
 * Keeps the load result, so repeated loads skip the engine and a refused one is retried.
 */
#include "AudioBank.h"

#include "AudioEngine.h"

namespace rt {

bool AudioBank::LoadBank() {
    if (!loaded_) loaded_ = AudioEngine::LoadBank(bankName_);
    return loaded_;
}

void AudioBank::UnloadBank() {
    if (!loaded_) return;
    loaded_ = false;
    AudioEngine::UnloadBank(bankName_);
}

}  // namespace rt
