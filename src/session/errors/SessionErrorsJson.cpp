// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/ConnectionOverlay.h"

RT_OBJECT_JSON(ProjectVantor::Session::ConnectionErrorPopup)
RT_OBJECT_JSON(ProjectVantor::Session::ConnectionOverlay)
