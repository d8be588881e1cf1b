// The JSON members of this folder's extended widgets (buttons, toggles, sliders, tab bars, the size
// fitter) and small behaviours: their headers only declare them, so that naming a type
// compiles none of the JSON library.
#include "Reflection.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "ui/framework/widgets/XButton.h"
#include "ui/framework/widgets/XButtonToggleBarManager.h"
#include "ui/framework/widgets/XContentSizeFitter.h"

RT_OBJECT_JSON(ImageTextElement)
RT_OBJECT_JSON(DestroyMe)
RT_OBJECT_JSON(ClickToSelectItem)
RT_OBJECT_JSON(DisableForWinterEvent)
RT_OBJECT_JSON(AutoExpandGridLayoutGroup)
RT_OBJECT_JSON(XButton)
RT_OBJECT_JSON(HoldButton)
RT_OBJECT_JSON(XToggle)
RT_OBJECT_JSON(XSlider)
RT_OBJECT_JSON(XScrollbar)
RT_OBJECT_JSON(XDropdown)
RT_OBJECT_JSON(XInputField)
RT_OBJECT_JSON(XButtonToggleBarItem)
RT_OBJECT_JSON(XButtonToggleBarManager)
RT_OBJECT_JSON(XButtonToggleBarManagerAnimated)
RT_OBJECT_JSON(XButtonTab)
RT_OBJECT_JSON(XButtonTabsBar)
RT_OBJECT_JSON(DelayedUIEvents)
RT_OBJECT_JSON(LayoutGroupsRebuilder)
RT_OBJECT_JSON(XContentSizeFitter)
