// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "view/camera/CameraManager.h"
#include "view/camera/ReconnectCamera.h"

RT_OBJECT_JSON(ProjectVantor::View::CameraManager)
RT_OBJECT_JSON(ProjectVantor::View::ReconnectCamera)
