// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "progression/tutorial/TutorialControlSteps.h"
#include "progression/tutorial/TutorialFlowSteps.h"
#include "progression/tutorial/TutorialGuidanceSteps.h"
#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

RT_OBJECT_JSON(TriggerTutorialStep)
RT_OBJECT_JSON(ActivateTutorialStep)
RT_OBJECT_JSON(MarkTutorialDoneStep)
RT_OBJECT_JSON(ResetTutorialsStep)
RT_OBJECT_JSON(ResetCompletedTutorialsStep)
RT_OBJECT_JSON(CompositeStep)
RT_OBJECT_JSON(WaitForSecondsStep)
RT_OBJECT_JSON(WaitForContextStep)
RT_OBJECT_JSON(WaitForGameplayEventStep)
RT_OBJECT_JSON(DialogStep)
RT_OBJECT_JSON(PointerStep)
RT_OBJECT_JSON(HighlightStep)
RT_OBJECT_JSON(OverlayStep)
RT_OBJECT_JSON(TargetZoneStep)
RT_OBJECT_JSON(CardDragStep)
RT_OBJECT_JSON(DisableTagStep)
RT_OBJECT_JSON(TransformBottomBarIntoButtonStep)
