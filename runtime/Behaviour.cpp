/*
 * Stores the enabled flag before notifying the subclass, so OnEnabledChanged sees the new value.
 */
#include "Behaviour.h"

namespace rt {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    OnEnabledChanged();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetGameObject() && GetGameObject()->IsActiveInHierarchy();
}

}  // namespace rt
