/*
 * Remembers whether this component started the engine, so destroying one that found it running
 * leaves it alone.
 */
#include "AudioInitializer.h"

#include "AudioEngine.h"

namespace rt {

void AudioInitializer::OnEnable() {
    if (AudioEngine::IsInitialized()) return;
    started_ = AudioEngine::Initialize();
}

void AudioInitializer::OnDestroy() {
    if (started_ && AudioEngine::IsInitialized()) AudioEngine::Terminate();
    started_ = false;
}

}  // namespace rt
