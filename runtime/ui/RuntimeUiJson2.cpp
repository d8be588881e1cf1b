// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/RichText.h"
#include "ui/RichTextFont.h"
#include "ui/RichTextSpriteAsset.h"
#include "ui/ScrollRect.h"
#include "ui/Scrollbar.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/StandaloneInputModule.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/UIBehaviour.h"
#include "ui/VerticalLayoutGroup.h"
#include "ui/WorldRichText.h"

RT_OBJECT_JSON(rt::RawImage)
RT_OBJECT_JSON(rt::RectMask2D)
RT_OBJECT_JSON(rt::RichText)
RT_OBJECT_JSON(rt::RichTextFont)
RT_OBJECT_JSON(rt::RichTextSpriteAsset)
RT_OBJECT_JSON(rt::ScrollRect)
RT_OBJECT_JSON(rt::Scrollbar)
RT_OBJECT_JSON(rt::Selectable)
RT_OBJECT_JSON(rt::Slider)
RT_OBJECT_JSON(rt::StandaloneInputModule)
RT_OBJECT_JSON(rt::Text)
RT_OBJECT_JSON(rt::Toggle)
RT_OBJECT_JSON(rt::ToggleGroup)
RT_OBJECT_JSON(rt::UIBehaviour)
RT_OBJECT_JSON(rt::VerticalLayoutGroup)
RT_OBJECT_JSON(rt::WorldRichText)
