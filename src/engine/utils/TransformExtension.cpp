/*
 * Searches lists and children of scene transforms and copies placement between them. Both
 * GetClosestTransform overloads here share one linear scan, Nearest, and differ in whether an
 * entry is skipped. A null self yields null or an empty list, or leaves the scene untouched.
 */
#include "TransformExtension.h"

namespace {

rt::Transform* Nearest(const rt::Vector3& origin, const std::vector<rt::Transform*>& list,
                       const rt::Transform* skip) {
    rt::Transform* best = nullptr;
    float bestDistance = 0;
    for (rt::Transform* entry : list) {
        if (!entry || entry == skip) continue;
        // Squared distances sort entries as true distances do, without a square root: offsets (3,
        // 4, 0) and (0, 0, 6) compare as 25 and 36.
        const float d = (entry->GetPosition() - origin).SqrMagnitude();
        // The first usable entry is taken whatever its distance, so the initial 0 in bestDistance
        // is never compared.
        if (!best || d < bestDistance) best = entry, bestDistance = d;
    }
    return best;
}

}  // namespace

rt::Transform* TransformExtension::GetClosestTransform(const rt::Transform* self,
                                                       const std::vector<rt::Transform*>& list) {
    return self ? Nearest(self->GetPosition(), list, self) : nullptr;
}

rt::Transform* TransformExtension::GetClosestTransform(const rt::Vector3& origin,
                                                       const std::vector<rt::Transform*>& list) {
    return Nearest(origin, list, nullptr);
}

rt::Transform* TransformExtension::GetFirstChildWithTag(const rt::Transform* self, std::string_view tag) {
    if (!self) return nullptr;
    for (int i = 0; i < self->GetChildCount(); ++i)
        if (rt::Transform* child = self->GetChild(i); child->GetGameObject()->CompareTag(tag)) return child;
    return nullptr;
}

void TransformExtension::SetLocal(rt::Transform* self, const rt::Transform* target) {
    if (!self || !target) return;
    // The parent has to change first: local values are relative to it, and keeping the world
    // placement rewrites them during the move.
    self->SetParent(target->GetParent(), true);
    self->SetLocalPosition(target->GetLocalPosition());
    self->SetLocalRotation(target->GetLocalRotation());
    self->SetLocalScale(target->GetLocalScale());
}

void TransformExtension::SetGlobal(rt::Transform* self, const rt::Transform* other) {
    if (!self || !other) return;
    // Parent and local scale stay as they were, unlike in SetLocal.
    self->SetPositionAndRotation(other->GetPosition(), other->GetRotation());
}

void TransformExtension::Reset(rt::Transform* self) {
    if (!self) return;
    self->SetLocalPosition(rt::Vector3::Zero());
    self->SetLocalRotation(rt::Quaternion::Identity());
    self->SetLocalScale(rt::Vector3::One());
}

// The list is a snapshot of non-owning pointers, so later changes to the hierarchy do not alter
// it; ActionOnChildren depends on that.
std::vector<rt::Transform*> TransformExtension::Children(const rt::Transform* self) {
    std::vector<rt::Transform*> children;
    if (!self) return children;
    children.reserve(self->GetChildCount());
    for (int i = 0; i < self->GetChildCount(); ++i) children.push_back(self->GetChild(i));
    return children;
}
