// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/events/GameplayEventManager.h"
#include "engine/events/NullGameplayEventManager.h"

RT_OBJECT_JSON(CobbalEngine::Core::GameplayEventManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullGameplayEventManager)
