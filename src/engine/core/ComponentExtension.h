// Copies of components: a new component of the same type on another object, with the original's saved
// fields. References to other objects keep pointing at the very same objects.
#pragma once

#include "Component.h"
#include "GameObject.h"
#include "TypeInfo.h"

class ComponentExtension {
public:
    // Adds a component of `componentType` to `destination` and gives it the saved fields of `original`
    // that the type lists. Null when the type cannot be added (abstract, not a component) or `original`
    // is not of that type.
    static rt::Component* Copy(const rt::Component* original, const rt::TypeInfo& componentType,
                               rt::GameObject* destination);
    // Logs "Initiating copy", then copies with the original's own type; null when the copy is not a T.
    template <class T>
    static T* Copy(const T* original, rt::GameObject* destination);
};

#include "engine/debugging/Debug.h"

template <class T>
T* ComponentExtension::Copy(const T* original, rt::GameObject* destination) {
    CobbalEngine::Debug::Log("Initiating copy");
    if (!original) return nullptr;
    return dynamic_cast<T*>(Copy(original, original->GetType(), destination));
}
