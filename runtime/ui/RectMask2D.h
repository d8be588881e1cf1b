// RectMask2D: clips the graphics below to its rectangle minus padding (left, bottom, right, top), and stops
// raycasts outside that area while enabled.
#pragma once

#include "ICanvasRaycastFilter.h"
#include "UIBehaviour.h"
#include "Vector4.h"

namespace rt {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
    RT_OBJECT(RectMask2D, UIBehaviour, "rt.RectMask2D")
public:
    Vector4 GetPadding() const { return padding_; }
    void SetPadding(Vector4 padding) { padding_ = padding; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_Padding", padding_);
    }

private:
    Vector4 padding_;
};

}  // namespace rt
