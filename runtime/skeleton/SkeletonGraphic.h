// SkeletonGraphic: a skeleton drawn by the UI toolkit: a Graphic on a canvas (its colour tints the whole
// skeleton, its raycast target makes it hit like an image) posed by its own animation tracks. It builds its
// skeleton when it wakes and plays while enabled on an active object.
#pragma once

#include "SkeletonInstance.h"
#include "ui/Graphic.h"

namespace rt {

class SkeletonGraphic : public Graphic, public SkeletonInstance {
    RT_OBJECT(SkeletonGraphic, Graphic, "rt.SkeletonGraphic")
public:
    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        ReflectInstance(v);
    }

protected:
    void Awake() override {
        Graphic::Awake();
        Initialize(false);
    }
    bool ShouldUpdate() const override { return IsActiveAndEnabled(); }
};

}  // namespace rt
