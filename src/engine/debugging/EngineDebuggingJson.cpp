// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/debugging/ColoredLogger.h"
#include "engine/debugging/DefaultLogger.h"
#include "engine/debugging/FilteredLogger.h"
#include "engine/debugging/KyUILogger.h"

RT_OBJECT_JSON(CobbalEngine::Debugging::ColoredLogger)
RT_OBJECT_JSON(CobbalEngine::Debugging::DefaultLogger)
RT_OBJECT_JSON(CobbalEngine::Debugging::FilteredLogger)
RT_OBJECT_JSON(Kyr::Mobile::Core::KyUILogger)
