// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "audio/AudioBank.h"
#include "audio/AudioClip.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioInitializer.h"
#include "audio/AudioListener.h"
#include "audio/AudioSource.h"

RT_OBJECT_JSON(rt::AudioBank)
RT_OBJECT_JSON(rt::AudioClip)
RT_OBJECT_JSON(rt::AudioEmitter)
RT_OBJECT_JSON(rt::AudioInitializer)
RT_OBJECT_JSON(rt::AudioListener)
RT_OBJECT_JSON(rt::AudioSource)
