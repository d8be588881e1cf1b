// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"

RT_OBJECT_JSON(ProjectVantor::Session::KyGameServerConnectionController)
RT_OBJECT_JSON(ProjectVantor::Session::KyClientConnectionsController)
RT_OBJECT_JSON(ProjectVantor::Session::KyLobbyConnectionController)
