// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "ui/BaseInputModule.h"
#include "ui/BaseRaycaster.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"
#include "ui/Font.h"
#include "ui/Graphic.h"
#include "ui/GraphicRaycaster.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"

// One RT_OBJECT_JSON line stands here for each ui header included above, in the same order, with
// the type's full name because the lines sit outside namespace rt. A new type needs both its
// include and its line, or the members its header declares stay undefined. Give each type a line
// in one source file only; those from RawImage onward have theirs in RuntimeUiJson2.cpp.
RT_OBJECT_JSON(rt::BaseInputModule)
RT_OBJECT_JSON(rt::BaseRaycaster)
RT_OBJECT_JSON(rt::Button)
RT_OBJECT_JSON(rt::Canvas)
RT_OBJECT_JSON(rt::CanvasGroup)
RT_OBJECT_JSON(rt::CanvasScaler)
RT_OBJECT_JSON(rt::ContentSizeFitter)
RT_OBJECT_JSON(rt::Dropdown)
RT_OBJECT_JSON(rt::EventSystem)
RT_OBJECT_JSON(rt::Font)
RT_OBJECT_JSON(rt::Graphic)
RT_OBJECT_JSON(rt::GraphicRaycaster)
RT_OBJECT_JSON(rt::GridLayoutGroup)
RT_OBJECT_JSON(rt::HorizontalLayoutGroup)
RT_OBJECT_JSON(rt::HorizontalOrVerticalLayoutGroup)
RT_OBJECT_JSON(rt::Image)
RT_OBJECT_JSON(rt::InputField)
RT_OBJECT_JSON(rt::LayoutElement)
RT_OBJECT_JSON(rt::LayoutGroup)
RT_OBJECT_JSON(rt::Mask)
