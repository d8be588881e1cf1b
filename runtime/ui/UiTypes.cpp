#include "UiTypes.h"

#include "GameObject.h"
#include "rendering/RenderingTypes.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/Mask.h"
#include "ui/MethodRegistry.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/WorldRichText.h"
#include "ui/VerticalLayoutGroup.h"

namespace rt {

void RegisterUiTypes() {
    RegisterRenderingTypes();
    TypeRegistry::Register(UIBehaviour::StaticType());
    TypeRegistry::Register(Canvas::StaticType());
    TypeRegistry::Register(CanvasScaler::StaticType());
    TypeRegistry::Register(CanvasGroup::StaticType());
    TypeRegistry::Register(Graphic::StaticType());
    TypeRegistry::Register(Image::StaticType());
    TypeRegistry::Register(RawImage::StaticType());
    TypeRegistry::Register(Mask::StaticType());
    TypeRegistry::Register(RectMask2D::StaticType());
    TypeRegistry::Register(LayoutElement::StaticType());
    TypeRegistry::Register(LayoutGroup::StaticType());
    TypeRegistry::Register(HorizontalOrVerticalLayoutGroup::StaticType());
    TypeRegistry::Register(HorizontalLayoutGroup::StaticType());
    TypeRegistry::Register(VerticalLayoutGroup::StaticType());
    TypeRegistry::Register(GridLayoutGroup::StaticType());
    TypeRegistry::Register(ContentSizeFitter::StaticType());
    TypeRegistry::Register(Font::StaticType());
    TypeRegistry::Register(Text::StaticType());
    TypeRegistry::Register(RichTextFont::StaticType());
    TypeRegistry::Register(RichTextSpriteAsset::StaticType());
    TypeRegistry::Register(RichText::StaticType());
    TypeRegistry::Register(WorldRichText::StaticType());

    MethodRegistry::Register("SetActive", &GameObject::SetActive);
    MethodRegistry::Register("SetEnabled", &Behaviour::SetEnabled);
}

void ResetUiState() {
    CanvasUpdateRegistry::Reset();
    ResetRenderingState();
}

}  // namespace rt
