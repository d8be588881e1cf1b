// SceneRenderer: draws the scene model as it stands into a SoftwareRenderer, the same way offscreen and in a
// window.
//
// Order: first the cameras with a target texture (their picture goes into it, as it does whenever such a
// camera renders: the renderer is the cameras' target painter), then the cameras without one by increasing
// depth (each clears its pixel rectangle when its clear flags say so, then draws tilemaps, sprite renderers,
// line renderers and world texts in sorting layer and order through its own projection, then the debug
// lines over them), then the canvases by sorting layer, order and enabling order. Inside a canvas, graphics
// draw in hierarchy order; Mask and RectMask2D clip everything below them to their rectangle, canvas-group
// alpha multiplies the colours, a graphic whose material's shader is "Grayscale" draws in greyscale, and a
// nested canvas that overrides sorting draws as its own canvas. Sprites without pixels (placeholders) draw as
// their tint. Particles draw as billboards of their size and colour, skeleton region attachments as the image
// they name (or, without one, as boxes along their bones), a mesh renderer as its box's face (or, beside a
// skeleton, as that skeleton). Textures not set to point filtering are sampled bilinearly.
//
// Texts draw with the font when one is given (its glyph pictures), else as one filled box per character;
// either way at the places the layout gives, so what is drawn matches what is measured.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Matrix4x4.h"
#include "Object.h"
#include "SoftwareRenderer.h"
#include "rendering/Texture2D.h"
#include "ui/FontFace.h"

namespace rt {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Component;
class ParticleSystemRenderer;
class Renderer;
class Transform;
class SkeletonInstance;
class Tilemap;
class WorldRichText;
class Skeleton;
class SkeletonData;
class Sprite;
struct Attachment;

class SceneRenderer {
public:
    // Installs itself as the cameras' target painter until destroyed.
    SceneRenderer(SoftwareRenderer& target, const FontFace* font);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void SetFont(const FontFace* font) { font_ = font; }

    // One frame: the screen's size must match the target's (the backends keep them equal).
    void RenderFrame();

    // Counts from the last frame (tests and benchmarks).
    int GetDrawnRendererCount() const { return drawnRenderers_; }
    int GetDrawnGraphicCount() const { return drawnGraphics_; }

private:
    struct CanvasPass;
    static void PaintTarget(Camera& camera, void* context);
    void PaintIntoTexture(Camera& camera);
    // Collects what the frame draws besides the cameras' renderers.
    void Scan();
    // The canvases to draw, in drawing order, into `canvases`.
    void SortCanvases(std::vector<Canvas*>& canvases) const;
    void RenderCamera(Camera& camera);
    void DrawImmediateGui();
    void DrawWorld(Camera& camera);
    // The debug lines due this frame, over what the camera drew.
    void DrawDebugLines(const Camera& camera);
    void DrawSkeleton(const Skeleton& skeleton, const Matrix4x4& toWorld, const Camera* camera, Color tint);
    // The image a region attachment names, null when there is none.
    Texture2D* AttachmentImage(const SkeletonData& data, const Attachment& attachment);
    void DrawParticles(ParticleSystemRenderer& renderer, const Camera* camera);
    void RenderCanvas(Canvas& canvas);
    // parentWorld: the parent's local-to-world matrix; null for the canvas the pass draws.
    void DrawTree(const CanvasPass& pass, GameObject& object, const Matrix4x4* parentWorld, PixelRect clip);
    // kind: the graphic's kind bits; world: its local-to-world matrix.
    void DrawGraphic(const CanvasPass& pass, Graphic& graphic, uint32_t kind, const Matrix4x4& world);
    void DrawSpriteQuad(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color tint, bool flipX,
                        bool flipY);

    SoftwareRenderer& target_;
    SoftwareRenderer* out_;  // the screen, or a render texture's picture while one is painted
    SoftwareRenderer offscreen_;
    bool painting_ = false;
    bool inFrame_ = false;
    struct Found {
        std::vector<Tilemap*> tilemaps;
        std::vector<WorldRichText*> texts;
        std::vector<std::pair<Component*, SkeletonInstance*>> skeletons;
        std::vector<Canvas*> canvases;
    } found_;
    uint64_t scanVersion_ = 0;  // the scene contents' version found_ was collected at
    std::vector<Component*> scanned_;  // kept storage of the kinds' lists
    // What a camera draws, in drawing order (kept between frames for its storage).
    struct WorldItem {
        int layer = 0;
        int order = 0;
        Renderer* renderer = nullptr;
        uint32_t kind = 0;
        Tilemap* tilemap = nullptr;
        WorldRichText* text = nullptr;
        SkeletonInstance* skeleton = nullptr;
        Transform* skeletonTransform = nullptr;
        uint32_t seq = 0;
    };
    std::vector<WorldItem> items_;
    const FontFace* font_;
    std::unordered_map<std::string, Ref<Texture2D>> attachmentImages_;
    std::string attachmentPath_;
    // Storage a frame reuses (a steady frame allocates nothing).
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_, textureCanvases_;
    // The drawing order's keys of the canvases being sorted (kept between frames).
    struct CanvasKey {
        int layer, order, renderOrder;
        Canvas* canvas;
    };
    mutable std::vector<CanvasKey> canvasKeys_;
    std::vector<Vector2> lineScreen_;
    std::vector<float> lineAlong_;
    int drawnRenderers_ = 0;
    int drawnGraphics_ = 0;
};

}  // namespace rt
