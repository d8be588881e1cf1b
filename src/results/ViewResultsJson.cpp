// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "results/PveResultScreen.h"
#include "results/PvpResultScreen.h"

RT_OBJECT_JSON(ProjectVantor::View::PveResultScreen)
RT_OBJECT_JSON(ProjectVantor::View::PvpResultScreen)
