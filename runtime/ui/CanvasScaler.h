// CanvasScaler: sets its canvas's scale factor from the screen, so a layout made for a reference resolution
// fits other screens.
//
// ConstantPixelSize: scaleFactor as set. ScaleWithScreenSize: with w = screen width / reference width and
// h = screen height / reference height, MatchWidthOrHeight takes 2^lerp(log2 w, log2 h, match), Expand
// min(w, h) and Shrink max(w, h). ConstantPhysicalSize: screen dpi / the reference dpi (96). Applied when
// enabled, when a setting changes and at every canvas update; the canvas's reference pixels per unit follows.
#pragma once

#include <cstdint>

#include "UIBehaviour.h"
#include "Vector2.h"

namespace rt {

class CanvasScaler : public UIBehaviour {
    RT_OBJECT(CanvasScaler, UIBehaviour, "rt.CanvasScaler")
public:
    enum class ScaleMode : int32_t {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode GetUiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 GetReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float GetMatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu);

    // The factor the current screen gives.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on the same object.
    void Handle();
    static void HandleAll();

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_UiScaleMode", scaleMode_);
        v("m_ReferenceResolution", referenceResolution_);
        v("m_ScreenMatchMode", matchMode_);
        v("m_MatchWidthOrHeight", match_);
        v("m_ScaleFactor", scaleFactor_);
        v("m_ReferencePixelsPerUnit", referencePixelsPerUnit_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace rt
