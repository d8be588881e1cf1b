// ScrollRect: a scroll view: content moved inside a viewport by drags, with inertia, elasticity or clamping
// at the edges, and optional scrollbars.
//
// Bounds are taken in the viewport's space each frame; content smaller than the viewport counts as the
// viewport's size (placed by its pivot). Normalised positions are 0 with the content's start at the
// viewport's start (left / bottom) and 1 at its end. Dragging with the primary button moves the content with
// the pointer (beyond the edges with a rubber-band pull when Elastic); the velocity follows the drag. In
// LateUpdate, on unscaled time: out of bounds, Elastic content springs back (smooth damp over `elasticity`
// seconds); inside, with inertia the content keeps moving at a velocity that decays by decelerationRate per
// second (stopping below 1 unit per second); Clamped content never leaves the bounds. onValueChanged reports
// the normalised position whenever the content, the viewport or the content's size changed.
#pragma once

#include <cstdint>

#include "Bounds.h"
#include "EventInterfaces.h"
#include "Scrollbar.h"
#include "SerializedEvent.h"
#include "UIBehaviour.h"

namespace rt {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
    RT_OBJECT(ScrollRect, UIBehaviour, "rt.ScrollRect")
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    SerializedEvent<Vector2> onValueChanged;

    RectTransform* GetContent() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_.Reset(content); }
    // The viewport, or this object's rectangle when none is set.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport) { viewport_.Reset(viewport); }
    bool GetHorizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool GetVertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float GetElasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool GetInertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the velocity kept after one second.
    float GetDecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float GetScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Scrollbar* GetHorizontalScrollbar() const { return horizontalBar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* GetVerticalScrollbar() const { return verticalBar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(); }
    bool IsDragging() const { return dragging_; }

    Vector2 GetNormalizedPosition() const {
        return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Content and viewport boxes in the viewport's space, as of the last update.
    Bounds GetContentBounds() const { return contentBounds_; }
    Bounds GetViewBounds() const { return viewBounds_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_Content", content_);
        v("m_Horizontal", horizontal_);
        v("m_Vertical", vertical_);
        v("m_MovementType", movementType_);
        v("m_Elasticity", elasticity_);
        v("m_Inertia", inertia_);
        v("m_DecelerationRate", decelerationRate_);
        v("m_ScrollSensitivity", scrollSensitivity_);
        v("m_Viewport", viewport_);
        v("m_HorizontalScrollbar", horizontalBar_);
        v("m_VerticalScrollbar", verticalBar_);
        v("m_OnValueChanged", onValueChanged);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    static float RubberDelta(float overStretching, float viewSize);
    void ListenTo(Scrollbar* bar, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    mutable Bounds contentBounds_;
    mutable Bounds viewBounds_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    SerializedEvent<float>::ListenerId barListener_[2] = {0, 0};
    Ref<Scrollbar> listened_[2];
};

}  // namespace rt
