// SkeletonAnimation: the world-space skeleton component, posed by its own animation tracks. It builds its
// skeleton when it wakes and plays while enabled on an active object.
#pragma once

#include "MonoBehaviour.h"
#include "SkeletonInstance.h"

namespace rt {

class SkeletonAnimation : public MonoBehaviour, public SkeletonInstance {
    RT_OBJECT(SkeletonAnimation, MonoBehaviour, "rt.SkeletonAnimation")
public:
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        ReflectInstance(v);
    }

protected:
    void Awake() override { Initialize(false); }
    bool ShouldUpdate() const override { return IsActiveAndEnabled(); }
};

}  // namespace rt
