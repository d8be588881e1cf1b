// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "boot/ProgressSlider.h"
#include "boot/TaskManagerProgressSlider.h"
#include "boot/UnloadUnusedAssets.h"

RT_OBJECT_JSON(ProgressSlider)
RT_OBJECT_JSON(TaskManagerProgressSlider)
RT_OBJECT_JSON(VersionText)
RT_OBJECT_JSON(UnloadUnusedAssets)
