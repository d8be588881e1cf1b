// Scrollbar: a handle of `size` (a fraction of the bar) at `value` (0..1) along the bar, dragged by its
// grip point. A press beside the handle moves the value one handle size towards the pointer. With
// numberOfSteps above 1 the value snaps to that many evenly spaced positions. onValueChanged reports each
// change.
#pragma once

#include <cstdint>

#include "Selectable.h"
#include "SerializedEvent.h"

namespace rt {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    RT_OBJECT(Scrollbar, Selectable, "rt.Scrollbar")
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    SerializedEvent<float> onValueChanged;

    RectTransform* GetHandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    float GetValue() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetSize() const { return size_; }
    // Clamped to 0..1.
    void SetSize(float size);
    int GetNumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }
    void OnMove(AxisEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v("m_HandleRect", handleRect_);
        v("m_Direction", direction_);
        v("m_Value", value_);
        v("m_Size", size_);
        v("m_NumberOfSteps", steps_);
        v("m_OnValueChanged", onValueChanged);
    }

protected:
    void OnEnable() override;

private:
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    Vector2 offset_;
};

}  // namespace rt
