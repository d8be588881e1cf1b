// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "content/sound/SoundsManager.h"
#include "content/sound/WwiseGlobalTrigger.h"
#include "content/sound/WwiseParticlePlaySound.h"

RT_OBJECT_JSON(SoundsManager)
RT_OBJECT_JSON(WwiseGlobalTrigger)
RT_OBJECT_JSON(WwiseParticlePlaySound)
