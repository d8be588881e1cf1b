/*
 * Derives a UI rectangle's size and position from its anchors, pivot, size delta and anchored
 * position, and tells listeners when the size changes. Nothing derived is stored: Size asks for
 * the parent's rectangle, which asks for its own parent's, up to the first parent that is not a
 * RectTransform. Setters that can alter the size read Size first, write their fields, then pass
 * the old value to SizeChangedFrom. A change is told to the object's own components and then down
 * through children with stretched anchors.
 */
#include "RectTransform.h"

#include "ui/InterfaceCast.h"

namespace rt {
namespace {

Rect ParentRectOf(const Transform* t) {
    const Transform* parent = t->GetParent();
    if (!parent || !parent->IsRectTransform()) return Rect();
    return static_cast<const RectTransform*>(parent)->GetRect();
}

// Exact comparison without tolerance, so even the smallest change of size reaches the listeners.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

template <class F>
void ForEachListener(const Component* self, F&& call) {
    GameObject* go = self->GetGameObject();
    if (!go || go->IsTearingDown()) return;
    // The count is read again on each pass, so the loop stays in bounds if a listener adds or
    // removes components during its call.
    for (size_t i = 0; i < go->GetComponentCount(); ++i)
        // Asked of every component at each child or size change: the cast is remembered per class.
        if (auto* listener = InterfaceCast<IRectTransformListener>(go->GetComponentAt(i))) call(*listener);
}

}  // namespace

// In a parent 800 wide, anchors at 0.25 and 0.75 with a size delta of 20 give 0.5 * 800 + 20 =
// 420. Where both anchors are equal, the parent's size drops out and the size delta is the whole
// size.
Vector2 RectTransform::Size() const {
    return Vector2::Scale(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
}

void RectTransform::SizeChangedFrom(Vector2 before) {
    if (!Same(before, Size())) NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    ForEachListener(this, [](IRectTransformListener& l) { l.OnRectTransformDimensionsChange(); });
    for (int i = 0; i < GetChildCount(); ++i) {
        Transform* t = GetChild(i);
        if (!t->IsRectTransform()) continue;
        auto* child = static_cast<RectTransform*>(t);
        // A child with equal anchors on both axes keeps its size whatever the parent does, so its
        // whole branch is skipped. One stretched on either axis is told, whichever axis of the
        // parent changed.
        if (child->anchorMin_.x != child->anchorMax_.x || child->anchorMin_.y != child->anchorMax_.y)
            child->NotifyDimensionsChanged();
    }
}

// The size under the former parent is not known here, so the dimension call goes out without a
// comparison.
void RectTransform::OnParentChanged() {
    ForEachListener(this, [](IRectTransformListener& l) { l.OnTransformParentChanged(); });
    NotifyDimensionsChanged();
}

void RectTransform::OnChildrenChanged() {
    ForEachListener(this, [](IRectTransformListener& l) { l.OnTransformChildrenChanged(); });
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (Same(v, anchorMin_)) return;
    Vector2 before = Size();
    anchorMin_ = v;
    SizeChangedFrom(before);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (Same(v, anchorMax_)) return;
    Vector2 before = Size();
    anchorMax_ = v;
    SizeChangedFrom(before);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (Same(v, sizeDelta_)) return;
    Vector2 before = Size();
    sizeDelta_ = v;
    SizeChangedFrom(before);
}

RectTransform::RectTransform() {
    isRect_ = true;
}

Vector2 RectTransform::ParentSize() const {
    return ParentRectOf(this).Size();
}

// The result is in the parent's local space, whose origin is the parent's pivot. With a parent 800
// wide, its pivot at 0.5 and both anchors at 1, x is -400 + 1 * 800 = 400, the parent's right
// edge.
Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRectOf(this);
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Vector2::Scale(anchor, parent.Size());
}

Vector3 RectTransform::GetLocalPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

// Inverse of GetLocalPosition: x and y are stored as an anchored position, so a later change of
// the parent's rectangle can move the result, while z is kept as given.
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
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::GetOffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::GetOffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 before = Size();
    Vector2 offset = v - GetOffsetMin();
    sizeDelta_ -= offset;
    // Moving the pivot by this share keeps the upper-right corner in place. With pivot 0.5 and an
    // offset of 10, the size shrinks by 10 and the pivot moves by 5, so just the lower-left corner
    // moves, by 10.
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    SizeChangedFrom(before);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 before = Size();
    Vector2 offset = v - GetOffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    SizeChangedFrom(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Solves the formula in Size for the size delta: for a size of 300 over anchors spanning 400
    // of the parent, the delta is -100.
    delta[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Vector2 before = Size();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, so the rectangle spans
    // -110 to -10 from that edge. The fields are written directly rather than through the setters,
    // so listeners hear of one change, after all values are in place.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    SizeChangedFrom(before);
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
