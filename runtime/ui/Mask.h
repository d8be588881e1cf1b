// Mask: clips the graphics below to its own graphic's shape (headless: its rectangle), may hide that
// graphic, and stops raycasts outside the rectangle while enabled.
#pragma once

#include "ICanvasRaycastFilter.h"
#include "UIBehaviour.h"

namespace rt {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
    RT_OBJECT(Mask, UIBehaviour, "rt.Mask")
public:
    bool GetShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_ShowMaskGraphic", showMaskGraphic_);
    }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace rt
