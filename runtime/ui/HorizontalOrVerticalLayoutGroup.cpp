/*
 * Lays children out in a row or a column with one pair of routines, where `isVertical` and `axis`
 * together tell whether an axis runs along the group or across it. CalcAlongAxis adds up the
 * children's sizes and records the totals for an axis; SetChildrenAlongAxis reads those totals
 * back to share out the real size, so it must run after it. Both take child sizes from
 * GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "LayoutUtility.h"

namespace rt {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis) const {
    ChildSizes s;
    if (control_[axis]) {
        LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        s.min = sizes.min;
        s.preferred = sizes.preferred;
        s.flexible = sizes.flexible;
    } else {
        // An uncontrolled child has its present size as both minimum and preferred, so it never
        // shrinks or grows. Force expand can still widen its slot, inside which it is aligned.
        s.min = child->GetSizeDelta()[axis];
        s.preferred = s.min;
        s.flexible = 0;
    }
    if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for a row's vertical axis and a column's horizontal one: there the largest child
    // decides, while along the group sizes add up.
    bool across = isVertical != (axis == 1);
    const auto& children = GetRectChildren();
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        if (scale_[axis]) {
            float k = child->GetLocalScale()[axis];
            s.min *= k;
            s.preferred *= k;
            // Flexible is scaled too, because the layout pass multiplies each child's final size
            // by its scale; the shares then still add up to the surplus.
            s.flexible *= k;
        }
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // Removes the spacing after the last child. An empty group added none and reports just its
    // padding.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = GetRectTransform();
    if (!self) return;
    float size = self->GetRect().Size()[axis];
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    // A copy, so that reversing it leaves the group's own child list in order.
    std::vector<RectTransform*> children = GetRectChildren();
    if (reverse_) std::reverse(children.begin(), children.end());
    float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());

    if (across) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            ChildSizes s = GetChildSizes(child, axis);
            float k = scale_[axis] ? child->GetLocalScale()[axis] : 1.0f;
            // The inner max keeps the clamp's bounds in order. With size 200 and padding 20, a
            // child of minimum 50 and preferred 100 gets 100, or 180 when flexible; a minimum of
            // 190 wins over the inner 180.
            float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            float start = GetStartOffset(axis, space * k);
            if (control_[axis])
                SetChildAlongAxis(child, axis, start, space, k);
            else
                SetChildAlongAxis(child, axis, start + (space - child->GetSizeDelta()[axis]) * alignment, k);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? GetPadding().left : GetPadding().top);
    float totalMin = GetTotalMinSize(axis), totalPreferred = GetTotalPreferredSize(axis);
    float totalFlexible = GetTotalFlexibleSize(axis);
    float flexibleShare = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the children move as one block by the alignment.
        // Otherwise 200 spare over a total flexible of 2 gives 100 per unit.
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - padding);
        else if (totalFlexible > 0)
            flexibleShare = surplus / totalFlexible;
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero. With minimum 100, preferred 300 and size 200 the blend is
    // 0.5, so a child of 40 to 80 gets 60.
    if (totalMin != totalPreferred)
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        float k = scale_[axis] ? child->GetLocalScale()[axis] : 1.0f;
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (control_[axis])
            SetChildAlongAxis(child, axis, pos, childSize, k);
        else
            SetChildAlongAxis(child, axis, pos + (childSize - child->GetSizeDelta()[axis]) * alignment, k);
        // Advances by the scaled size: 100 at scale 0.5 with spacing 10 moves 60.
        pos += childSize * k + spacing_;
    }
}

}  // namespace rt
