/*
 * Walks transform hierarchies, either to stamp a tag or layer on every object or to find the first
 * object with a tag.
 */
#include "ExtensionGameObject.h"

#include <string>

void ExtensionGameObject::SetTagRecursively(rt::Transform* self, std::string_view tag) {
    // A null transform is ignored, so callers need not check.
    if (!self) return;
    self->GetGameObject()->SetTag(std::string(tag));
    for (int i = self->GetChildCount() - 1; i >= 0; --i) SetTagRecursively(self->GetChild(i), tag);
}

void ExtensionGameObject::SetLayerMaskRecursively(rt::Transform* self, int layer) {
    if (!self) return;
    self->GetGameObject()->SetLayer(layer);
    for (int i = self->GetChildCount() - 1; i >= 0; --i) SetLayerMaskRecursively(self->GetChild(i), layer);
}

rt::GameObject* ExtensionGameObject::GetFirstChildWithTag(rt::GameObject* self, std::string_view tag,
                                                          bool depthSearch) {
    if (!self) return nullptr;
    if (!depthSearch) {
        rt::Transform* t = self->GetTransform();
        // Looks at direct children only, active or not, in index order; the object itself is not
        // tested here.
        for (int i = 0; i < t->GetChildCount(); ++i)
            if (rt::GameObject* child = t->GetChild(i)->GetGameObject(); child->CompareTag(tag)) return child;
        return nullptr;
    }
    rt::GameObject* found = nullptr;
    // The callback returns false once a match is stored, which ends the walk, so a later match
    // cannot replace the first.
    rt::detail::VisitHierarchy(self, false, [&](rt::GameObject* go) {
        if (go->CompareTag(tag)) found = go;
        return found == nullptr;
    });
    return found;
}
