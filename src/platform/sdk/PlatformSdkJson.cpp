// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "platform/sdk/TvkHost.h"
#include "platform/sdk/TvkHostConfig.h"

RT_OBJECT_JSON(orbit::TvkHost)
RT_OBJECT_JSON(orbit::TvkHostConfig)
