// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "ui/framework/widgets/LanguageToggleElement.h"
#include "ui/framework/widgets/LocalizeSelectableOnPlatform.h"
#include "ui/framework/widgets/OnClickOutside.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"
#include "ui/framework/widgets/SelectableVisual.h"
#include "ui/framework/widgets/SmallBehaviours.h"

RT_OBJECT_JSON(LanguageToggleElement)
RT_OBJECT_JSON(LocalizeSelectableOnPlatform)
RT_OBJECT_JSON(LocalizeTextOnPlatform)
RT_OBJECT_JSON(OnClickOutside)
RT_OBJECT_JSON(ScalablePopUp)
RT_OBJECT_JSON(PopUpManager)
RT_OBJECT_JSON(OpenPopupDebugButton)
RT_OBJECT_JSON(UI::Utils::ScrollRectSmoothSnapping)
RT_OBJECT_JSON(ScrollViewSnapping)
RT_OBJECT_JSON(ScrollRectDeceleration)
RT_OBJECT_JSON(SliderScrollBar)
RT_OBJECT_JSON(SelectableVisual)
RT_OBJECT_JSON(AutoUIElementToggler)
RT_OBJECT_JSON(AutoBlink)
RT_OBJECT_JSON(AutoDisable)
RT_OBJECT_JSON(PlayAnywhereAnimation)
RT_OBJECT_JSON(OnPlayAnimationSpeedSet)
RT_OBJECT_JSON(GameObjectHighlight)
RT_OBJECT_JSON(TrackableSlider)
RT_OBJECT_JSON(DisableBottomPanel)
