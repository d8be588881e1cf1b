/*
 * Wires the engine's types into the services that create, copy and load objects. One call
 * registers the types, then the field copiers, then what components need on their object, and last
 * connects the loaders. From then on scene and prefab documents reach their assets through
 * Resources::Load, and a request for a GameObject from Resources or from a bundle is answered by
 * Prefab. A repeated call runs all of it again except the two loader registrations, which a static
 * guard limits to the first call.
 */
#include "RuntimeTypes.h"

#include "ComponentRequirements.h"
#include "FieldCopy.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "ObjectTree.h"
#include "Prefab.h"
#include "RectTransform.h"
#include "Resources.h"
#include "ScriptableObject.h"
#include "Transform.h"
#include "animation/AnimationTypes.h"
#include "audio/AudioTypes.h"
#include "bundles/AssetBundle.h"
#include "skeleton/SkeletonTypes.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Dropdown.h"
#include "ui/Graphic.h"
#include "ui/GraphicRaycaster.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/RichText.h"
#include "ui/ScrollRect.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/UiTypes.h"
#include "ui/VerticalLayoutGroup.h"
#include "ui/WorldRichText.h"

namespace rt {

void RegisterRuntimeTypes() {
    TypeRegistry::Register(Object::StaticType());
    TypeRegistry::Register(ScriptableObject::StaticType());
    TypeRegistry::Register(GameObject::StaticType());
    TypeRegistry::Register(Component::StaticType());
    TypeRegistry::Register(Transform::StaticType());
    TypeRegistry::Register(RectTransform::StaticType());
    TypeRegistry::Register(Behaviour::StaticType());
    TypeRegistry::Register(MonoBehaviour::StaticType());
    TypeRegistry::Register(TextAsset::StaticType());
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterSkeletonTypes();
    RegisterUiTypes();
    // The list is spelled out by hand, so a component type gets no copier from here until it is
    // named. Graphic and LayoutGroup are not in it, though the loop below declares needs for both.
    RegisterFieldCopy<Transform, RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, RawImage, Mask,
                      RectMask2D, LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
                      ContentSizeFitter, Text, RichText, WorldRichText, GraphicRaycaster, Button, Toggle,
                      ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, Dropdown>();

    // What the toolkit's components need on their object (declared once; declaring again is harmless).
    for (const TypeInfo* ui : {&Canvas::StaticType(), &Graphic::StaticType(), &LayoutGroup::StaticType(),
                               &ContentSizeFitter::StaticType(), &ScrollRect::StaticType()})
        ComponentRequirements::Declare(*ui, {&RectTransform::StaticType()});
    // These two name only Canvas; the need for a RectTransform is declared on Canvas itself by the
    // loop above.
    ComponentRequirements::Declare(CanvasScaler::StaticType(), {&Canvas::StaticType()});
    ComponentRequirements::Declare(GraphicRaycaster::StaticType(), {&Canvas::StaticType()});

    // Scene and prefab documents name assets by resource path; Resources serves prefabs as templates.
    ObjectTree::SetAssetResolver(
        [](std::string_view path, const TypeInfo& type) { return Resources::Load(path, type); });
    // A local static is initialised once, so the lambda body runs on the first call only and later
    // calls add no second pair of loaders.
    static const bool prefabLoader = [] {
        Resources::RegisterLoader(
            GameObject::StaticType(),
            [](std::string_view path, const Json& document) -> Object* { return Prefab::Load(path, document); });
        // In a bundle a template is an entry of its own; the bundle owns the template.
        AssetBundle::RegisterLoader(GameObject::StaticType(),
                                    [](std::string_view name, const Json& document) -> Object* {
                                        GameObject* made = Prefab::FromJson(document, name);
                                        // The entry's name replaces the one the template got from
                                        // its document; a null result is passed on unchanged.
                                        if (made) made->SetName(std::string(name));
                                        return made;
                                    })
            .Release();
        return true;
    }();
    (void)prefabLoader;
}

}  // namespace rt
