// Image: draws a sprite in its rectangle: whole (Simple), nine-sliced, tiled or partly filled (Filled:
// fillAmount 0..1 of the picture from the fill origin, horizontally, vertically or radially).
//
// The sprite drawn is the override sprite when one is set (the controls' sprite swap), else the sprite.
// Its preferred size, as a layout element, is the active sprite's pixel size / (sprite pixels per unit /
// canvas reference pixels per unit): a 200-pixel sprite at 100 pixels per unit is 200 wide on a default
// canvas. With preserveAspect, a Simple or Filled image draws the sprite as large as fits in its rectangle
// at the sprite's aspect ratio, placed by the pivot (GetDrawRect).
#pragma once

#include <cstdint>

#include "Graphic.h"
#include "ICanvasRaycastFilter.h"
#include "LayoutInterfaces.h"
#include "Rect.h"
#include "rendering/Sprite.h"

namespace rt {

class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
    RT_OBJECT(Image, Graphic, "rt.Image")
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // Fill origins per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0,
    // Right 1, Top 2, Left 3.
    enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
    enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };

    Image() = default;
    Image(const Image& other);

    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    // The sprite drawn: the override sprite when set, else the sprite.
    Sprite* GetOverrideSprite() const { return override_ ? override_.Get() : sprite_.Get(); }
    void SetOverrideSprite(Sprite* sprite);
    Sprite* GetActiveSprite() const { return GetOverrideSprite(); }

    // (GetType is the object's run-time type.)
    Type GetImageType() const { return type_; }
    void SetImageType(Type type);
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    bool GetFillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float GetFillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float GetPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier_ = m > 0.01f ? m : 0.01f; }
    // Headless there are no pixels to test, so every point of the rectangle counts as opaque.
    float GetAlphaHitTestMinimumThreshold() const { return alphaHitTest_; }
    void SetAlphaHitTestMinimumThreshold(float t) { alphaHitTest_ = t; }

    // Sprite pixels per unit / canvas reference pixels per unit.
    float GetPixelsPerUnit() const;
    // The part of the rectangle (in its own space) the sprite is drawn in.
    Rect GetDrawRect() const;
    // Size delta = the preferred size, anchors collapsed to their minimum.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override;
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override;
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1; }
    int GetLayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override {
        return true;
    }

    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        v("m_Sprite", sprite_);
        v("m_Type", type_);
        v("m_PreserveAspect", preserveAspect_);
        v("m_FillCenter", fillCenter_);
        v("m_FillMethod", fillMethod_);
        v("m_FillAmount", fillAmount_);
        v("m_FillClockwise", fillClockwise_);
        v("m_FillOrigin", fillOrigin_);
        v("m_PixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
    }

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> override_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
    float alphaHitTest_ = 0;
};

}  // namespace rt
