// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "view/tools/SpinePreview.h"
#include "view/tools/SpineTestAnimatorManager.h"
#include "view/tools/SpineTestManager.h"

RT_OBJECT_JSON(ProjectVantor::View::SpinePreview)
RT_OBJECT_JSON(ProjectVantor::View::SpineTestAnimatorManager)
RT_OBJECT_JSON(ProjectVantor::View::SpineTestManager)
