// SpriteRenderer: draws a sprite in the world, tinted, optionally mirrored, in its sorting layer and order.
#pragma once

#include <cstdint>

#include "Color.h"
#include "Renderer.h"
#include "Sprite.h"

namespace rt {

enum class SpriteDrawMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
    RT_OBJECT(SpriteRenderer, Renderer, "rt.SpriteRenderer")
public:
    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_.Reset(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool GetFlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool GetFlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Size in units for sliced and tiled drawing.
    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // The sprite's box (or the drawn size when sliced or tiled), mirrored by the flips.
    Bounds GetLocalBounds() const override;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("m_Sprite", sprite_);
        v("m_Color", color_);
        v("m_FlipX", flipX_);
        v("m_FlipY", flipY_);
        v("m_DrawMode", drawMode_);
        v("m_Size", size_);
    }

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

}  // namespace rt
