/*
 * Positions and sizes a scaled element from its margins, once on waking, again when a margin
 * setter is called, and whenever the parent's size differs from the one last used.
 */
#include "ScaledStretchedRectTransform.h"

#include "GameObject.h"

void ScaledStretchedRectTransform::Awake() {
    _cachedRectTransform = dynamic_cast<rt::RectTransform*>(GetTransform());
    _cachedParentRectTransform = dynamic_cast<rt::RectTransform*>(GetTransform()->GetParent());
    // Both anchors on one point make the size independent of the parent's, so Recalculate must set
    // it.
    if (auto* rect = _cachedRectTransform.Get()) {
        rect->SetAnchorMin(rt::Vector2(0, 1));
        rect->SetAnchorMax(rt::Vector2(0, 1));
        rect->SetPivot(rt::Vector2(0, 1));
    }
    Recalculate();
}

void ScaledStretchedRectTransform::Recalculate() {
    auto* rect = _cachedRectTransform.Get();
    auto* parent = _cachedParentRectTransform.Get();
    if (!rect || !parent) return;
    const rt::Rect parentRect = parent->GetRect();
    _parentSize = rt::Vector2(parentRect.width, parentRect.height);
    // The y axis points up, so a top margin moves the element by a negative amount.
    rect->SetAnchoredPosition(rt::Vector2(_left, -_top));
    const rt::Vector3 scale = rect->GetLocalScale();
    // Dividing by the scale makes the scaled result fit: parent width 1000, margins of 100 and
    // scale 0.5 give 1600, which shows as 800. A zero scale gives size 0.
    const float width = scale.x != 0 ? (parentRect.width - (_left + _right)) / scale.x : 0;
    const float height = scale.y != 0 ? (parentRect.height - (_top + _bottom)) / scale.y : 0;
    rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, height);
}

void ScaledStretchedRectTransform::Update() {
    auto* parent = _cachedParentRectTransform.Get();
    if (!parent) return;
    const rt::Rect r = parent->GetRect();
    if (!(rt::Vector2(r.width, r.height) == _parentSize)) Recalculate();
}
