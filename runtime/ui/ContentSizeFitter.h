// ContentSizeFitter: sizes its own rectangle, per axis, to the minimum or preferred size the layout elements
// on its object report (a layout group's content, a text, an image), keeping the anchors.
#pragma once

#include <cstdint>

#include "LayoutInterfaces.h"
#include "UIBehaviour.h"

namespace rt {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    RT_OBJECT(ContentSizeFitter, UIBehaviour, "rt.ContentSizeFitter")
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode GetHorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode);
    FitMode GetVerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_HorizontalFit", horizontal_);
        v("m_VerticalFit", vertical_);
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace rt
