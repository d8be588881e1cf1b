// Snapping scroll views. ScrollRectSmoothSnapping scrolls a content container at a fixed speed per physics
// step until a chosen child is aligned; ScrollViewSnapping keeps the child nearest a centre marker centred,
// gliding to it when the player lets go; ScrollRectDeceleration is a scroll view whose inertia follows the
// drag speed; SliderScrollBar couples a slider with a scroll view's vertical position.
#pragma once

#include <optional>
#include <vector>

#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"
#include "ui/SerializedEvent.h"
#include "ui/Slider.h"

namespace UI::Utils {

class ScrollRectSmoothSnapping : public rt::MonoBehaviour {
    RT_OBJECT(ScrollRectSmoothSnapping, rt::MonoBehaviour, "UI.Utils.ScrollRectSmoothSnapping")
public:
    rt::Ref<rt::RectTransform> _viewport;
    rt::Ref<rt::RectTransform> _content;
    rt::Ref<rt::LayoutGroup> _layoutGroup;
    bool _isVertical = true;
    float _defaultSnapSpeed = 40;

    void SmoothlySnapTo(rt::RectTransform* childToSnapTo, std::optional<float> snapSpeed, float offset);
    void SmoothlySnapTo(rt::RectTransform* childToSnapTo, float offset) {
        SmoothlySnapTo(childToSnapTo, std::nullopt, offset);
    }
    void SmoothlySnapTo(int childIndexToSnapTo, std::optional<float> snapSpeed, float offset);
    void SmoothlySnapTo(int childIndexToSnapTo, float offset) {
        SmoothlySnapTo(childIndexToSnapTo, std::nullopt, offset);
    }
    void SetNextSnapSpeed(float nextSnapSpeed) { _nextSnapSpeed = nextSnapSpeed; }
    void DisableScrollingAfterEndOfNextSnapping() { _keepScrollingDisabledAfterEndOfNextSnapping = true; }
    void Reset();
    bool IsSnapping() const { return _isSnapping; }
    float ValueToSnapTo() const { return _valueToSnapTo; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_viewport", _viewport);
        v("_content", _content);
        v("_layoutGroup", _layoutGroup);
        v("_isVertical", _isVertical);
        v("_defaultSnapSpeed", _defaultSnapSpeed);
    }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override { Reset(); }

private:
    float Axis(rt::Vector2 v) const { return _isVertical ? v.y : v.x; }
    float _layoutGroupSpacing = 0;
    rt::Ref<rt::ScrollRect> _scrollRect;
    bool _isSnapping = false;
    float _valueToSnapTo = 0;
    bool _keepScrollingDisabledAfterEndOfNextSnapping = false;
    float _nextSnapSpeed = 0;
    float _snapSpeed = 40;
};

}  // namespace UI::Utils

class ScrollViewSnapping : public rt::MonoBehaviour {
    RT_OBJECT(ScrollViewSnapping, rt::MonoBehaviour, "ScrollViewSnapping")
public:
    rt::Ref<rt::RectTransform> m_contentPanel;
    rt::Ref<rt::RectTransform> m_centerRef;
    rt::SerializedEvent<> OnChangeSelectedSlide;
    rt::SerializedEvent<> OnSnapComplete;
    float m_lerpSpeed = 10;
    bool IsVertical = false;
    bool SnapToClosest = true;

    void Init(bool ignoreInactive);
    void Init(bool ignoreInactive, const std::vector<rt::Transform*>& children);
    void SnapTo(int chosenElement);
    void startDragging() {
        _isDragging = true;
        _glideEnded = false;
    }
    void stopDragging() { _isDragging = false; }
    int CurrentIndex() const { return _currentIndex; }
    rt::RectTransform* ClosestElement() const { return _closestElement.Get(); }
    // True from the frame the content reached the centred element until a new element or a drag.
    bool GlideEnded() const { return _glideEnded; }

    // Within this distance of the centre an overshoot ends the glide; within ARRIVAL_DISTANCE it ends
    // anyway, since the easing only ever approaches the centre.
    static constexpr float SNAP_DISTANCE = 10;
    static constexpr float ARRIVAL_DISTANCE = 0.5f;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_contentPanel", m_contentPanel);
        v("m_centerRef", m_centerRef);
        v("OnChangeSelectedSlide", OnChangeSelectedSlide);
        v("OnSnapComplete", OnSnapComplete);
        v("m_lerpSpeed", m_lerpSpeed);
        v("IsVertical", IsVertical);
        v("SnapToClosest", SnapToClosest);
    }

protected:
    void Awake() override { Init(false); }
    void Update() override;

private:
    float Axis(const rt::Vector3& p) const { return IsVertical ? p.y : p.x; }
    void Centre(int index);
    void Glide();

    std::vector<float> _distances;
    std::vector<rt::Ref<rt::RectTransform>> _elements;
    rt::Ref<rt::RectTransform> _closestElement;
    bool _isDragging = false;
    int _currentIndex = 0;
    float _lastFrameDir = 0;
    bool _glideEnded = false;
};

class ScrollRectDeceleration : public rt::ScrollRect {
    RT_OBJECT(ScrollRectDeceleration, rt::ScrollRect, "ScrollRectDeceleration")
public:
    float _dragThreshold = 1;
    float _decelerationMax = 0.135f;

    void OnDrag(rt::PointerEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        rt::ScrollRect::Reflect(v);
        v("_dragThreshold", _dragThreshold);
        v("_decelerationMax", _decelerationMax);
    }
};

class SliderScrollBar : public rt::MonoBehaviour {
    RT_OBJECT(SliderScrollBar, rt::MonoBehaviour, "SliderScrollBar")
public:
    rt::Ref<rt::ScrollRect> _scrollRect;
    rt::Ref<rt::Slider> _slider;

    void SetRectValue(float scrollValue);
    void SetSliderValue();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_scrollRect", _scrollRect);
        v("_slider", _slider);
    }

private:
    bool Scrollable() const;
};
