/*
 * Combines the opacity and interactivity of groups by walking from an object up through its
 * parents on every question, so no combined result is stored. The walk ends after an object whose
 * enabled group ignores its parents. Setters that can change interactivity push a notice down the
 * subtree, and listeners then ask again for themselves.
 */
#include "CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "GameObject.h"

namespace rt {

void CanvasGroup::SetAlpha(float alpha) {
    // No notice goes out: GetGroupAlpha multiplies the current values each time it is asked.
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    NotifyBelow();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ == ignore) return;
    ignoreParentGroups_ = ignore;
    NotifyBelow();
}

void CanvasGroup::NotifyBelow() {
    GameObject* go = GetGameObject();
    if (!go || go->IsTearingDown()) return;
    std::vector<ICanvasGroupListener*> listeners;
    go->GetComponentsInChildren(listeners);
    for (ICanvasGroupListener* l : listeners) l->OnCanvasGroupChanged();
}

float CanvasGroup::GetGroupAlpha(const GameObject* object) {
    float alpha = 1;
    for (const GameObject* go = object; go; go = detail::ParentOf(go)) {
        auto* group = go->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        alpha *= group->alpha_;
        // Tested after the multiplication, so a group that ignores its parents still counts
        // itself: 0.5 below such a 0.5 gives 0.25, whatever is above.
        if (group->ignoreParentGroups_) break;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    // Asked by every selectable as it wakes: walk the components in place (no list, no failing casts).
    const TypeInfo& groupType = CanvasGroup::StaticType();
    for (const GameObject* go = object; go; go = detail::ParentOf(go)) {
        bool stop = false;
        for (size_t i = 0, n = go->GetComponentCount(); i < n; ++i) {
            Component* component = go->GetComponentAt(i);
            if (!component || !component->IsA(groupType)) continue;
            auto* group = static_cast<CanvasGroup*>(component);
            if (!group->IsEnabled()) continue;
            if (!group->interactable_) return false;
            // Only noted here, so a further group on the same object can still refuse.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace rt
