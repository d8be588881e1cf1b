// Sprite: a named rectangle of a texture, with a pivot and a scale (pixels per unit), as the renderers and
// images draw it. Loaded by resource path (a data asset {"$type": "rt.Sprite", "m_Texture": path, "m_Rect",
// "m_Pivot", "m_PixelsPerUnit"}, or a PNG whose covering sprite it is) or made with Create.
//
// Headless, a sprite needs no pixels: its size is enough. A sprite without texture is valid (its rectangle
// gives the size), which is what placeholders for missing art are.
#pragma once

#include <string>

#include "Bounds.h"
#include "Rect.h"
#include "Texture2D.h"
#include "Vector2.h"
#include "Vector4.h"

namespace rt {

class Sprite : public Object {
    RT_OBJECT(Sprite, Object, "rt.Sprite")
public:
    Sprite() = default;
    Sprite(const Sprite& other);
    Sprite& operator=(const Sprite&) = delete;

    // A sprite of `rect` (pixels) of the texture, pivot as a fraction of the rectangle. Null, with an error
    // line, when the rectangle leaves the texture, has no area, or pixelsPerUnit is not positive. Owned by
    // the object table.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);
    // A sprite of that size with no texture, pivot at the centre.
    static Sprite* CreatePlaceholder(const std::string& name, float width, float height,
                                     float pixelsPerUnit = 100);

    Texture2D* GetTexture() const { return texture_.Get(); }
    // In pixels of the texture.
    Rect GetRect() const { return rect_; }
    Rect GetTextureRect() const { return rect_; }
    // In pixels from the rectangle's lower-left corner.
    Vector2 GetPivot() const { return Vector2::Scale(pivot_, rect_.Size()); }
    Vector2 GetNormalizedPivot() const { return pivot_; }
    float GetPixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top borders in pixels (for sliced drawing).
    Vector4 GetBorder() const { return border_; }
    void SetBorder(Vector4 border) { border_ = border; }
    // In world units, around the pivot.
    Bounds GetBounds() const;

    template <class V>
    void Reflect(V& v) {
        v("m_Texture", texture_);
        v("m_Rect", rect_);
        v("m_Pivot", pivot_);
        v("m_PixelsPerUnit", pixelsPerUnit_);
        v("m_Border", border_);
    }

private:
    Ref<Texture2D> texture_;
    Rect rect_{0, 0, 100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    Vector4 border_;
};

}  // namespace rt
