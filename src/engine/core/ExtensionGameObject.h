// Tags and layers over whole hierarchies, and tagged children.
#pragma once

#include <string_view>

#include "ComponentExtension.h"
#include "GameObject.h"
#include "Transform.h"

class ExtensionGameObject {
public:
    // The object, then every descendant (children from the last to the first, depth first).
    static void SetTagRecursively(rt::Transform* self, std::string_view tag);
    static void SetLayerMaskRecursively(rt::Transform* self, int layer);
    // Without depthSearch the first direct child with the tag; with it the first of the object itself and
    // its active descendants, depth first. Null when none.
    static rt::GameObject* GetFirstChildWithTag(rt::GameObject* self, std::string_view tag, bool depthSearch);
    template <class T>
    static T* CopyComponent(rt::GameObject* self, const T* original) {
        return ComponentExtension::Copy(original, self);
    }
};
