// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"

RT_OBJECT_JSON(ProjectVantor::Session::GameLiftNetworkingManager)
RT_OBJECT_JSON(ProjectVantor::Session::GameLiftServer)
RT_OBJECT_JSON(ProjectVantor::Session::LocalHostNetworkingManager)
