// The JSON members of this folder's tutorial manager and its screen and switch steps: their headers only declare them, so that naming a type
// compiles none of the JSON library.
#include "Reflection.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialScreenSteps.h"
#include "progression/tutorial/TutorialSwitchSteps.h"

RT_OBJECT_JSON(TutorialManager)
RT_OBJECT_JSON(DisableAndroidBackButtonStep)
RT_OBJECT_JSON(HeroSwapBtnPropertyStep)
RT_OBJECT_JSON(HeroUseBtnPropertyStep)
RT_OBJECT_JSON(CardUpdaterPropertiesStep)
RT_OBJECT_JSON(OpenChestStep)
RT_OBJECT_JSON(PvpAiPlayCardStep)
RT_OBJECT_JSON(SetDeckStep)
RT_OBJECT_JSON(ScrollMenuStep)
RT_OBJECT_JSON(ScrollablePanelsStep)
RT_OBJECT_JSON(ChapterEndStep)
RT_OBJECT_JSON(DisableInputsStep)
RT_OBJECT_JSON(DisableCardsStep)
RT_OBJECT_JSON(SetLevelIdStep)
RT_OBJECT_JSON(HeroPowerStep)
RT_OBJECT_JSON(ServerTutorialStep)
RT_OBJECT_JSON(SetManaSpentStep)
RT_OBJECT_JSON(ChangeTimeScaleStep)
RT_OBJECT_JSON(SetPlayerManaStep)
RT_OBJECT_JSON(ToggleAIStep)
