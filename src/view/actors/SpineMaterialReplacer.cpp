/*
 * Applies the configured material pairs to the skeleton animator or clears them, looking the
 * component up again if Awake has not cached it.
 */
#include "view/actors/SpineMaterialReplacer.h"

#include "GameObject.h"

namespace ProjectVantor::View {

void SpineMaterialReplacer::Awake() {
    _cachedSkeletonAnimator = GetComponent<rt::SkeletonAnimator>();
}

void SpineMaterialReplacer::SetIsUsingOverrideMaterials(bool value) {
    // Stored before the checks, so the getter returns the requested value even when no override
    // could be applied.
    _isUsingOverrideMaterials = value;
    if (!_cachedSkeletonAnimator) _cachedSkeletonAnimator = GetComponent<rt::SkeletonAnimator>();
    rt::SkeletonAnimator* skeleton = _cachedSkeletonAnimator.Get();
    if (!skeleton) return;
    if (!value || _materialsToOverride.size() != _overrideMaterials.size()) {
        skeleton->ClearCustomMaterialOverride();
        return;
    }
    for (size_t i = 0; i < _materialsToOverride.size(); ++i)
        skeleton->SetCustomMaterialOverride(_materialsToOverride[i].Get(), _overrideMaterials[i].Get());
}

}  // namespace ProjectVantor::View
