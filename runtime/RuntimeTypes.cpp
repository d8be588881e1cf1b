#include "RuntimeTypes.h"

#include "ComponentRequirements.h"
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
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Graphic.h"
#include "ui/GraphicRaycaster.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"
#include "ui/UiTypes.h"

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

    // What the toolkit's components need on their object (declared once; declaring again is harmless).
    for (const TypeInfo* ui : {&Canvas::StaticType(), &Graphic::StaticType(), &LayoutGroup::StaticType(),
                               &ContentSizeFitter::StaticType(), &ScrollRect::StaticType()})
        ComponentRequirements::Declare(*ui, {&RectTransform::StaticType()});
    ComponentRequirements::Declare(CanvasScaler::StaticType(), {&Canvas::StaticType()});
    ComponentRequirements::Declare(GraphicRaycaster::StaticType(), {&Canvas::StaticType()});

    // Scene and prefab documents name assets by resource path; Resources serves prefabs as templates.
    ObjectTree::SetAssetResolver(
        [](std::string_view path, const TypeInfo& type) { return Resources::Load(path, type); });
    static const bool prefabLoader = [] {
        Resources::RegisterLoader(
            GameObject::StaticType(),
            [](std::string_view path, const Json&) -> Object* { return Prefab::Load(path); });
        // In a bundle a template is an entry of its own; the bundle owns the template.
        AssetBundle::RegisterLoader(GameObject::StaticType(),
                                    [](std::string_view name, const Json& document) -> Object* {
                                        GameObject* made = Prefab::FromJson(document, name);
                                        if (made) made->SetName(std::string(name));
                                        return made;
                                    })
            .Release();
        return true;
    }();
    (void)prefabLoader;
}

}  // namespace rt
