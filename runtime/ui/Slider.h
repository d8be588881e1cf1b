// Slider: a value between minValue and maxValue set by dragging a handle along its axis.
//
// The fill rectangle stretches from the start of its parent to the value (or a Filled image's fill amount
// follows it); the handle rectangle sits at the value in its parent. A press on the handle keeps the grip
// point; a press elsewhere jumps to the pointer. Drags start at once (no threshold). Arrow keys along the
// axis step by a tenth of the range (1 with whole numbers). Values are clamped to the range and rounded
// when wholeNumbers; onValueChanged reports each change.
#pragma once

#include <cstdint>

#include "Selectable.h"
#include "SerializedEvent.h"

namespace rt {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    RT_OBJECT(Slider, Selectable, "rt.Slider")
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider& other);

    SerializedEvent<float> onValueChanged;

    RectTransform* GetFillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* GetHandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    float GetMinValue() const { return minValue_; }
    void SetMinValue(float v);
    float GetMaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float GetValue() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }
    void OnMove(AxisEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v("m_FillRect", fillRect_);
        v("m_HandleRect", handleRect_);
        v("m_Direction", direction_);
        v("m_MinValue", minValue_);
        v("m_MaxValue", maxValue_);
        v("m_WholeNumbers", wholeNumbers_);
        v("m_Value", value_);
        v("m_OnValueChanged", onValueChanged);
    }

protected:
    void OnEnable() override;
    virtual void Set(float value, bool notify);

private:
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 offset_;
};

}  // namespace rt
