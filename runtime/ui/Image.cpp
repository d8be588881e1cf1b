/*
 * Holds how a sprite is shown and derives the image's layout sizes and drawing rectangle from it.
 * Setters ignore an unchanged value and otherwise mark the graphic dirty, so that it is rebuilt
 * later. The size methods share GetPixelsPerUnit to turn sprite pixels into canvas units, and
 * SetNativeSize applies the preferred sizes to the rectangle.
 */
#include "Image.h"

#include <algorithm>

#include "Canvas.h"

namespace rt {

// Fields are copied by name, so a new one has to be added here as well. The override sprite is not
// in the list: a copy does not take it over.
Image::Image(const Image& other)
    : Graphic(other),
      sprite_(other.sprite_),
      type_(other.type_),
      preserveAspect_(other.preserveAspect_),
      fillCenter_(other.fillCenter_),
      fillMethod_(other.fillMethod_),
      fillAmount_(other.fillAmount_),
      fillClockwise_(other.fillClockwise_),
      fillOrigin_(other.fillOrigin_),
      pixelsPerUnitMultiplier_(other.pixelsPerUnitMultiplier_),
      alphaHitTest_(other.alphaHitTest_) {}

void Image::SetSprite(Sprite* sprite) {
    if (sprite_.Get() == sprite) return;
    sprite_.Reset(sprite);
    // A sprite's size and border feed the layout sizes, so more than the vertices is marked.
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
    if (override_.Get() == sprite) return;
    override_.Reset(sprite);
    SetAllDirty();
}

void Image::SetImageType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserveAspect_ == preserve) return;
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    // Changing the method drops the origin, so set the origin after the method.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (fillClockwise_ == clockwise) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ == origin) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

float Image::GetPixelsPerUnit() const {
    Sprite* sprite = GetActiveSprite();
    float spritePpu = sprite ? sprite->GetPixelsPerUnit() : 100;
    Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels become
    // 32 units. Without a sprite or a canvas, 100 stands in for its value.
    return spritePpu / reference;
}

float Image::GetMinWidth() const {
    Sprite* sprite = GetActiveSprite();
    if (!sprite || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0;
    Vector4 b = sprite->GetBorder();
    // The two side borders must fit even with an empty middle: 10 + 10 pixels at ratio 2 and
    // multiplier 1 need 10 units. The multiplier affects borders here, not the preferred size.
    return (b.x + b.z) / (GetPixelsPerUnit() * pixelsPerUnitMultiplier_);
}

float Image::GetMinHeight() const {
    Sprite* sprite = GetActiveSprite();
    if (!sprite || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0;
    Vector4 b = sprite->GetBorder();
    return (b.y + b.w) / (GetPixelsPerUnit() * pixelsPerUnitMultiplier_);
}

float Image::GetPreferredWidth() const {
    Sprite* sprite = GetActiveSprite();
    return sprite ? sprite->GetRect().width / GetPixelsPerUnit() : 0;
}

float Image::GetPreferredHeight() const {
    Sprite* sprite = GetActiveSprite();
    return sprite ? sprite->GetRect().height / GetPixelsPerUnit() : 0;
}

Rect Image::GetDrawRect() const {
    RectTransform* rect = GetRectTransform();
    Rect r = rect ? rect->GetRect() : Rect();
    Sprite* sprite = GetActiveSprite();
    if (!preserveAspect_ || !sprite || (type_ != Type::Simple && type_ != Type::Filled)) return r;
    Vector2 size = sprite->GetRect().Size();
    // Guards the divisions below; written as negations, the tests also turn away NaN.
    if (!(size.x > 0) || !(size.y > 0) || !(r.width > 0) || !(r.height > 0)) return r;
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    Vector2 pivot = rect->GetPivot();
    // A relatively wider sprite keeps the full width and loses height; otherwise the height is
    // kept. The pivot splits the free space: a square sprite in 200 x 100 is 100 wide, and pivot
    // 0.5 moves it 50 to the right.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
    }
    float w = r.height * spriteRatio;
    return Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !GetActiveSprite()) return;
    // Anchors are joined first, as the size delta equals the full size only when they coincide.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({GetPreferredWidth(), GetPreferredHeight()});
    SetAllDirty();
}

}  // namespace rt
