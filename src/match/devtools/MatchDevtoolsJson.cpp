// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "match/devtools/CheatCanvas.h"

RT_OBJECT_JSON(ProjectVantor::Session::CheatCanvas)
