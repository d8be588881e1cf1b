// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "ui/framework/menus/AbstractMenu.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"
#include "ui/framework/menus/AnimationMenu.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/menus/DOTweenMenuWithDefaultContext.h"
#include "ui/framework/menus/DOTweenTransitionGroup.h"
#include "ui/framework/menus/LoadingMenu.h"

RT_OBJECT_JSON(AbstractMenu)
RT_OBJECT_JSON(AcceptDownloadPopup)
RT_OBJECT_JSON(AnimationMenu)
RT_OBJECT_JSON(DOTweenMenu)
RT_OBJECT_JSON(DOTweenMenuWithDefaultContext)
RT_OBJECT_JSON(DOTweenTransitionGroup)
RT_OBJECT_JSON(LoadingMenu)
RT_OBJECT_JSON(UpdateProgression)
