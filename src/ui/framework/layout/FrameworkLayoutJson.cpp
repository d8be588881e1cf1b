// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "ui/framework/layout/AspectRatioThreshold.h"
#include "ui/framework/layout/HideIfLargerThan.h"
#include "ui/framework/layout/PlatformLayout.h"
#include "ui/framework/layout/ScaledStretchedRectTransform.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/layout/UIEditionGrid.h"

RT_OBJECT_JSON(ScaleForAspectRatioThreshold)
RT_OBJECT_JSON(SpacingForAspectRatioThreshold)
RT_OBJECT_JSON(ActivateObjectForAspectRatioThreshold)
RT_OBJECT_JSON(HideIfLargerThan)
RT_OBJECT_JSON(RepositionOnIPhoneX)
RT_OBJECT_JSON(ResizeOnIPhoneX)
RT_OBJECT_JSON(SetMarginsOnIPhoneX)
RT_OBJECT_JSON(ScaledStretchedRectTransform)
RT_OBJECT_JSON(SetHeightToSumChildren)
RT_OBJECT_JSON(ResizeToScreenSafeArea)
RT_OBJECT_JSON(UIEditionGrid)
