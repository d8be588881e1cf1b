// RectTransform: a Transform for UI, placing a rectangle inside its parent's rectangle.
//
// The anchors (fractions of the parent rectangle, min and max corner) give a reference area; sizeDelta is how
// much larger the rectangle is than that area; the pivot (fraction of its own rectangle) sits at
// anchoredPosition from the anchors' reference point (the anchors interpolated by the pivot). The local
// position's x and y follow from these and from the parent's rectangle on every read, so resizing a parent
// moves and stretches its children as their anchors say. A parent that is not a RectTransform counts as a
// rectangle of size 0 at its origin.
#pragma once

#include <array>

#include "Rect.h"
#include "Transform.h"
#include "Vector2.h"

namespace rt {

// Implemented by components that follow their object's rectangle and hierarchy (the UI layout does). The
// rectangle's transform calls them on the components of its own object.
class IRectTransformListener {
public:
    // The rectangle's size changed: its own values, or its parent's size through stretched anchors.
    virtual void OnRectTransformDimensionsChange() {}
    // A child was added, removed, reordered, activated or deactivated.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

protected:
    ~IRectTransformListener() = default;
};

class RectTransform : public Transform {
    RT_OBJECT(RectTransform, Transform, "rt.RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();
    // The transform as a RectTransform, or null.
    static RectTransform* From(Transform* t) {
        return t && t->IsRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* From(const Transform* t) {
        return t && t->IsRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // Setters that change the rectangle's size tell the listeners (IRectTransformListener) at once.
    Vector2 GetAnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 GetAnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 GetPivot() const { return pivot_; }
    // The anchored position stays, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector3 GetAnchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z};
    }
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    // The rectangle in its own local space (its minimum corner is -pivot * size).
    Rect GetRect() const;
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right one.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // Sets the size along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, with the size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local / world space: lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    Vector3 GetLocalPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

    template <class V>
    void Reflect(V& v) {
        Transform::Reflect(v);
        v("m_AnchorMin", anchorMin_);
        v("m_AnchorMax", anchorMax_);
        v("m_AnchoredPosition", anchoredPosition_);
        v("m_SizeDelta", sizeDelta_);
        v("m_Pivot", pivot_);
    }

protected:
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    Vector2 ParentSize() const;
    Vector2 Size() const;
    // Tells the listeners here, and below where anchors stretch, when the size differs from `before`.
    void SizeChangedFrom(Vector2 before);
    void NotifyDimensionsChanged();
    // Where the pivot sits in the parent's space when anchoredPosition is zero.
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace rt
