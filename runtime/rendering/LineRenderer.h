// LineRenderer: a polyline through its positions, coloured along its length by a gradient.
//
// The start and end colours are the gradient's ends: reading evaluates it at 0 / 1, writing replaces the
// first / last colour and alpha key (adding a key at 0 / 1 when the gradient has none). Positions are world
// points when useWorldSpace is set, else points of the object's space. An index outside the positions logs
// an error and changes nothing (reads give zero).
#pragma once

#include <vector>

#include "Gradient.h"
#include "Renderer.h"
#include "Vector3.h"

namespace rt {

class LineRenderer : public Renderer {
    RT_OBJECT(LineRenderer, Renderer, "rt.LineRenderer")
public:
    int GetPositionCount() const { return static_cast<int>(positions_.size()); }
    // New positions are zero; negative counts count as 0.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    const Gradient& GetColorGradient() const { return gradient_; }
    void SetColorGradient(const Gradient& gradient) { gradient_ = gradient; }
    Color GetStartColor() const { return gradient_.Evaluate(0); }
    void SetStartColor(Color color);
    Color GetEndColor() const { return gradient_.Evaluate(1); }
    void SetEndColor(Color color);

    float GetStartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float GetEndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float GetWidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    bool GetUseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // The positions' box grown by the widest width.
    Bounds GetBounds() const override;
    Bounds GetLocalBounds() const override;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("m_Positions", positions_);
        v("m_ColorGradient", gradient_);
        v("m_StartWidth", startWidth_);
        v("m_EndWidth", endWidth_);
        v("m_WidthMultiplier", widthMultiplier_);
        v("m_UseWorldSpace", useWorldSpace_);
        v("m_Loop", loop_);
    }

private:
    bool Check(int index) const;
    Bounds PointsBox() const;

    std::vector<Vector3> positions_;
    Gradient gradient_;
    float startWidth_ = 1;
    float endWidth_ = 1;
    float widthMultiplier_ = 1;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace rt
