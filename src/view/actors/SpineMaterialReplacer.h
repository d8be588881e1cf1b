// SpineMaterialReplacer: swaps a hero skeleton's materials for their override (the opponent's look). While
// on, the skeleton renderer's override map holds each configured pair (entry i of _materialsToOverride drawn
// as entry i of _overrideMaterials); while off, or when the two lists differ in length, the map is empty.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "rendering/Material.h"
#include "skeleton/SkeletonAnimator.h"

namespace ProjectVantor::View {

class SpineMaterialReplacer final : public rt::MonoBehaviour {
    RT_OBJECT(SpineMaterialReplacer, rt::MonoBehaviour, "ProjectVantor.View.SpineMaterialReplacer")
public:
    std::vector<rt::Ref<rt::Material>> _materialsToOverride, _overrideMaterials;

    bool IsUsingOverrideMaterials() const { return _isUsingOverrideMaterials; }
    void SetIsUsingOverrideMaterials(bool value);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_materialsToOverride", _materialsToOverride);
        v("_overrideMaterials", _overrideMaterials);
    }

protected:
    void Awake() override;

private:
    bool _isUsingOverrideMaterials = false;
    rt::Ref<rt::SkeletonAnimator> _cachedSkeletonAnimator;
};

}  // namespace ProjectVantor::View
