#include "RectTransform.h"

namespace rt {
namespace {

Rect ParentRectOf(const Transform* t) {
    auto* parent = dynamic_cast<const RectTransform*>(t->GetParent());
    return parent ? parent->GetRect() : Rect();
}

}  // namespace

RectTransform::RectTransform() = default;

Vector2 RectTransform::ParentSize() const { return ParentRectOf(this).Size(); }

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRectOf(this);
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Vector2::Scale(anchor, parent.Size());
}

Vector3 RectTransform::GetLocalPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    Vector2 ref = AnchorReference();
    anchoredPosition_ = {position.x - ref.x, position.y - ref.y};
    localPosition_.z = position.z;
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    anchoredPosition_ = {v.x, v.y};
    localPosition_.z = v.z;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::GetOffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::GetOffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - GetOffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - GetOffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    sizeDelta_[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = GetRect();
    corners = {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
               Vector3{r.XMax(), r.YMin(), 0}};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    Matrix4x4 m = GetLocalToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
}

}  // namespace rt
