/*
 * Resizes its own rectangle during a layout pass, one axis at a time, to the size LayoutUtility
 * reports. Setting changes do not resize directly: they mark the rectangle, and the pass calls
 * back into FitAlongAxis.
 */
#include "ContentSizeFitter.h"

#include "LayoutRebuilder.h"
#include "LayoutUtility.h"

namespace rt {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontal_ == mode) return;
    horizontal_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (vertical_ == mode) return;
    vertical_ = mode;
    SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    RectTransform* rect = GetRectTransform();
    // An unconstrained axis keeps whatever size it has.
    if (!rect || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnDisable() {
    // Marks directly, without the IsActive test of SetDirty, so the layout is redone even as the
    // fitter goes off.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace rt
