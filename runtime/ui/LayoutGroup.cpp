/*
 * Gathers the children a layout group arranges and does the placement arithmetic its subclasses
 * share. The child list is rebuilt at the start of each horizontal calculation and reused for the
 * later steps, so a subclass that overrides that calculation needs to call this one first. Changes
 * to the group queue a rebuild through LayoutRebuilder.
 */
#include "LayoutGroup.h"

#include "GameObject.h"
#include "InterfaceCast.h"
#include "LayoutElement.h"
#include "LayoutRebuilder.h"

namespace rt {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* self = GetRectTransform();
    if (!self) return;
    for (int i = 0; i < self->GetChildCount(); ++i) {
        auto* child = RectTransform::From(self->GetChild(i));
        if (!child || !child->GetGameObject()->IsActiveInHierarchy()) continue;
        bool ignored = false;
        GameObject* go = child->GetGameObject();
        for (size_t k = 0; k < go->GetComponentCount() && !ignored; ++k) {
            auto* e = InterfaceCast<LayoutElement>(go->GetComponentAt(k));
            // A disabled LayoutElement does not count; the first enabled one that ignores layout
            // ends the loop.
            ignored = e && e->IsEnabled() && e->IgnoreLayout();
        }
        if (!ignored) rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Shares out the space left over by alignment. With width 200, left and right padding 10, content
// 100 and alignment 0.5, the surplus is 80 and the start is 10 + 40 = 50. Content that is too
// large gives a negative surplus, which moves the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    RectTransform* self = GetRectTransform();
    float available = self ? self->GetRect().Size()[axis] : 0;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    float size = rect->GetSizeDelta()[axis];
    SetChildAlongAxis(rect, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    // Anchored to the top-left corner on this axis; the pivot sits `pos` plus its share of the size in.
    Vector2 anchorMin = rect->GetAnchorMin(), anchorMax = rect->GetAnchorMax();
    anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    // With both anchors equal on this axis, the size delta set below is the size itself and no
    // longer depends on the parent's.
    anchorMax[axis] = anchorMin[axis];
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    Vector2 sizeDelta = rect->GetSizeDelta();
    sizeDelta[axis] = size;
    rect->SetSizeDelta(sizeDelta);
    Vector2 position = rect->GetAnchoredPosition();
    float pivot = rect->GetPivot()[axis];
    // Y points up, so distances from the top are negative. With pos 10, size 100, pivot 0.5 and
    // scale 1, the result is 60 on axis 0 and -60 on axis 1.
    position[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
    rect->SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Does not go through SetDirty, whose IsActive check could drop the request while the group is
// being disabled.
void LayoutGroup::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace rt
