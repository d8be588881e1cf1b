/*
 * Moves scroll content to chosen elements in two ways and links a slider to a scroll rect.
 * ScrollRectSmoothSnapping computes a target position once, then FixedUpdate steps towards it at
 * constant speed with the scroll rect disabled until Reset. ScrollViewSnapping instead measures
 * each frame how far the selected element is from a centre reference and eases the content by a
 * share of that gap. Init must fill its element list before SnapTo has an effect.
 */
#include "ScrollRectSmoothSnapping.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "Time.h"
#include "engine/debugging/Debug.h"
#include "engine/utils/TransformExtension.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"

using CobbalEngine::Debug;

namespace UI::Utils {

void ScrollRectSmoothSnapping::Awake() {
    if (!_content) {
        SetEnabled(false);
        return;
    }
    _layoutGroupSpacing = 0;
    if (auto* group = _layoutGroup.Get()) {
        // The type must match exactly for the axis to become horizontal; the cast below also
        // accepts vertical groups, as both have a spacing.
        if (&group->GetType() == &rt::HorizontalLayoutGroup::StaticType()) _isVertical = false;
        if (auto* row = dynamic_cast<rt::HorizontalOrVerticalLayoutGroup*>(group))
            _layoutGroupSpacing = row->GetSpacing();
    }
    _scrollRect = GetGameObject()->GetComponent<rt::ScrollRect>();
    _snapSpeed = _defaultSnapSpeed;
}

// Resolves the index among all children, inactive ones included, and hands over to the overload
// that takes the child.
void ScrollRectSmoothSnapping::SmoothlySnapTo(int index, std::optional<float> snapSpeed, float offset) {
    rt::RectTransform* content = _content.Get();
    if (!content || index < 0 || index >= content->GetChildCount()) {
        Debug::LogError("Can't snap to element at index : " + std::to_string(index) +
                            " because it doesn't exist as a child of the Scroll View Content Container",
                        GetTransform());
        return;
    }
    SmoothlySnapTo(rt::RectTransform::From(content->GetChild(index)), snapSpeed, offset);
}

void ScrollRectSmoothSnapping::SmoothlySnapTo(rt::RectTransform* child, std::optional<float> snapSpeed,
                                              float offset) {
    rt::RectTransform* content = _content.Get();
    if (!child || !content || child->GetParent() != content) {
        Debug::LogError(
            "Can't snap to element: " + (child ? child->GetGameObject()->GetName() : std::string("(none)")) +
            " because it is not a child of the Scroll View Content Container");
        return;
    }
    float target = offset;
    for (int k = 0; k < content->GetChildCount(); ++k) {
        rt::Transform* t = content->GetChild(k);
        if (t == child) break;
        // Inactive children add no length, on the basis that the layout gives them no room.
        if (!t->GetGameObject()->IsActiveSelf()) continue;
        auto* r = rt::RectTransform::From(t);
        if (!r) continue;
        const rt::Rect rect = r->GetRect();
        target += _isVertical ? rect.height : rect.width;
        if (k != 0) target += _layoutGroupSpacing;
    }
    // A vertical container brings its later children into view by moving up, a horizontal one by moving
    // left: the target position is the distance along the axis, negated across.
    const float direction = _isVertical ? 1.0f : -1.0f;
    if (direction * target - Axis(content->GetAnchoredPosition()) == 0) return;
    const rt::Rect contentRect = content->GetRect();
    const rt::Rect viewportRect = _viewport ? _viewport->GetRect() : rt::Rect();
    // The furthest the content can move before its end enters the viewport. With content 1000 and
    // viewport 400 the range is 600, so a target of 750 becomes 600, or -600 when horizontal.
    // Content shorter than the viewport gives 0.
    const float range = std::max(0.0f, _isVertical ? contentRect.height - viewportRect.height
                                                   : contentRect.width - viewportRect.width);
    _valueToSnapTo = direction * std::clamp(target, 0.0f, range);
    // A pending _nextSnapSpeed wins over the argument and is used up by this snap; 0 means none is
    // pending.
    if (_nextSnapSpeed != 0) {
        _snapSpeed = _nextSnapSpeed;
        _nextSnapSpeed = 0;
    } else {
        _snapSpeed = snapSpeed ? *snapSpeed : _defaultSnapSpeed;
    }
    // Disabled so that the scroll rect's own movement does not compete with FixedUpdate for the
    // content position.
    if (auto* scroll = _scrollRect.Get()) scroll->SetEnabled(false);
    _isSnapping = true;
}

void ScrollRectSmoothSnapping::FixedUpdate() {
    if (!_isSnapping) return;
    rt::RectTransform* content = _content.Get();
    if (!content) return;
    rt::Vector2 position = content->GetAnchoredPosition();
    float& axis = _isVertical ? position.y : position.x;
    const float delta = _valueToSnapTo - axis;
    // The last step lands exactly on the target instead of overshooting, which makes the equality
    // test below reliable. From 0 to 50 at speed 20 the positions are 20, 40, 50. The speed is a
    // distance per fixed step, not per second.
    if (std::fabs(delta) <= _snapSpeed)
        axis = _valueToSnapTo;
    else
        axis += delta > 0 ? _snapSpeed : -_snapSpeed;
    const bool arrived = axis == _valueToSnapTo;
    content->SetAnchoredPosition(position);
    if (arrived) Reset();
}

// Ends a snap and gives scrolling back, unless the keep-disabled flag was set; that flag holds for
// one snap and is cleared here.
void ScrollRectSmoothSnapping::Reset() {
    if (!_keepScrollingDisabledAfterEndOfNextSnapping)
        if (auto* scroll = _scrollRect.Get()) scroll->SetEnabled(true);
    _isSnapping = false;
    _keepScrollingDisabledAfterEndOfNextSnapping = false;
    _snapSpeed = _defaultSnapSpeed;
}

}  // namespace UI::Utils

void ScrollViewSnapping::Init(bool ignoreInactive) {
    std::vector<rt::Transform*> children;
    if (auto* content = m_contentPanel.Get()) children = TransformExtension::Children(content);
    Init(ignoreInactive, children);
}

// Rebuilds _elements and _distances in parallel, one distance per element, as Update uses the same
// index for both. Skipped children leave no gap, so indices count the kept elements rather than
// the children.
void ScrollViewSnapping::Init(bool ignoreInactive, const std::vector<rt::Transform*>& children) {
    _elements.clear();
    _distances.clear();
    for (rt::Transform* child : children) {
        if (!child || (ignoreInactive && !child->GetGameObject()->IsActiveSelf())) continue;
        auto* rect = rt::RectTransform::From(child);
        if (!rect) continue;
        _elements.emplace_back(rect);
        _distances.push_back(0);
    }
}

// Selects the element to glide to and rearms the completion event. The index must be valid: SnapTo
// clamps it, so 7 among three elements becomes 2, and Update passes an index from its own loop.
void ScrollViewSnapping::Centre(int index) {
    _closestElement = _elements[index];
    _currentIndex = index;
    _glideEnded = false;
    OnChangeSelectedSlide.Invoke();
}

void ScrollViewSnapping::SnapTo(int chosenElement) {
    if (_elements.empty()) return;
    Centre(std::clamp(chosenElement, 0, static_cast<int>(_elements.size()) - 1));
}

void ScrollViewSnapping::Update() {
    // Outside a drag a selected element is glided to; the search below runs during a drag or
    // before a first selection.
    if (!_isDragging && _closestElement) {
        Glide();
        return;
    }
    if (!SnapToClosest || _elements.empty() || !m_centerRef) return;
    const float centre = Axis(m_centerRef->GetPosition());
    int closest = 0;
    for (size_t k = 0; k < _elements.size(); ++k) {
        // An element that no longer exists gets an infinite distance, so it cannot beat a live
        // one.
        _distances[k] = _elements[k] ? std::fabs(centre - Axis(_elements[k]->GetPosition())) : INFINITY;
        if (_distances[k] < _distances[closest]) closest = static_cast<int>(k);
    }
    // Selects again just when the closest element changes, so that OnChangeSelectedSlide does not
    // fire on every frame of a drag.
    if (!_closestElement || _closestElement.Get() != _elements[closest].Get()) Centre(closest);
}

void ScrollViewSnapping::Glide() {
    rt::RectTransform* content = m_contentPanel.Get();
    rt::RectTransform* centreRef = m_centerRef.Get();
    rt::RectTransform* closest = _closestElement.Get();
    if (!content || !centreRef || !closest) return;
    const float a = Axis(closest->GetPosition()) - Axis(centreRef->GetPosition());
    const rt::Vector3 contentPosition = content->GetPosition();
    const float b = Axis(contentPosition);
    // Moves by a fraction of the remaining gap, so the glide slows as it nears: with a gap of 100,
    // a frame of 0.02 s and m_lerpSpeed 10, the content moves 20.
    float next = b - a * rt::Time::GetDeltaTime() * m_lerpSpeed;
    auto sign = [](float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    // Easing alone would approach without quite landing. Arrival therefore needs the gap under
    // SNAP_DISTANCE and either a change of side since the last frame, meaning it was overshot, or
    // a gap within ARRIVAL_DISTANCE.
    const bool arrives =
        std::fabs(a) < SNAP_DISTANCE && (sign(a) != sign(_lastFrameDir) || std::fabs(a) <= ARRIVAL_DISTANCE);
    const bool ends = arrives && !_glideEnded;
    // Once arrived the content stays exactly centred.
    if (arrives || _glideEnded) next = b - a;
    content->SetPosition(IsVertical ? rt::Vector3(contentPosition.x, next, 0)
                                    : rt::Vector3(next, contentPosition.y, 0));
    _lastFrameDir = a;
    if (!ends) return;
    // Set before the event, so a listener that calls SnapTo can clear it again and start a new
    // glide. While it stays set, the completion event is not repeated.
    _glideEnded = true;
    OnSnapComplete.Invoke();
}

void ScrollRectDeceleration::OnDrag(rt::PointerEventData& eventData) {
    // Scales deceleration with the vertical drag speed: with a threshold of 10, a delta of 5 gives
    // half of _decelerationMax and anything above 10 gives all of it. A threshold of 0 or less
    // gives the maximum and avoids the division.
    const float d = std::fabs(eventData.delta.y);
    SetDecelerationRate(d > _dragThreshold || _dragThreshold <= 0 ? _decelerationMax
                                                                  : d * _decelerationMax / _dragThreshold);
    rt::ScrollRect::OnDrag(eventData);
}

// Content that fits the viewport has nowhere to scroll, so neither direction of the slider link
// acts on it.
bool SliderScrollBar::Scrollable() const {
    rt::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !scroll->GetContent() || !scroll->GetViewport()) return false;
    return scroll->GetContent()->GetRect().height > scroll->GetViewport()->GetRect().height;
}

void SliderScrollBar::SetRectValue(float scrollValue) {
    // Scrollable has already checked _scrollRect, which is why it is used here without its own
    // test.
    if (Scrollable()) _scrollRect->SetVerticalNormalizedPosition(scrollValue);
}

void SliderScrollBar::SetSliderValue() {
    if (Scrollable() && _slider) _slider->SetValue(_scrollRect->GetVerticalNormalizedPosition());
}
