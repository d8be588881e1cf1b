#include "RuntimeTypes.h"

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ScriptableObject.h"
#include "Transform.h"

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
}

}  // namespace rt
