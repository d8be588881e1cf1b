// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "progression/tutorial/ui/ScrollablePanelsMenu.h"
#include "progression/tutorial/ui/SpeechBubble.h"
#include "progression/tutorial/ui/TutorialBottomBarButton.h"
#include "progression/tutorial/ui/TutorialCardDrag.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialDisableTag.h"
#include "progression/tutorial/ui/TutorialHighlight.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "progression/tutorial/ui/TutorialTapMotion.h"
#include "progression/tutorial/ui/TutorialTapOnly.h"
#include "progression/tutorial/ui/UiSkeletonPointingModel.h"

RT_OBJECT_JSON(ScrollablePanelsMenu)
RT_OBJECT_JSON(SpeechBubble)
RT_OBJECT_JSON(TutorialBottomBarButton)
RT_OBJECT_JSON(TutorialCardDrag)
RT_OBJECT_JSON(TutorialDialog)
RT_OBJECT_JSON(TutorialDisableTag)
RT_OBJECT_JSON(TutorialHighlight)
RT_OBJECT_JSON(TutorialOverlay)
RT_OBJECT_JSON(TutorialPointer)
RT_OBJECT_JSON(TutorialTapMotion)
RT_OBJECT_JSON(TutorialTapOnly)
RT_OBJECT_JSON(UiSkeletonPointingModel)
