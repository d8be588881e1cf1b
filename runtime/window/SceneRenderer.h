// SceneRenderer: draws the scene model as it stands into a SoftwareRenderer, the same way offscreen and in a
// window.
//
// Order: the cameras without a target texture by increasing depth (each clears its pixel rectangle when its
// clear flags say so, then draws tilemaps, sprite renderers, line renderers and world texts in sorting layer
// and order through its own projection), then the canvases by sorting layer, order and enabling order. Inside
// a canvas, graphics draw in hierarchy order; Mask and RectMask2D clip everything below them to their
// rectangle, canvas-group alpha multiplies the colours, and a nested canvas that overrides sorting draws as
// its own canvas. Sprites without pixels (placeholders) draw as their tint.
//
// Texts draw with the font when one is given (its glyph pictures), else as one filled box per character;
// either way at the places the layout gives, so what is drawn matches what is measured.
#pragma once

#include "FontFace.h"
#include "SoftwareRenderer.h"

namespace rt {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Sprite;

class SceneRenderer {
public:
    SceneRenderer(SoftwareRenderer& target, const FontFace* font) : target_(target), font_(font) {}

    void SetFont(const FontFace* font) { font_ = font; }

    // One frame: the screen's size must match the target's (the backends keep them equal).
    void RenderFrame();

    // Counts from the last frame (tests and benchmarks).
    int GetDrawnRendererCount() const { return drawnRenderers_; }
    int GetDrawnGraphicCount() const { return drawnGraphics_; }

private:
    struct CanvasPass;
    void RenderCamera(Camera& camera);
    void RenderCanvas(Canvas& canvas);
    void DrawTree(const CanvasPass& pass, GameObject& object, PixelRect clip, bool root);
    void DrawGraphic(const CanvasPass& pass, Graphic& graphic);
    void DrawSpriteQuad(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color tint, bool flipX,
                        bool flipY);

    SoftwareRenderer& target_;
    const FontFace* font_;
    int drawnRenderers_ = 0;
    int drawnGraphics_ = 0;
};

}  // namespace rt
