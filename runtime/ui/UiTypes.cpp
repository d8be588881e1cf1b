#include "UiTypes.h"

#include "ExecutionOrder.h"
#include "GameObject.h"
#include "rendering/RenderingTypes.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutElement.h"
#include "ui/Mask.h"
#include "ui/MethodRegistry.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/RichText.h"
#include "ui/ScrollRect.h"
#include "ui/Scrollbar.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/StandaloneInputModule.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/VerticalLayoutGroup.h"
#include "ui/WorldRichText.h"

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

    TypeRegistry::Register(EventSystem::StaticType());
    TypeRegistry::Register(BaseInputModule::StaticType());
    TypeRegistry::Register(StandaloneInputModule::StaticType());
    TypeRegistry::Register(BaseRaycaster::StaticType());
    TypeRegistry::Register(GraphicRaycaster::StaticType());
    TypeRegistry::Register(Selectable::StaticType());
    TypeRegistry::Register(Button::StaticType());
    TypeRegistry::Register(Toggle::StaticType());
    TypeRegistry::Register(ToggleGroup::StaticType());
    TypeRegistry::Register(Slider::StaticType());
    TypeRegistry::Register(Scrollbar::StaticType());
    TypeRegistry::Register(ScrollRect::StaticType());
    TypeRegistry::Register(InputField::StaticType());
    TypeRegistry::Register(Dropdown::StaticType());
    // Input reaches the UI before any other behaviour's update.
    ExecutionOrder::Set<EventSystem>(-1000);

    MethodRegistry::Register("SetActive", &GameObject::SetActive);
    MethodRegistry::Register("SetEnabled", &Behaviour::SetEnabled);
    MethodRegistry::Register("Select", &Selectable::Select);
    MethodRegistry::Register("SetInteractable", &Selectable::SetInteractable);
    MethodRegistry::Register("Press", &Button::Press);
    MethodRegistry::Register("SetIsOn", &Toggle::SetIsOn);
    MethodRegistry::Register("SetValue", &Slider::SetValue);
    MethodRegistry::Register("SetValue", &Scrollbar::SetValue);
    MethodRegistry::Register("SetValue", &Dropdown::SetValue);
    MethodRegistry::Register("Show", &Dropdown::Show);
    MethodRegistry::Register("Hide", &Dropdown::Hide);
    MethodRegistry::Register("SetText", &InputField::SetText);
    MethodRegistry::Register("ActivateInputField", &InputField::ActivateInputField);
    MethodRegistry::Register("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    MethodRegistry::Register("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    MethodRegistry::Register("SetAlpha", &CanvasGroup::SetAlpha);
    MethodRegistry::Register("SetColor", &Graphic::SetColor);
}

void ResetUiState() {
    CanvasUpdateRegistry::Reset();
    BaseRaycaster::ClearRegistry();
    ResetRenderingState();
}

}  // namespace rt
