// Helpers over scene transforms: the nearest of a list, children, and copying placement.
#pragma once

#include <string_view>
#include <vector>

#include "GameObject.h"
#include "Transform.h"
#include "Vector3.h"

class TransformExtension {
public:
    // The entry nearest to `self`'s world position, `self` left out; null for an empty list (or one
    // holding only `self`). Among entries at the same distance, any may be returned.
    static rt::Transform* GetClosestTransform(const rt::Transform* self,
                                              const std::vector<rt::Transform*>& list);
    // The entry nearest to the point; null for an empty list.
    static rt::Transform* GetClosestTransform(const rt::Vector3& origin,
                                              const std::vector<rt::Transform*>& list);
    // The entry whose transform is nearest to the component's, the component left out; null when none.
    template <class T>
    static T* GetClosestTransform(const rt::Component* self, const std::vector<T*>& list) {
        T* best = nullptr;
        float bestDistance = 0;
        const rt::Vector3 origin = self->GetTransform()->GetPosition();
        for (T* entry : list) {
            if (!entry || static_cast<const rt::Component*>(entry) == self) continue;
            const float d = (entry->GetTransform()->GetPosition() - origin).SqrMagnitude();
            if (!best || d < bestDistance) best = entry, bestDistance = d;
        }
        return best;
    }

    // The first direct child, in sibling order, whose object carries the tag; null when none.
    static rt::Transform* GetFirstChildWithTag(const rt::Transform* self, std::string_view tag);
    // Runs the action on each direct child, in sibling order, over a copy of the child list (the action may
    // re-parent or destroy children).
    template <class F>
    static void ActionOnChildren(const rt::Transform* self, F&& action) {
        for (rt::Transform* child : Children(self)) action(child);
    }
    // Takes target's parent (keeping its world placement while it moves), then target's local position,
    // rotation and scale.
    static void SetLocal(rt::Transform* self, const rt::Transform* target);
    // Takes the other transform's world position and rotation.
    static void SetGlobal(rt::Transform* self, const rt::Transform* other);
    // Local position zero, no local rotation, local scale one.
    static void Reset(rt::Transform* self);
    // The direct children in sibling order.
    static std::vector<rt::Transform*> Children(const rt::Transform* self);
};
