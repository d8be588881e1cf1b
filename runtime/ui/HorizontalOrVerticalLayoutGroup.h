// HorizontalOrVerticalLayoutGroup: children in a row or a column.
//
// Along the group's axis children follow each other `spacing` apart from the padding edge; across it each
// child spans the inner size between its minimum and, when flexible, the whole size (otherwise its
// preferred size), placed by the child alignment. With childControl the group sets the children's sizes
// from their layout sizes (min, preferred, flexible): the available size blends every child from min to
// preferred, and any surplus goes to flexible children in proportion; without it the children keep their
// sizes and are only placed. childForceExpand makes every child at least 1 flexible. childScale counts the
// children's local scale. With reverseArrangement the last child comes first.
#pragma once

#include "LayoutGroup.h"

namespace rt {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    RT_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup, "rt.HorizontalOrVerticalLayoutGroup")
public:
    float GetSpacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool GetChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { SetProperty(forceExpand_[0], v); }
    bool GetChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { SetProperty(forceExpand_[1], v); }
    bool GetChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { SetProperty(control_[0], v); }
    bool GetChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { SetProperty(control_[1], v); }
    bool GetChildScaleWidth() const { return scale_[0]; }
    void SetChildScaleWidth(bool v) { SetProperty(scale_[0], v); }
    bool GetChildScaleHeight() const { return scale_[1]; }
    void SetChildScaleHeight(bool v) { SetProperty(scale_[1], v); }
    bool GetReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { SetProperty(reverse_, v); }

    template <class V>
    void Reflect(V& v) {
        LayoutGroup::Reflect(v);
        v("m_Spacing", spacing_);
        v("m_ChildForceExpandWidth", forceExpand_[0]);
        v("m_ChildForceExpandHeight", forceExpand_[1]);
        v("m_ChildControlWidth", control_[0]);
        v("m_ChildControlHeight", control_[1]);
        v("m_ChildScaleWidth", scale_[0]);
        v("m_ChildScaleHeight", scale_[1]);
        v("m_ReverseArrangement", reverse_);
    }

protected:
    // Sizes along `axis` for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform* child, int axis) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace rt
