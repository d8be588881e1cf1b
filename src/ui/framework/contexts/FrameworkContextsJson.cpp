// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/contexts/ChangeContext.h"
#include "ui/framework/contexts/ContextEvent.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/ContextObjectActivate.h"
#include "ui/framework/contexts/ContextObjectClearHistory.h"
#include "ui/framework/contexts/ContextObjectQuit.h"
#include "ui/framework/contexts/ContextObjectSelected.h"
#include "ui/framework/contexts/ContextTimeScale.h"
#include "ui/framework/contexts/ContextTimedEvent.h"
#include "ui/framework/contexts/FocusGroup.h"

RT_OBJECT_JSON(AndroidBackButtonListener)
RT_OBJECT_JSON(AndroidBackButtonOverride)
RT_OBJECT_JSON(ExitGamePopup)
RT_OBJECT_JSON(ExitTutorialPopup)
RT_OBJECT_JSON(ChangeContext)
RT_OBJECT_JSON(ClearContextHistoryOnStart)
RT_OBJECT_JSON(EditorContextSelector)
RT_OBJECT_JSON(ContextEvent)
RT_OBJECT_JSON(ContextManager)
RT_OBJECT_JSON(ContextObjectActivate)
RT_OBJECT_JSON(ContextObjectClearHistory)
RT_OBJECT_JSON(ContextObjectQuit)
RT_OBJECT_JSON(ContextObjectSelected)
RT_OBJECT_JSON(ContextTimeScale)
RT_OBJECT_JSON(ContextTimedEvent)
RT_OBJECT_JSON(FocusGroup)
