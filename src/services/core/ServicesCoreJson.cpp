// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "services/core/ConnectionStatusHelper.h"
#include "services/core/KyServicesManager.h"
#include "services/core/KyTvkController.h"

RT_OBJECT_JSON(Kyr::Mobile::Services::KyServicesManager)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyTvkController)
RT_OBJECT_JSON(ProjectVantor::Session::ConnectionStatusHelper)
