// LayoutGroup: the base of the layout groups, which size and place their children.
//
// In CalculateLayoutInputHorizontal the group gathers its children: active rectangles not taken out by an
// enabled LayoutElement's ignoreLayout, in child order (GetRectChildren, valid during a layout pass). A
// subclass then reports its own sizes per axis (SetLayoutInputForAxis) and places the children in
// SetLayoutHorizontal / SetLayoutVertical with SetChildAlongAxis, which anchors a child to the group's left
// edge (axis 0) or top edge (axis 1) at `pos` from it. GetStartOffset gives where content of a size starts
// once padding and child alignment are applied.
#pragma once

#include <vector>

#include "LayoutInterfaces.h"
#include "TextAnchor.h"
#include "UIBehaviour.h"

namespace rt {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    constexpr int Horizontal() const { return left + right; }
    constexpr int Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_Left", left);
        v("m_Right", right);
        v("m_Top", top);
        v("m_Bottom", bottom);
    }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    RT_OBJECT(LayoutGroup, UIBehaviour, "rt.LayoutGroup")
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : UIBehaviour(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

    RectOffset GetPadding() const { return padding_; }
    void SetPadding(RectOffset padding) { SetProperty(padding_, padding); }
    TextAnchor GetChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }
    const std::vector<RectTransform*>& GetRectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return totalMin_[0]; }
    float GetPreferredWidth() const override { return totalPreferred_[0]; }
    float GetFlexibleWidth() const override { return totalFlexible_[0]; }
    float GetMinHeight() const override { return totalMin_[1]; }
    float GetPreferredHeight() const override { return totalPreferred_[1]; }
    float GetFlexibleHeight() const override { return totalFlexible_[1]; }
    int GetLayoutPriority() const override { return 0; }

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_Padding", padding_);
        v("m_ChildAlignment", childAlignment_);
    }

protected:
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const { return AlignmentOnAxis(childAlignment_, axis); }
    // Keeps the child's size along the axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
    void SetChildAlongAxisWithSize(RectTransform* rect, int axis, float pos, float size) {
        SetChildAlongAxis(rect, axis, pos, size, 1);
    }
    // Queues the layout (a no-op inside the rebuild that is running it).
    void SetDirty();
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace rt
