/*
 * Passes the static type of the clip asset and of each component in this folder to the registry; a
 * new audio type needs its own line here.
 */
#include "AudioTypes.h"

#include "AudioBank.h"
#include "AudioClip.h"
#include "AudioEmitter.h"
#include "AudioInitializer.h"
#include "AudioListener.h"
#include "AudioSource.h"

namespace rt {

void RegisterAudioTypes() {
    TypeRegistry::Register(AudioClip::StaticType());
    TypeRegistry::Register(AudioSource::StaticType());
    TypeRegistry::Register(AudioInitializer::StaticType());
    TypeRegistry::Register(AudioBank::StaticType());
    TypeRegistry::Register(AudioEmitter::StaticType());
    TypeRegistry::Register(AudioListener::StaticType());
}

}  // namespace rt
