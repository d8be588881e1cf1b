/*
 * Turns drags, presses beside the handle and move events into a value from 0 to 1, and shows it by
 * placing the handle's anchors inside its parent. The input handlers work out a candidate and pass
 * it to SetValue; Set clamps it, and a change in the snapped value moves the handle and raises
 * onValueChanged. The stored value stays unsnapped, and GetValue rounds it on reading. UpdateDrag
 * depends on the grip offset that OnBeginDrag stored.
 */
#include "Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "RectTransformUtility.h"

namespace rt {
namespace {

RectTransform* ParentRect(const RectTransform* rect) {
    return rect ? RectTransform::From(rect->GetParent()) : nullptr;
}

}  // namespace

Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      handleRect_(other.handleRect_),
      direction_(other.direction_),
      value_(other.value_),
      size_(other.size_),
      steps_(other.steps_) {}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_.Reset(rect);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Scrollbar::GetValue() const {
    // With 5 steps a stored 0.6 reads as round(2.4) / 4 = 0.5. The test for more than one step
    // also keeps the divisor above zero.
    if (steps_ > 1) return std::round(value_ * (steps_ - 1)) / (steps_ - 1);
    return value_;
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::clamp(steps, 0, 11);
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool notify) {
    // Must be read before value_ is overwritten. Comparing snapped values means that, with 5
    // steps, going from 0.5 to 0.6 stores 0.6 but neither redraws nor notifies.
    float before = GetValue();
    value_ = std::clamp(input, 0.0f, 1.0f);
    if (before == GetValue()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(GetValue());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    int axis = Axis();
    // The handle covers size_ of the track, so only the rest is left to travel: value 0.5 with
    // size 0.2 gives 0.4, and anchors from 0.4 to 0.6.
    float movement = std::clamp(GetValue(), 0.0f, 1.0f) * (1 - size_);
    Vector2 lo = handle->GetAnchorMin(), hi = handle->GetAnchorMax();
    lo[1 - axis] = 0;
    hi[1 - axis] = 1;
    if (Reversed()) {
        lo[axis] = 1 - movement - size_;
        hi[axis] = 1 - movement;
    } else {
        lo[axis] = movement;
        hi[axis] = movement + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = ParentRect(handleRect_.Get());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.GetPressEventCamera(),
                                                                  local))
        return;
    int axis = Axis();
    Rect r = area->GetRect();
    Rect h = handleRect_->GetRect();
    // The handle's lower corner, in the area, for the pointer holding the handle at its grip point.
    Vector2 corner = local - offset_ - r.Position() - (h.Size() - handleRect_->GetSizeDelta()) * 0.5f;
    // A 200-unit track with size 0.2 leaves 160 units of travel, so a corner at 40 gives 0.25. A
    // handle that fills the track leaves none, and the division below must not run.
    float remaining = r.Size()[axis] * (1 - size_);
    if (remaining <= 0) return;
    float v = corner[axis] / remaining;
    SetValue(Reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    RectTransform* handle = handleRect_.Get();
    if (!handle ||
        RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.GetEnterEventCamera()))
        return;
    // Beside the handle: one page towards the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.GetPressEventCamera(),
                                                                  local))
        return;
    int axis = Axis();
    float towards = local[axis] - handle->GetRect().Center()[axis];
    // An empty handle would make the page step zero, so a tenth of the range is used.
    float step = size_ > 0 ? size_ : 0.1f;
    // On a reversed bar a press towards the lower end raises the value.
    bool up = (towards > 0) != Reversed();
    SetValue(GetValue() + (up ? step : -step));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e) || !handleRect_) return;
    // Drops the grip of the previous drag. If the press was outside the handle, the zero offset
    // centres the handle on the pointer.
    offset_ = Vector2();
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handleRect_.Get(), e.pressPosition,
                                                           e.GetEnterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_.Get(), e.pressPosition,
                                                                 e.GetPressEventCamera(), local))
        offset_ = local - handleRect_->GetRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (MayDrag(e) && handleRect_) UpdateDrag(e);
}

void Scrollbar::OnMove(AxisEventData& e) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    // One move advances exactly one snapped position: 0.25 with 5 steps.
    float step = steps_ > 1 ? 1.0f / (steps_ - 1) : 0.1f;
    bool horizontal = Axis() == 0;
    int sign = 0;
    if (e.moveDir == MoveDirection::Left && horizontal) sign = -1;
    if (e.moveDir == MoveDirection::Right && horizontal) sign = 1;
    if (e.moveDir == MoveDirection::Up && !horizontal) sign = 1;
    if (e.moveDir == MoveDirection::Down && !horizontal) sign = -1;
    // Moves across the bar's axis are left to navigation between controls.
    if (sign == 0) {
        Selectable::OnMove(e);
        return;
    }
    SetValue(GetValue() + (Reversed() ? -sign : sign) * step);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace rt
