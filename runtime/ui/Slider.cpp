/*
 * Keeps one number inside a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Presses, drags and arrow keys all end in Set, which clamps, stores, redraws and then notifies. A
 * pointer position becomes a share from 0 to 1 of the parent's length, flipped for the reversed
 * directions. OnPointerDown stores the grip offset that UpdateDrag subtracts until the next press.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "Image.h"
#include "RectTransformUtility.h"

namespace rt {
namespace {

RectTransform* SliderParentRect(const RectTransform* rect) {
    return rect ? RectTransform::From(rect->GetParent()) : nullptr;
}

}  // namespace

// offset_ is left out, so a copy does not inherit the grip of a press on the source. The copied
// event keeps its persistent calls but no run-time listeners.
Slider::Slider(const Slider& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_),
      direction_(other.direction_),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_.Reset(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_.Reset(rect);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

// Moving a range from 0..1 to 10..20 passes through the range 1..10: a value of 0 becomes 1 here,
// then 10 in SetMaxValue, and listeners hear both changes.
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed although Set also redraws: Set returns early when the value stays the same, yet its
    // place in the range may move. With value 5 and maximum 10, lowering the minimum from 0 to -10
    // shifts the handle from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorting the bounds allows a minimum above the maximum; std::clamp is undefined when its low
    // bound exceeds its high one.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero below. An inverted one works: from 10 to 0, value 2
    // gives -8 / -10 = 0.8.
    if (minValue_ == maxValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * v);
}

void Slider::Set(float input, bool notify) {
    float v = ClampValue(input);
    // Stops repeated reports, for instance while a drag stays within one whole number, and ends
    // the recursion when a listener sets the same value again.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float n = GetNormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Image* image = fill->GetGameObject()->GetComponent<Image>();
        Vector2 lo{0, 0}, hi{1, 1};
        // A Filled image shows the value by its fill amount, so its anchors stay at the full 0 to
        // 1.
        if (image && image->GetImageType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            // At 0.3 a reversed fill spans 0.7 to 1, growing from the far end.
            lo[axis] = 1 - n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Equal anchors pin the handle to one point on the axis, while it still spans the parent
        // across it.
        lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area =
        handleRect_ ? SliderParentRect(handleRect_.Get()) : SliderParentRect(fillRect_.Get());
    int axis = Axis();
    // Written as a negated test so that a NaN size is rejected along with zero, before the
    // division below.
    if (!area || !(area->GetRect().Size()[axis] > 0)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.GetPressEventCamera(),
                                                                  local))
        return;
    // Measures from the rectangle's own position instead of its local origin. With a width of 200
    // and a position of -100, local 50 becomes 150, a share of 0.75.
    local -= area->GetRect().Position();
    float v = std::clamp((local - offset_)[axis] / area->GetRect().Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    offset_ = Vector2();
    RectTransform* handle = handleRect_.Get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.GetEnterEventCamera())) {
        Vector2 local;
        // A press on the handle only records the grip and leaves the value alone; the value
        // changes once a drag arrives.
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position,
                                                                     e.GetPressEventCamera(), local))
            offset_ = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each event, so a slider that becomes inactive or non-interactable stops following
    // a drag already under way.
    if (MayDrag(e)) UpdateDrag(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    float step = wholeNumbers_ ? 1 : (maxValue_ - minValue_) * 0.1f;
    bool horizontal = Axis() == 0;
    int sign = 0;
    switch (e.moveDir) {
        case MoveDirection::Left:
            sign = horizontal ? -1 : 0;
            break;
        case MoveDirection::Right:
            sign = horizontal ? 1 : 0;
            break;
        case MoveDirection::Up:
            sign = horizontal ? 0 : 1;
            break;
        case MoveDirection::Down:
            sign = horizontal ? 0 : -1;
            break;
        case MoveDirection::None:
            break;
    }
    // Moves across the axis go to the base class.
    if (sign == 0) {
        Selectable::OnMove(e);
        return;
    }
    // Reversal flips the sign: with TopToBottom, Down raises the value.
    SetValue(value_ + (Reversed() ? -sign : sign) * step);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Reflect can fill value_ without passing through Set, so it is clamped here, silently. The
    // redraw after it covers a value that was already in range.
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace rt
