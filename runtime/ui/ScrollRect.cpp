/*
 * Moves a content rectangle within a viewport by drag, wheel, scrollbar or code. UpdateBounds
 * caches both rectangles in the viewport's local space, and the offset and position code works
 * from that cache, so it must be refreshed after a move. Drag and wheel events move the content at
 * once; LateUpdate then applies spring or inertia, measures the drag speed and, if anything
 * changed, updates the scrollbars and raises onValueChanged. Scrollbars act back through listeners
 * attached in OnEnable and dropped in OnDisable.
 */
#include "ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "RectTransformUtility.h"
#include "Time.h"

namespace rt {
namespace {

// Critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates e^-x by a fraction that stays between 0 and 1 for x >= 0, so a long frame
    // cannot make the spring diverge.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // True once the step has reached or passed the target from either side; it then rests there
    // with zero velocity instead of swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

bool Same(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace

// Copies the settings and references but not the running state, such as listener ids, velocity,
// drag and previous bounds. The copy attaches its own scrollbar listeners in OnEnable. A new
// setting must be added to this list by hand.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      horizontalBar_(other.horizontalBar_),
      verticalBar_(other.verticalBar_) {}

RectTransform* ScrollRect::GetViewport() const {
    return viewport_ ? viewport_.Get() : GetRectTransform();
}

// Axis 0 is horizontal, 1 vertical. The old listener goes first, while its id is still known;
// otherwise the replaced bar would keep moving the content. A null bar only detaches.
void ScrollRect::ListenTo(Scrollbar* bar, int axis) {
    if (Scrollbar* old = listened_[axis].Get()) old->onValueChanged.RemoveListener(barListener_[axis]);
    listened_[axis].Reset(bar);
    barListener_[axis] = 0;
    if (bar)
        barListener_[axis] =
            bar->onValueChanged.AddListener(this, [this, axis](float v) { SetNormalizedPosition(v, axis); });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalBar_.Reset(bar);
    // While inactive the bar is only stored, and OnEnable attaches it later.
    if (IsActive()) ListenTo(bar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalBar_.Reset(bar);
    if (IsActive()) ListenTo(bar, 1);
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = GetViewport();
    RectTransform* content = content_.Get();
    if (!view) return;
    Rect vr = view->GetRect();
    viewBounds_ = Bounds(Vector3(vr.Center()), Vector3(vr.Size()));
    if (!content) {
        contentBounds_ = Bounds();
        return;
    }
    std::array<Vector3, 4> corners;
    content->GetWorldCorners(corners);
    // Corners go through world space because content and view may differ in position, rotation and
    // scale.
    Matrix4x4 toView = view->GetWorldToLocalMatrix();
    Bounds b(toView.MultiplyPoint3x4(corners[0]), Vector3());
    for (int i = 1; i < 4; ++i) b.Encapsulate(toView.MultiplyPoint3x4(corners[i]));
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector3 size = b.GetSize(), center = b.center;
    // The padding leaves the pivot's edge in place. With a view height of 100, a content height of
    // 40 and pivot.y = 1, the excess is 60, the centre drops by 30 and the top edge stays where it
    // was.
    Vector2 pivot = content->GetPivot();
    Vector3 excess = viewBounds_.GetSize() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.GetSize().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.GetSize().y;
    }
    contentBounds_ = Bounds(center, size);
}

// Returns the correction that brings the content back over the view after a move by delta. With a
// view of 0 to 100, content at 10 to 260 gives -10 and content at -160 to 90 gives +10. Both
// cannot apply at once, since UpdateBounds makes the content at least as large as the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector3 lo = contentBounds_.GetMin(), hi = contentBounds_.GetMax();
    Vector3 vlo = viewBounds_.GetMin(), vhi = viewBounds_.GetMax();
    bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        float minOffset = vlo[axis] - (lo[axis] + delta[axis]);
        float maxOffset = vhi[axis] - (hi[axis] + delta[axis]);
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

// Resistance grows with distance and the result never reaches viewSize: 100 past the edge of a 100
// view gives (1 - 1 / 1.55) * 100, about 35.5.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->GetAnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    UpdateBounds();
    float content = contentBounds_.GetSize().x, view = viewBounds_.GetSize().x;
    // With nothing to scroll the division would be by zero or nearly so, and the answer is just
    // one end or the other.
    if (content <= view || std::fabs(content - view) < 1e-4f)
        return viewBounds_.GetMin().x > contentBounds_.GetMin().x ? 1 : 0;
    // With a view of 0 to 100 and content at -50 to 250, this is 50 / 200 = 0.25.
    return (viewBounds_.GetMin().x - contentBounds_.GetMin().x) / (content - view);
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    UpdateBounds();
    float content = contentBounds_.GetSize().y, view = viewBounds_.GetSize().y;
    if (content <= view || std::fabs(content - view) < 1e-4f)
        return viewBounds_.GetMin().y > contentBounds_.GetMin().y ? 1 : 0;
    return (viewBounds_.GetMin().y - contentBounds_.GetMin().y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = contentBounds_.GetSize()[axis] - viewBounds_.GetSize()[axis];
    // The inverse of the getters: 0.25 with 200 hidden puts the content's lower edge 50 below the
    // view's.
    float minPosition = viewBounds_.GetMin()[axis] - value * hidden;
    Vector3 local = content->GetLocalPosition();
    float target = local[axis] + minPosition - contentBounds_.GetMin()[axis];
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        content->SetLocalPosition(local);
        // Stops inertia on this axis so that it does not carry the content away from the position
        // just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* bar = horizontalBar_.Get()) {
        float size = contentBounds_.GetSize().x;
        // Overscroll shrinks the handle: a view of 100 over content of 300 gives 0.33, and an
        // offset of 40 reduces that to 60 / 300 = 0.2.
        bar->SetSize(size > 0 ? std::clamp((viewBounds_.GetSize().x - std::fabs(offset.x)) / size, 0.0f, 1.0f)
                              : 1);
        // A notifying setter would come back through the listener from ListenTo and move the
        // content again.
        bar->SetValueWithoutNotify(GetHorizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalBar_.Get()) {
        float size = contentBounds_.GetSize().y;
        bar->SetSize(size > 0 ? std::clamp((viewBounds_.GetSize().y - std::fabs(offset.y)) / size, 0.0f, 1.0f)
                              : 1);
        bar->SetValueWithoutNotify(GetVerticalNormalizedPosition());
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStart_ = Vector2();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewport(), e.position,
                                                             e.GetPressEventCamera(), pointerStart_);
    contentStart_ = content_->GetAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewport(), e.position,
                                                                  e.GetPressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so rounding and rubber
    // banding do not accumulate.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->GetAnchoredPosition());
    position += offset;
    // The offset has already put the content at the edge; subtracting the damped part lets it
    // stick out a little. Clamped movement stays at the edge.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.GetSize().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.GetSize().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Anchored y grows upwards, so a negative wheel delta has to raise the content to show what
    // lies below.
    delta.y = -delta.y;
    // With a single scroll axis the stronger wheel component drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->GetAnchoredPosition() + delta * scrollSensitivity_;
    // Elastic movement is left uncorrected here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::GetUnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2());
    if (dt > 0 && !dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
        Vector2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the decay independent of frame rate: with a rate of 0.1, speed
                // falls to a tenth in one second however many frames that takes.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - content->GetAnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
        Vector2 moved = (content->GetAnchoredPosition() - prevPosition_) / dt;
        // Blends the measured speed in over several frames, so that one uneven frame does not
        // decide the speed at release. At 0.02 s the weight is 0.2; from 0.1 s on it is 1.
        velocity_ = velocity_ + (moved - velocity_) * std::min(dt * 10, 1.0f);
    }
    Vector2 position = content->GetAnchoredPosition();
    if (!hasPrev_ || !Same(viewBounds_, prevViewBounds_) || !Same(contentBounds_, prevContentBounds_) ||
        position.x != prevPosition_.x || position.y != prevPosition_.y) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(GetNormalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        // Stores the position read before the listeners ran, so a move made by a listener is
        // noticed in the next LateUpdate.
        prevPosition_ = position;
        hasPrev_ = true;
    }
}

void ScrollRect::OnEnable() {
    ListenTo(horizontalBar_.Get(), 0);
    ListenTo(verticalBar_.Get(), 1);
    // Forces one scrollbar update and one onValueChanged in the next LateUpdate, and keeps a stale
    // prevPosition_ out of the drag speed.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    ListenTo(nullptr, 0);
    ListenTo(nullptr, 1);
    dragging_ = false;
    velocity_ = Vector2();
}

}  // namespace rt
