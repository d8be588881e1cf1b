/*
 * Draws a frame of the scene in software. RenderFrame refreshes the component lists kept by Scan,
 * runs the cameras by depth with those that fill render textures first, then draws the sorted
 * canvases and last the immediate-mode interface. A camera with a target texture comes back
 * through the registered PaintTarget callback, which points out_ at an offscreen renderer and
 * reuses DrawWorld and RenderCanvas for it. Drawing goes to whatever out_ points at, and the clip
 * and the greyscale switch are state on that renderer, so a step that sets one has to put it back.
 * The scratch lists are members reused from frame to frame, which keeps a steady frame from
 * allocating but ties the drawing to one thread.
 */
#include "SceneRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GameObject.h"
#include "Object.h"
#include "Quaternion.h"
#include "RectTransform.h"
#include "Resources.h"
#include "SceneContents.h"
#include "StringHash.h"
#include "Transform.h"
#include "rendering/Camera.h"
#include "rendering/DebugLines.h"
#include "rendering/LineRenderer.h"
#include "rendering/MeshRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/RenderTexture.h"
#include "rendering/Screen.h"
#include "rendering/SortingLayer.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Tile.h"
#include "rendering/Tilemap.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonAnimator.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/GUI.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/WorldRichText.h"

namespace rt {
namespace {

constexpr float kPi = 3.14159265f;
// Tiles one tiled image may draw before it is stretched instead.
constexpr float kMaxTiles = 4096;
// The shader of the greyscale material (Materials/Grayscale).
constexpr std::string_view kGreyscaleShader = "Grayscale";

// What the frame does with a component, from its type (bits, as a graphic may also be a text).
enum Kind : uint32_t {
    kTilemapKind = 1u << 0,
    kWorldTextKind = 1u << 1,
    kSkeletonAnimationKind = 1u << 2,
    kSkeletonAnimatorKind = 1u << 3,
    kCanvasKind = 1u << 4,
    // Present together with the bit of the narrower graphic type. DrawTree tests this one to find
    // out whether there is something to draw, DrawGraphic the narrower ones to decide how.
    kGraphicKind = 1u << 5,
    kImageKind = 1u << 6,
    kRawImageKind = 1u << 7,
    kSkeletonGraphicKind = 1u << 8,
    kTextKind = 1u << 9,
    kRichTextKind = 1u << 10,
    kMaskKind = 1u << 11,
    kRectMaskKind = 1u << 12,
    kSpriteRendererKind = 1u << 13,
    kParticlesKind = 1u << 14,
    kMeshKind = 1u << 15,
    kLineKind = 1u << 16,
};

// Looked up once per type: the frame asks for every component it passes, and walking each type's chain of
// bases for every kind costs more than the rest of the walk.
uint32_t KindOf(const TypeInfo& type) {
    // Keyed by the address of the type's description, so a type must keep one description for the
    // whole run. There is no lock: calls have to come from one thread.
    static std::unordered_map<const TypeInfo*, uint32_t> kinds;
    // One look-up serves both finding and adding. A new entry starts at 0 and is filled in below;
    // nothing else is inserted in between, so the iterator stays good.
    auto [it, added] = kinds.try_emplace(&type, 0u);
    if (!added) return it->second;
    // Reached just once per type, because a known type has returned above. A new kind needs its
    // bit in the enum and a row here.
    const std::pair<const TypeInfo*, Kind> table[] = {
        {&Tilemap::StaticType(), kTilemapKind},
        {&WorldRichText::StaticType(), kWorldTextKind},
        {&SkeletonAnimation::StaticType(), kSkeletonAnimationKind},
        {&SkeletonAnimator::StaticType(), kSkeletonAnimatorKind},
        {&Canvas::StaticType(), kCanvasKind},
        {&Graphic::StaticType(), kGraphicKind},
        {&Image::StaticType(), kImageKind},
        {&RawImage::StaticType(), kRawImageKind},
        {&SkeletonGraphic::StaticType(), kSkeletonGraphicKind},
        {&Text::StaticType(), kTextKind},
        {&RichText::StaticType(), kRichTextKind},
        {&Mask::StaticType(), kMaskKind},
        {&RectMask2D::StaticType(), kRectMaskKind},
        {&SpriteRenderer::StaticType(), kSpriteRendererKind},
        {&ParticleSystemRenderer::StaticType(), kParticlesKind},
        {&MeshRenderer::StaticType(), kMeshKind},
        {&LineRenderer::StaticType(), kLineKind},
    };
    // The bits add up over the type's bases: an Image is also a Graphic, so it gets 32 + 64 = 96
    // and answers to both tests.
    uint32_t kind = 0;
    for (const auto& [base, bit] : table)
        if (type.IsA(*base)) kind |= bit;
    it->second = kind;
    return kind;
}

// Recognised by the shader's name alone. A graphic with no assigned material, or a material with
// no shader, draws in its normal colours.
bool DrawsInGreyscale(const Graphic& graphic) {
    const Material* material = graphic.GetAssignedMaterial();
    const Shader* shader = material ? material->GetShader() : nullptr;
    return shader && shader->GetName() == kGreyscaleShader;
}

// World points to screen pixels: through a camera, or as they are (overlay canvases). An orthographic
// camera's placement, extents and pixel rectangle are read once and folded into one affine map (the same
// arithmetic as Camera::WorldToScreenPoint, without walking its transform or turning a quaternion for every
// point).
struct Projection {
    // Borrowed, and null for points that are screen pixels already. Past construction it is
    // consulted per point only for a camera that is not orthographic.
    const Camera* camera = nullptr;
    bool orthographic = false;
    bool degenerate = false;  // no extent: everything at the rectangle's centre
    Vector3 toX, toY;         // screen x and y per world unit along each axis
    float offsetX = 0, offsetY = 0;
    Rect pixels;

    Projection() = default;
    // Takes a snapshot of an orthographic camera: if the camera moves, turns or changes size
    // afterwards, a new Projection has to be built. Other cameras return at once and are asked
    // again for each point.
    explicit Projection(const Camera* c) : camera(c) {
        if (!c || !c->GetOrthographic()) return;
        orthographic = true;
        Vector3 position;
        Quaternion inverse = Quaternion::Identity();
        if (Transform* t = c->GetTransform()) {
            position = t->GetPosition();
            inverse = Quaternion::Inverse(t->GetRotation());
        }
        const Vector2 half{c->GetOrthographicSize() * c->GetAspect(), c->GetOrthographicSize()};
        pixels = c->GetPixelRect();
        // A zero extent would be a divisor in kx and ky below. The pixel rectangle is read before
        // this because the degenerate case still needs it to find the centre.
        degenerate = half.x == 0 || half.y == 0;
        if (degenerate) return;
        // local = inverse * (world - position); screen = rectangle origin + (local / (2 half) + 0.5) x size.
        const Vector3 ex = inverse * Vector3(1, 0, 0), ey = inverse * Vector3(0, 1, 0),
                      ez = inverse * Vector3(0, 0, 1);
        // Pixels per world unit. With an orthographic size of 5 and a rectangle 1080 pixels high,
        // ky is 1080 / 10 = 108.
        const float kx = pixels.width / (2 * half.x), ky = pixels.height / (2 * half.y);
        // Collects the x parts of the three turned axes, which is the first row of the inverse
        // rotation. A dot product with a world point then gives its camera-space x, already scaled
        // to pixels.
        toX = Vector3(ex.x, ey.x, ez.x) * kx;
        toY = Vector3(ex.y, ey.y, ez.y) * ky;
        // Moves the camera's position to the middle of the rectangle, folding the subtraction of
        // the position into the constant. For a camera at y = 1 with 108 pixels per unit and a
        // 1080 high rectangle at 0, offsetY is 540 - 108 = 432, so world y 1 lands on 540.
        offsetX = pixels.x + 0.5f * pixels.width - Vector3::Dot(toX, position);
        offsetY = pixels.y + 0.5f * pixels.height - Vector3::Dot(toY, position);
    }
    // The depth is dropped: what covers what is settled by drawing order, not by distance.
    Vector2 operator()(Vector3 world) const {
        if (!camera) return {world.x, world.y};
        if (!orthographic) {
            Vector3 s = camera->WorldToScreenPoint(world);
            return {s.x, s.y};
        }
        if (degenerate) return {pixels.x + 0.5f * pixels.width, pixels.y + 0.5f * pixels.height};
        return {toX.x * world.x + toX.y * world.y + toX.z * world.z + offsetX,
                toY.x * world.x + toY.y * world.y + toY.z * world.z + offsetY};
    }
};

// Corners go bottom left, top left, top right, bottom right, in local space. The quads built by
// hand for skeletons, particles, tiles and meshes use the same order, so new ones must too.
std::array<Vector2, 4> QuadOf(const Matrix4x4& m, Rect local, const Projection& project) {
    auto at = [&](float x, float y) { return project(m.MultiplyPoint3x4(Vector3(x, y, 0))); };
    return {at(local.XMin(), local.YMin()), at(local.XMin(), local.YMax()), at(local.XMax(), local.YMax()),
            at(local.XMax(), local.YMin())};
}

// A sliced or tiled picture over `r` (local units): the sprite's borders (its pixels, ppu of them a unit)
// keep their size, shrunk in proportion when wider than `r`; the middle stretches, or when `tiled` (and
// there are pixels) repeats at the sprite's own size with the last tile cut. draw(cell, uv) for each part.
template <class Draw>
void ForEachSlice(Rect r, Vector4 border, float ppu, const PixelImage* pixels, UvRect uv, bool tiled,
                  bool fillCenter, Draw&& draw) {
    // Keeps the divisions below from dividing by zero or mirroring the borders.
    if (ppu <= 0) ppu = 1;
    // The border's x, y, z and w are left, bottom, right and top, in sprite pixels; here they
    // become local units.
    float l = border.x / ppu, b = border.y / ppu, rr = border.z / ppu, tp = border.w / ppu;
    // Borders 8 and 12 in a width of 10 give k = 0.5 and become 4 and 6, leaving no middle. The
    // second test covers a negative width without borders, where 0 is larger than the width but
    // cannot be divided by.
    if (l + rr > r.width && l + rr > 0) {
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + tp > r.height && b + tp > 0) {
        float k = r.height / (b + tp);
        b *= k;
        tp *= k;
    }
    // Without pixels a size of 1 stands in, so that the border divisions below stay defined.
    float tw = pixels ? static_cast<float>(pixels->width) : 1,
          th = pixels ? static_cast<float>(pixels->height) : 1;
    // Four edges make three columns, and ys makes three rows the same way: corners keep their
    // size, the middle takes the rest.
    float xs[4] = {r.XMin(), r.XMin() + l, r.XMax() - rr, r.XMax()};
    float ys[4] = {r.YMin(), r.YMin() + b, r.YMax() - tp, r.YMax()};
    // Uses the borders before shrinking, so a border squeezed to fit still shows all its texels.
    float us[4] = {uv.u0, uv.u0 + border.x / tw, uv.u1 - border.z / tw, uv.u1};
    float vs[4] = {uv.v0, uv.v0 + border.y / th, uv.v1 - border.w / th, uv.v1};
    // A tile's size comes from the pixel count, so with no picture the middle can just stretch.
    tiled = tiled && pixels;
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            // Leaves a hollow frame: the eight outer cells are still drawn.
            if (ix == 1 && iy == 1 && !fillCenter) continue;
            Rect cell{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            // A missing border gives a cell without width or height. A sprite with no borders
            // therefore comes down to the middle cell alone.
            if (cell.width <= 0 || cell.height <= 0) continue;
            UvRect cellUv{us[ix], vs[iy], us[ix + 1], vs[iy + 1]};
            // Repeats across only in the middle column, and up only in the middle row, so corners
            // are single pieces and edges repeat along their length. A 64 pixel wide sprite with
            // borders of 16 at 32 pixels a unit has 32 middle texels, hence tiles 1 unit wide.
            float tileW = ix == 1 && tiled ? (cellUv.u1 - cellUv.u0) * tw / ppu : cell.width;
            float tileH = iy == 1 && tiled ? (cellUv.v1 - cellUv.v0) * th / ppu : cell.height;
            // Borders that use up the sprite leave no middle texels and so a tile of size 0, which
            // would never advance the loops below. Written as a negated comparison, it turns away
            // NaN as well.
            if (!(tileW > 0) || !(tileH > 0)) continue;
            // The small subtraction stops rounding from adding a tile: 3.00001 tiles count as 3,
            // not 4. The loops below stop short by a similar margin for the same reason.
            float across = std::ceil(cell.width / tileW - 1e-4f), up = std::ceil(cell.height / tileH - 1e-4f);
            // Checked for each cell by itself: 100 tiles across by 50 up make 5000, over the limit
            // of 4096, so one stretched quad takes their place.
            if (across * up > kMaxTiles) {  // too fine to repeat: stretch
                tileW = cell.width;
                tileH = cell.height;
            }
            for (float y = cell.y; y < cell.YMax() - 1e-4f; y += tileH) {
                float h = std::min(tileH, cell.YMax() - y);
                for (float x = cell.x; x < cell.XMax() - 1e-4f; x += tileW) {
                    float w = std::min(tileW, cell.XMax() - x);
                    // A cut tile takes the same share of the texels as of the size. In a cell 2.5
                    // wide with tiles 1 wide, the third piece is 0.5 wide and shows the left half
                    // of the tile, at unchanged scale.
                    draw(Rect{x, y, w, h},
                         UvRect{cellUv.u0, cellUv.v0, cellUv.u0 + (cellUv.u1 - cellUv.u0) * (w / tileW),
                                cellUv.v0 + (cellUv.v1 - cellUv.v0) * (h / tileH)});
                }
            }
        }
}

// The upright box around the quad, with its edges rounded to whole pixels. DrawTree uses it for
// masks, so a turned mask clips to the box around it and not to its slanted outline.
PixelRect BoundsOf(const std::array<Vector2, 4>& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
            static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
}

// Multiplies alpha along with the colour, so tints and fades can be chained in any order.
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Turns the sprite's pixel rectangle into fractions of the image. A rectangle 32 wide at x = 32 in
// a picture 128 wide gives u from 0.25 to 0.5. Without sprite or pixels the default UvRect comes
// back.
UvRect SpriteUv(const Sprite* sprite, const PixelImage* pixels) {
    if (!sprite || !pixels) return {};
    Rect r = sprite->GetTextureRect();
    float w = static_cast<float>(pixels->width), h = static_cast<float>(pixels->height);
    return {r.x / w, r.y / h, r.XMax() / w, r.YMax() / h};
}

// Null when there is no sprite or no texture. Callers pass that on to DrawQuad, which the text
// bars and placeholder boxes also call with no picture.
const PixelImage* PixelsOf(const Sprite* sprite) {
    Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    return texture ? texture->GetDrawPixels() : nullptr;
}

// Textures not set to point filtering sample between texels.
bool Smooth(const Texture* texture) {
    return texture && texture->GetFilterMode() != FilterMode::Point;
}
bool Smooth(const Sprite* sprite) {
    return sprite && Smooth(sprite->GetTexture());
}

// Pictures and render targets alike.
const PixelImage* PixelsOfTexture(Texture* texture) {
    // A dynamic_cast of null gives null, so a missing texture falls through both tests to the null
    // at the end.
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) return t2->GetDrawPixels();
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) return rt->GetDrawPixels();
    return nullptr;
}

// The skeleton component on an object, whichever kind poses it.
SkeletonInstance* SkeletonOn(GameObject& object) {
    // A disabled component does not count, so the second kind still gets its turn when the first
    // is present but off. If both are active, the SkeletonAnimation wins.
    if (auto* a = object.GetComponent<SkeletonAnimation>(); a && a->IsActiveAndEnabled()) return a;
    if (auto* a = object.GetComponent<SkeletonAnimator>(); a && a->IsActiveAndEnabled()) return a;
    return nullptr;
}

// The screen pixels one local unit spans along x, for sizing glyphs.
float PixelScale(const Matrix4x4& m, const Projection& project) {
    // Measured by projecting the origin and the point one unit along x, so canvas scale, rotation
    // and camera zoom are all included. In an overlay canvas scaled by 1.5 the result is 1.5, and
    // text of size 20 asks for glyphs of 30 pixels.
    Vector2 a = project(m.MultiplyPoint3x4(Vector3(0, 0, 0))),
            b = project(m.MultiplyPoint3x4(Vector3(1, 0, 0)));
    float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Radial fills as pies in the image's own 0..1 space (see Image::FillMethod for the origins).
RadialFill RadialFor(Image::FillMethod method, int origin, bool clockwise, float amount) {
    RadialFill f;
    // Angles are radians growing counterclockwise from the x axis, so a clockwise fill has a
    // negative sweep. A quarter of a clockwise full circle sweeps by -kPi / 2.
    float sign = clockwise ? -1.f : 1.f;
    // Keeps the index inside the four-entry tables: 5 becomes 1 and -1 becomes 3.
    origin &= 3;
    switch (method) {
        case Image::FillMethod::Radial360: {
            // The full circle starts at the bottom, right, top or left for origins 0 to 3.
            static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
            f.center = {0.5f, 0.5f};
            f.start = kStart[origin];
            f.sweep = sign * 2 * kPi * amount;
            break;
        }
        case Image::FillMethod::Radial180: {
            // The pie's centre is the middle of the bottom, left, top or right edge. From the
            // bottom, a clockwise fill starts at kPi, pointing left, and passes through straight
            // up to end pointing right; the counterclockwise one starts at 0 and goes the other
            // way.
            static constexpr Vector2 kCenter[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kCw[4] = {kPi, kPi / 2, 0, -kPi / 2};
            static constexpr float kCcw[4] = {0, -kPi / 2, kPi, kPi / 2};
            f.center = kCenter[origin];
            f.start = clockwise ? kCw[origin] : kCcw[origin];
            f.sweep = sign * kPi * amount;
            break;
        }
        default: {
            // The quarter fill pivots on a corner: bottom left, top left, top right, bottom right.
            // From the bottom left, clockwise starts pointing up and ends pointing right.
            // DrawGraphic handles the horizontal and vertical methods itself, so they do not reach
            // this branch.
            static constexpr Vector2 kCenter[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kCw[4] = {kPi / 2, 0, -kPi / 2, kPi};
            static constexpr float kCcw[4] = {0, -kPi / 2, kPi, kPi / 2};
            f.center = kCenter[origin];
            f.start = clockwise ? kCw[origin] : kCcw[origin];
            f.sweep = sign * kPi / 2 * amount;
            break;
        }
    }
    return f;
}

// A text's elements at the places its layout gives, inside `rect` (local units).
struct TextDraw {
    // Borrowed from the text component, as is the layout, and used no longer than the one
    // DrawGraphic call that fills them in.
    const ParsedText* parsed = nullptr;
    const TextLayoutResult* layout = nullptr;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color drawn;
    // Null for a plain Text, which has no sprite assets to look in.
    const RichText* rich = nullptr;  // for inline sprites
};

// Searches in order of closeness: the text's own asset, its font's, the default one, then their
// fallbacks. Returns null when none of the assets looked in has the glyph.
const Sprite* InlineSprite(const RichText& text, const TextElement& e) {
    // At most 17 assets are looked in (the chain of fallbacks may loop), without allocating per sprite.
    constexpr size_t kMost = 17;
    std::array<const RichTextSpriteAsset*, kMost> assets{};
    size_t count = 0;
    // Drops what no longer fits. This bound, not a check for repeats, is what ends the search when
    // fallbacks point back at each other.
    auto add = [&](const RichTextSpriteAsset* a) {
        if (count < kMost) assets[count++] = a;
    };
    if (auto* a = text.GetSpriteAsset()) add(a);
    if (auto* f = text.GetFont(); f && f->spriteAsset) add(f->spriteAsset.Get());
    if (auto* a = RichText::GetDefaultSpriteAsset()) add(a);
    // The list grows while it is walked, since fallbacks are appended at the end. The starting
    // assets are therefore all tried before the first fallback.
    for (size_t i = 0; i < count; ++i) {
        int index = assets[i]->FindSprite(e.spriteName);
        // The number counts only for an element without a name. A name that is not found keeps its
        // negative index rather than picking some other sprite by number.
        if (index < 0 && e.spriteName.empty()) index = e.spriteIndex;
        // The first asset that has the glyph ends the search, even if that glyph holds no sprite;
        // the result is then null.
        if (const SpriteGlyph* g = assets[i]->GetGlyph(index)) return g->sprite.Get();
        for (const auto& fallback : assets[i]->fallbacks)
            if (fallback) add(fallback.Get());
        if (count > 16) break;
    }
    return nullptr;
}

}  // namespace

// What a walk through one canvas carries: the projection is chosen once in RenderCanvas and holds
// for the whole tree. DrawWorld makes one without a canvas to draw a world text through the same
// code.
struct SceneRenderer::CanvasPass {
    Canvas* canvas = nullptr;
    Projection project;
};

// Both the target and the font are borrowed and must outlive this object. The painter is
// registered for all cameras together with this object's address, so the renderer must stay where
// it was built.
SceneRenderer::SceneRenderer(SoftwareRenderer& target, const FontFace* font)
    : target_(target), out_(&target), font_(font) {
    Camera::SetTargetPainter(&SceneRenderer::PaintTarget, this);
}

SceneRenderer::~SceneRenderer() {
    // Another renderer may have registered itself since; its registration must not be removed
    // along with this one.
    if (Camera::GetTargetPainterContext() == this) Camera::SetTargetPainter(nullptr, nullptr);
}

// The context is the address handed over in the constructor, which makes the cast valid.
void SceneRenderer::PaintTarget(Camera& camera, void* context) {
    static_cast<SceneRenderer*>(context)->PaintIntoTexture(camera);
}

void SceneRenderer::PaintIntoTexture(Camera& camera) {
    RenderTexture* texture = camera.GetTargetTexture();
    // There is one offscreen surface and one saved out_, so a paint asked for during another paint
    // is ignored.
    if (!texture || painting_) return;
    painting_ = true;
    if (!inFrame_) Scan();  // a render outside the frame (a script photographing the scene)
    texture->Create();
    // Textures of equal size share the surface as it is; it is resized only when the size differs.
    if (offscreen_.GetWidth() != texture->GetWidth() || offscreen_.GetHeight() != texture->GetHeight())
        offscreen_.Resize(texture->GetWidth(), texture->GetHeight());
    // What the camera does not clear stays as the texture held it.
    if (const PixelImage* before = texture->GetDrawPixels()) offscreen_.Load(*before);
    // From here to the restoring line DrawWorld and RenderCanvas draw into the texture without
    // knowing it. A return added in between would leave the screen's drawing pointed at the
    // offscreen surface.
    SoftwareRenderer* screen = out_;
    out_ = &offscreen_;
    DrawWorld(camera);
    // Sorted into a list of its own, so that canvases_, which RenderFrame walks, is left alone.
    SortCanvases(textureCanvases_);
    // Takes the canvases whose root is shown through this very camera. RenderFrame passes over the
    // same ones when it draws to the screen.
    for (Canvas* c : textureCanvases_)
        if (Canvas* root = c->GetRootCanvas() ? c->GetRootCanvas() : c;
            root->GetRenderMode() == RenderMode::ScreenSpaceCamera && root->GetWorldCamera() == &camera)
            RenderCanvas(*c);
    out_ = screen;
    texture->StorePixels(offscreen_.GetSurface());
    painting_ = false;
}

Texture2D* SceneRenderer::AttachmentImage(const SkeletonData& data, const Attachment& attachment) {
    // Built in storage kept between calls: the look-up of a known path allocates nothing.
    std::string& path = attachmentPath_;
    // Joins folder and file with exactly one slash added if needed: "art/hero" and "head" become
    // "art/hero/head". An attachment without a path of its own goes by its name.
    path.assign(data.images);
    if (!path.empty() && path.back() != '/') path += '/';
    path += attachment.path.empty() ? attachment.name : attachment.path;
    auto it = attachmentImages_.find(path);
    if (it == attachmentImages_.end()) {
        // Looked up once per path (a missing one is not retried): a skeleton without art keeps its boxes.
        Texture2D* texture = Resources::Exists(path) ? Resources::Load<Texture2D>(path) : nullptr;
        it = attachmentImages_.emplace(path, Ref<Texture2D>(texture)).first;
    }
    return it->second.Get();
}

// Slots are drawn in the order the skeleton gives them, later ones over earlier ones. The colour
// of each is the caller's tint times the skeleton's colour times the slot's.
void SceneRenderer::DrawSkeleton(const Skeleton& skeleton, const Matrix4x4& toWorld, const Camera* camera,
                                 Color tint) {
    Projection project{camera};
    Color base = Times(tint, skeleton.color);
    for (const auto& slot : skeleton.GetSlots()) {
        const Attachment* attachment = slot->GetAttachment();
        // Only regions are pictures to draw here; other attachment types and empty slots are
        // passed over.
        if (!attachment || attachment->type != "region") continue;
        Color color = Times(base, slot->color);
        // Comes before the image look-up, so a faded-out slot costs no loading.
        if (color.a <= 0) continue;
        const Bone& bone = slot->GetBone();
        Texture2D* image = AttachmentImage(skeleton.GetData(), *attachment);
        const PixelImage* pixels = image ? image->GetDrawPixels() : nullptr;
        float turn = attachment->rotation * kPi / 180, cs = std::cos(turn), sn = std::sin(turn);
        // Carries a corner through the whole chain: turned and moved within the attachment, then
        // bone, then object, then screen. With a turn of 90 degrees and an offset of (2, 0), the
        // corner (1, 0) becomes (2, 1) before the bone is applied.
        auto at = [&](float x, float y) {
            Vector2 local{attachment->x + x * cs - y * sn, attachment->y + x * sn + y * cs};
            Vector2 p = bone.LocalToWorld(local);
            return project(toWorld.MultiplyPoint3x4(Vector3(p.x, p.y, 0)));
        };
        if (pixels && attachment->width > 0 && attachment->height > 0) {
            // A sized region: its image centred on the attachment's place.
            const float hw = attachment->width / 2, hh = attachment->height / 2;
            out_->DrawQuad({at(-hw, -hh), at(-hw, hh), at(hw, hh), at(hw, -hh)}, pixels, {}, color, nullptr,
                           Smooth(image));
            continue;
        }
        // A box along the bone, from the attachment's offset: the bone's length long (2 units without one),
        // half as high; its image over it when the attachment has one, else the box in the slot's colour.
        float w = bone.GetData().length > 0 ? bone.GetData().length : 2, h = w / 2;
        // Starts at the attachment's place and runs along x, unlike the sized region, which is
        // centred on it. A bone 3 long gives a box 3 by 1.5.
        out_->DrawQuad({at(0, -h / 2), at(0, h / 2), at(w, h / 2), at(w, -h / 2)}, pixels, {}, color, nullptr,
                       pixels && Smooth(image));
    }
}

void SceneRenderer::DrawParticles(ParticleSystemRenderer& renderer, const Camera* camera) {
    Projection project{camera};
    if (renderer.GetRenderMode() == ParticleSystemRenderMode::None) return;
    // The particles belong to the system on the same object as the renderer; without one, or with
    // none alive, there is nothing to draw.
    auto* system = renderer.GetGameObject()->GetComponent<ParticleSystem>();
    if (!system || system->GetParticleCount() == 0) return;
    Material* material = renderer.GetSharedMaterial();
    const PixelImage* pixels = material ? PixelsOfTexture(material->GetMainTexture()) : nullptr;
    const bool smooth = material && Smooth(material->GetMainTexture());
    Color materialColor = material ? material->GetColor() : Color::White();
    // Particles simulated in local space follow the object and need its matrix. The others are
    // stored as world positions, and applying the matrix would move them twice.
    bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    Matrix4x4 m = renderer.GetTransform()->GetLocalToWorldMatrix();
    for (const ParticleSystem::Particle& p : system->GetParticles()) {
        Color color = Times(p.GetCurrentColor(*system), materialColor);
        if (color.a <= 0) continue;
        float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        float hx = p.size.x / 2, hy = p.size.y / 2;
        // With a rotation of a quarter turn the corner (1, 0) goes to (0, -1), which is clockwise.
        // The signs of the sine terms are therefore the opposite of those in DrawSkeleton.
        auto at = [&](float x, float y) {
            // Start rotation turns the billboard clockwise, as seen by the camera.
            Vector3 q{p.position.x + x * cs + y * sn, p.position.y - x * sn + y * cs, p.position.z};
            return project(local ? m.MultiplyPoint3x4(q) : q);
        };
        out_->DrawQuad({at(-hx, -hy), at(-hx, hy), at(hx, hy), at(hx, -hy)}, pixels, {}, color, nullptr,
                       smooth);
    }
}

void SceneRenderer::DrawSpriteQuad(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color tint,
                                   bool flipX, bool flipY) {
    const PixelImage* pixels = PixelsOf(sprite);
    UvRect uv = SpriteUv(sprite, pixels);
    // Swapping the ends mirrors the picture while the corners stay in place: u from 0.25 to 0.5 is
    // read from 0.5 down to 0.25.
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    out_->DrawQuad(corners, pixels, uv, tint, nullptr, Smooth(sprite));
}

void SceneRenderer::RenderFrame() {
    drawnRenderers_ = 0;
    drawnGraphics_ = 0;
    // Set before any camera runs: PaintIntoTexture sees it and relies on the scan made here
    // instead of starting another.
    inFrame_ = true;
    Scan();
    out_->ResetClip();
    std::vector<Camera*>& cameras = cameras_;
    Camera::GetAllCameras(cameras);
    // By depth, enabling order among equals (an insertion sort: a few cameras, and no buffer to allocate).
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->GetDepth() < cameras[j - 1]->GetDepth(); --j)
            std::swap(cameras[j], cameras[j - 1]);
    // The first screen camera's solid clear over the whole surface makes clearing to black a waste.
    bool covered = false;
    // Looks at the first camera that draws to the screen and then stops, since later ones paint on
    // top of it.
    for (Camera* c : cameras) {
        if (c->GetTargetTexture()) continue;
        Rect pr = c->GetPixelRect();
        // Compares rounded edges, as the drawing does: a right edge at 1919.6 covers a surface
        // 1920 wide. The promise holds because DrawWorld makes the background opaque before
        // filling with it.
        covered = (c->GetClearFlags() == CameraClearFlags::SolidColor ||
                   c->GetClearFlags() == CameraClearFlags::Skybox) &&
                  std::lround(pr.x) <= 0 && std::lround(pr.y) <= 0 &&
                  std::lround(pr.XMax()) >= out_->GetWidth() && std::lround(pr.YMax()) >= out_->GetHeight();
        break;
    }
    if (covered)
        out_->StartFrame(Color::Black());
    else
        out_->Clear(Color::Black());
    // Render textures first: what the screen shows may picture them.
    for (Camera* c : cameras)
        if (c->GetTargetTexture()) c->Render();
    // In depth order, so a camera of greater depth paints over those before it.
    for (Camera* c : cameras)
        if (!c->GetTargetTexture()) RenderCamera(*c);

    // All canvases come after all screen cameras, so even a world-space canvas lies over sprites
    // and tilemaps.
    SortCanvases(canvases_);
    for (Canvas* c : canvases_) {
        Canvas* root = c->GetRootCanvas() ? c->GetRootCanvas() : c;
        // Only a root in camera mode hands its canvas over to a render texture. For the other
        // modes the camera stays null here and the canvas is drawn on the screen.
        Camera* camera =
            root->GetRenderMode() == RenderMode::ScreenSpaceCamera ? root->GetWorldCamera() : nullptr;
        if (camera && camera->GetTargetTexture()) continue;  // drawn into the texture
        RenderCanvas(*c);
    }
    out_->ResetClip();
    DrawImmediateGui();
    inFrame_ = false;
}

// The immediate-mode interface goes over everything, in the order its controls were drawn. Its coordinates
// are screen units from the top left; the surface counts pixels from the bottom left.
void SceneRenderer::DrawImmediateGui() {
    const std::vector<GUI::Drawn>& drawn = GUI::DrawnLastFrame();
    if (drawn.empty()) return;
    // Surface pixels per screen unit, normally 1 because DrawFrame keeps both the same size. A
    // screen without width or height falls back to 1 instead of dividing by zero.
    const float sx = Screen::GetWidth() > 0 ? static_cast<float>(out_->GetWidth()) / Screen::GetWidth() : 1;
    const float sy =
        Screen::GetHeight() > 0 ? static_cast<float>(out_->GetHeight()) / Screen::GetHeight() : 1;
    const Color kBox{0.12f, 0.12f, 0.12f, 0.85f}, kButton{0.35f, 0.35f, 0.38f, 1},
        kChosen{0.2f, 0.45f, 0.8f, 1}, kField{0.05f, 0.05f, 0.05f, 1}, kText{0.95f, 0.95f, 0.95f, 1};
    for (const GUI::Drawn& d : drawn) {
        const float x = d.position.x * sx, w = d.position.width * sx, h = d.position.height * sy;
        // The lower edge in surface pixels. A control at y = 10, 30 high, on a surface of 600 at
        // scale 1 ends at 600 - 40 = 560.
        const float y = static_cast<float>(out_->GetHeight()) - (d.position.y + d.position.height) * sy;
        // Other control names get no background, but their text is still written below.
        if (d.control == "Box") {
            out_->FillRect(x, y, w, h, kBox);
        } else if (d.control == "Button") {
            out_->FillRect(x, y, w, h, d.selected >= 0 ? kChosen : kButton);
        } else if (d.control == "TextField") {
            out_->FillRect(x, y, w, h, kField);
        }
        if (d.text.empty() || !font_) continue;
        // One line, left-aligned (centred in buttons), the size of the default line of the layout.
        const float size = std::max(8.0f, std::min(h * 0.6f, 18.0f * sy));
        float width = 0;
        // DecodeUtf8 moves i past the character it reads, which is why the loop has no step of its
        // own. The whole width must be known before the pen can be placed for a centred button.
        for (size_t i = 0; i < d.text.size();) width += font_->Advance(DecodeUtf8(d.text, i), size, false);
        // Text 40 wide in a button 100 wide starts 30 in. Text wider than the button starts at its
        // left edge, so the beginning stays readable.
        float pen = d.control == "Button" ? x + std::max(0.0f, (w - width) * 0.5f) : x + 4 * sx;
        // Centres the line, then goes up a quarter of its size to leave room for descenders: with
        // h = 30 and size = 18 the baseline is 6 + 4.5 = 10.5 above the lower edge.
        const float baseline = y + (h - size) * 0.5f + size * 0.25f;
        for (size_t i = 0; i < d.text.size();) {
            const char32_t c = DecodeUtf8(d.text, i);
            // Cuts off by whole characters: one that begins inside the control is drawn
            // completely, even if it reaches past the edge.
            if (pen > x + w) break;
            // A character without a picture still moves the pen. The pen keeps its fraction and
            // only the drawn position is rounded, so rounding errors do not add up along the line.
            if (const GlyphBitmap* glyph = font_->Glyph(c, static_cast<int>(std::lround(size)), false))
                out_->DrawCoverage(static_cast<int>(std::lround(pen)) + glyph->left,
                                   static_cast<int>(std::lround(baseline)) + glyph->top - 1,
                                   glyph->coverage.data(), glyph->width, glyph->height, glyph->width, kText,
                                   glyph->id);
            pen += font_->Advance(c, size, false);
        }
    }
}

void SceneRenderer::Scan() {
    // Nothing made, destroyed, moved, activated or deactivated since: the last findings hold.
    if (scanVersion_ == SceneContents::GetVersion()) return;
    // The lists hold plain pointers, good only as long as this version stands. That is why a
    // frame, or a paint outside one, scans before it draws.
    scanVersion_ = SceneContents::GetVersion();
    found_.tilemaps.clear();
    found_.texts.clear();
    found_.skeletons.clear();
    found_.canvases.clear();
    // From the kept lists of each kind, in hierarchy order: no walk over the scenes.
    std::vector<Component*>& found = scanned_;
    // The same buffer takes the answer to each query in turn, so it must be copied into found_
    // before the next one.
    SceneContents::ActiveInHierarchyOrder({&Tilemap::StaticType()}, found);
    for (Component* c : found) found_.tilemaps.push_back(static_cast<Tilemap*>(c));
    SceneContents::ActiveInHierarchyOrder({&WorldRichText::StaticType()}, found);
    for (Component* c : found) found_.texts.push_back(static_cast<WorldRichText*>(c));
    // Both kinds of skeleton in one hierarchy order.
    SceneContents::ActiveInHierarchyOrder({&SkeletonAnimation::StaticType(), &SkeletonAnimator::StaticType()},
                                          found);
    for (Component* c : found) {
        // The conversion to SkeletonInstance needs the concrete type first. The component is kept
        // beside it, because DrawWorld also asks for its transform, object and enabled state.
        const uint32_t kind = KindOf(c->GetType());
        if (kind & kSkeletonAnimationKind)
            found_.skeletons.push_back({c, static_cast<SkeletonAnimation*>(c)});
        else if (kind & kSkeletonAnimatorKind)
            found_.skeletons.push_back({c, static_cast<SkeletonAnimator*>(c)});
    }
    SceneContents::ActiveInHierarchyOrder({&Canvas::StaticType()}, found);
    for (Component* c : found) found_.canvases.push_back(static_cast<Canvas*>(c));
}

void SceneRenderer::SortCanvases(std::vector<Canvas*>& canvases) const {
    // Each canvas's keys read once (its root and the root's order are walks up the hierarchy), not per
    // comparison.
    canvasKeys_.clear();
    // A nested canvas that does not override sorting is left out: it is drawn by DrawTree as part
    // of its parent. Enabled state is checked at each sort rather than kept from the scan.
    for (Canvas* c : found_.canvases)
        if (c->IsActiveAndEnabled() && (c->IsRootCanvas() || c->GetOverrideSorting())) {
            const Canvas* root = c->GetRootCanvas();
            canvasKeys_.push_back(
                {c->GetSortingLayerID(), c->GetSortingOrder(), root ? root->GetRenderOrder() : 0, c});
        }
    // Lower keys are drawn first and end up underneath. Layer decides before order, so layer 1
    // with order -5 still lies over layer 0 with order 100; the root's render order settles what
    // is left.
    auto before = [](const CanvasKey& a, const CanvasKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.renderOrder < b.renderOrder;
    };
    // Stable, in place: an insertion sort over the few canvases allocates no buffer.
    for (size_t i = 1; i < canvasKeys_.size(); ++i)
        for (size_t j = i; j > 0 && before(canvasKeys_[j], canvasKeys_[j - 1]); --j)
            std::swap(canvasKeys_[j], canvasKeys_[j - 1]);
    // The list is an output: whatever it held before is replaced.
    canvases.clear();
    for (const CanvasKey& key : canvasKeys_) canvases.push_back(key.canvas);
}

void SceneRenderer::RenderCamera(Camera& camera) {
    // Must come first: DrawWorld takes its renderers from what the camera last rendered. Debug
    // lines follow the world so they lie on top; PaintIntoTexture leaves them out.
    camera.Render();
    DrawWorld(camera);
    DrawDebugLines(camera);
}

void SceneRenderer::DrawDebugLines(const Camera& camera) {
    const std::vector<DebugLines::Line> lines = DebugLines::Due();
    if (lines.empty()) return;
    Rect pr = camera.GetPixelRect();
    // Lines are projected with this camera and must not run into another camera's part of the
    // screen.
    out_->SetClip({static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(pr.y)),
                   static_cast<int>(std::lround(pr.XMax())), static_cast<int>(std::lround(pr.YMax()))});
    Projection project{&camera};
    for (const DebugLines::Line& line : lines)
        out_->DrawLine(project(line.start), project(line.end), line.color);
    out_->ResetClip();
}

// Gathers what the camera sees into one list, sorts it by layer and order, and draws it back to
// front. Sprites, particles, meshes and lines come from the camera; tilemaps, world texts and
// skeletons are added from the scan.
void SceneRenderer::DrawWorld(Camera& camera) {
    Rect pr = camera.GetPixelRect();
    PixelRect clip{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(pr.y)),
                   static_cast<int>(std::lround(pr.XMax())), static_cast<int>(std::lround(pr.YMax()))};
    out_->SetClip(clip);
    // With any other clear setting the picture so far is kept, which lets one camera draw on top
    // of another.
    if (camera.GetClearFlags() == CameraClearFlags::SolidColor ||
        camera.GetClearFlags() == CameraClearFlags::Skybox) {
        Color bg = camera.GetBackgroundColor();
        // A see-through background colour must not let the old picture show, all the more since
        // RenderFrame may have skipped the full clear on the strength of this fill.
        bg.a = 1;
        out_->FillRect(pr.x, pr.y, pr.width, pr.height, bg);
    }
    std::vector<WorldItem>& items = items_;
    items.clear();
    // Neighbours mostly share a sorting layer: its id is looked up only when the name changes.
    const std::string* lastLayerName = nullptr;
    int lastLayer = 0;
    for (const auto& r : camera.GetLastRenderedRenderers())
        if (Renderer* renderer = r.Get()) {
            const std::string& name = renderer->GetSortingLayerName();
            // Compares the text, not the address, so renderers holding equal names in separate
            // strings also share the look-up.
            if (!lastLayerName || name != *lastLayerName) {
                lastLayer = renderer->GetSortingLayerID();
                lastLayerName = &name;
            }
            items.push_back({lastLayer, renderer->GetSortingOrder(), renderer, KindOf(renderer->GetType())});
        }
    // The camera gave its renderers sorted by the same keys: only what joins them needs sorting.
    const size_t sortedCount = items.size();
    const uint32_t mask = static_cast<uint32_t>(camera.GetCullingMask());
    // True means the object is drawn. An object on layer 5 needs bit 32 of the camera's mask, and
    // must be active in the hierarchy.
    auto culledIn = [&](const Component& c) {
        GameObject* go = c.GetGameObject();
        return go && go->IsActiveInHierarchy() && (mask & (1u << go->GetLayer())) != 0;
    };
    // The lowest possible order puts tilemaps beneath whatever else sits in layer 0.
    for (Tilemap* t : found_.tilemaps)
        if (culledIn(*t)) items.push_back({0, INT_MIN, nullptr, 0, t, nullptr});
    for (WorldRichText* t : found_.texts)
        if (t->IsActiveAndEnabled() && culledIn(*t))
            items.push_back({SortingLayer::NameToID(t->GetSortingLayerName()), t->GetSortingOrder(), nullptr,
                             0, nullptr, t});
    // Skeletons without a mesh renderer of their own draw in the default layer.
    for (const auto& [component, skeleton] : found_.skeletons) {
        auto* behaviour = static_cast<Behaviour*>(component);
        if (!behaviour->IsActiveAndEnabled() || !culledIn(*component) || !skeleton->GetSkeleton()) continue;
        // The mesh renderer's own item draws the skeleton further down, with its material's tint;
        // adding it here too would draw it twice.
        if (component->GetGameObject()->GetComponent<MeshRenderer>()) continue;
        items.push_back({SortingLayer::NameToID("Default"), 0, nullptr, 0, nullptr, nullptr, skeleton,
                         component->GetTransform()});
    }
    // If nothing joined, the camera's order is already right and the sort is skipped.
    if (items.size() > sortedCount) {
        // Stable by their place in the list (a stable sort would allocate its buffer every frame).
        for (size_t i = 0; i < items.size(); ++i) items[i].seq = static_cast<uint32_t>(i);
        // The place in the list breaks ties, because std::sort may swap equals. A sprite and a
        // world text with the same layer and order keep their places, so the text lies over the
        // sprite.
        std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
    }
    Projection project{&camera};
    for (const WorldItem& item : items) {
        // An item either comes from a renderer and is told apart by its kind, or has kind 0 and
        // exactly one of the tilemap, text or skeleton pointers set.
        if (item.kind & kSpriteRendererKind) {
            auto* sr = static_cast<SpriteRenderer*>(item.renderer);
            Sprite* sprite = sr->GetSprite();
            if (!sprite) continue;
            Rect local;
            const Matrix4x4 toWorld = sr->GetTransform()->GetLocalToWorldMatrix();
            if (sr->GetDrawMode() == SpriteDrawMode::Simple) {
                float ppu = sprite->GetPixelsPerUnit();
                Vector2 pivot = sprite->GetPivot();
                Rect r = sprite->GetRect();
                // The pivot is in pixels here and becomes the local origin. A 64 by 64 sprite with
                // its pivot at (32, 32) and 64 pixels a unit covers -0.5 to 0.5 both ways.
                local = {-pivot.x / ppu, -pivot.y / ppu, r.width / ppu, r.height / ppu};
                DrawSpriteQuad(QuadOf(toWorld, local, project), sprite, sr->GetColor(), sr->GetFlipX(),
                               sr->GetFlipY());
            } else {
                // Its size, sliced by the sprite's borders or tiled; a flip mirrors the parts inside it.
                Vector2 n = sprite->GetNormalizedPivot(), s = sr->GetSize();
                // Sliced and tiled sprites take their size from the renderer, so the pivot is used
                // as a fraction: size (4, 2) with pivot (0.5, 0.5) gives a rectangle from (-2, -1)
                // to (2, 1).
                local = {-n.x * s.x, -n.y * s.y, s.x, s.y};
                const PixelImage* pixels = PixelsOf(sprite);
                const bool smooth = Smooth(sprite), flipX = sr->GetFlipX(), flipY = sr->GetFlipY();
                ForEachSlice(local, sprite->GetBorder(), sprite->GetPixelsPerUnit(), pixels,
                             SpriteUv(sprite, pixels), sr->GetDrawMode() == SpriteDrawMode::Tiled, true,
                             [&](Rect cell, UvRect part) {
                                 // Both steps are needed: the cell moves to the mirrored place and
                                 // its picture is mirrored too. In a rectangle from 0 to 10, a
                                 // left border from 0 to 2 moves to 8 to 10.
                                 if (flipX) {
                                     cell.x = local.XMin() + local.XMax() - cell.XMax();
                                     std::swap(part.u0, part.u1);
                                 }
                                 if (flipY) {
                                     cell.y = local.YMin() + local.YMax() - cell.YMax();
                                     std::swap(part.v0, part.v1);
                                 }
                                 out_->DrawQuad(QuadOf(toWorld, cell, project), pixels, part, sr->GetColor(),
                                                nullptr, smooth);
                             });
            }
            ++drawnRenderers_;
        } else if (item.tilemap) {
            Tilemap& map = *item.tilemap;
            Vector3 size = map.GetCellSize();
            map.ForEachTile([&](const Vector3Int& cell, TileBase* base) {
                // Other kinds of tile carry no sprite that is known here, so their cells stay
                // empty.
                auto* tile = dynamic_cast<Tile*>(base);
                if (!tile) return;
                Vector3 o = map.CellToWorld(cell);
                std::array<Vector2, 4> q{project(o), project(o + Vector3(0, size.y, 0)),
                                         project(o + Vector3(size.x, size.y, 0)),
                                         project(o + Vector3(size.x, 0, 0))};
                // The sprite fills the whole cell, whatever its own size and pivot. Tile colour
                // and map colour multiply.
                DrawSpriteQuad(q, tile->sprite.Get(), Times(tile->color, map.GetColor()), false, false);
            });
            ++drawnRenderers_;
        } else if (item.text) {
            // World texts share the canvas path, with the camera as projection. DrawGraphic sets
            // no clip itself, so the camera's rectangle stays in force, and it counts the text
            // among the graphics rather than the renderers.
            CanvasPass pass{nullptr, project};
            DrawGraphic(pass, *item.text, KindOf(item.text->GetType()),
                        item.text->GetTransform()->GetLocalToWorldMatrix());
        } else if (item.skeleton) {
            DrawSkeleton(*item.skeleton->GetSkeleton(), item.skeletonTransform->GetLocalToWorldMatrix(),
                         &camera, Color::White());
            ++drawnRenderers_;
        } else if (item.kind & kParticlesKind) {
            DrawParticles(*static_cast<ParticleSystemRenderer*>(item.renderer), &camera);
            ++drawnRenderers_;
        } else if (item.kind & kMeshKind) {
            auto* mesh = static_cast<MeshRenderer*>(item.renderer);
            Material* material = mesh->GetSharedMaterial();
            Color color = material ? material->GetColor() : Color::White();
            Matrix4x4 m = mesh->GetTransform()->GetLocalToWorldMatrix();
            if (SkeletonInstance* s = SkeletonOn(*mesh->GetGameObject()); s && s->GetSkeleton()) {
                // The skeleton's own mesh: its slots, tinted by the material, or by the one the skeleton
                // draws in its place.
                if (Material* drawn = s->GetDrawnMaterial(material)) color = drawn->GetColor();
                DrawSkeleton(*s->GetSkeleton(), m, &camera, color);
            } else {
                // No geometry is modelled: the face of the box toward the camera.
                Bounds b = mesh->GetLocalBounds();
                Vector3 lo = b.GetMin(), hi = b.GetMax();
                auto at = [&](float x, float y) { return project(m.MultiplyPoint3x4(Vector3(x, y, lo.z))); };
                Texture* texture = material ? material->GetMainTexture() : nullptr;
                out_->DrawQuad({at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)},
                               PixelsOfTexture(texture), {}, color, nullptr, Smooth(texture));
            }
            ++drawnRenderers_;
        } else if (item.kind & kLineKind) {
            auto* line = static_cast<LineRenderer*>(item.renderer);
            const std::vector<Vector3>& positions = line->GetPositions();
            // One point makes no segment.
            if (positions.size() < 2) continue;
            Matrix4x4 m = line->GetTransform()->GetLocalToWorldMatrix();
            std::vector<Vector2>& screen = lineScreen_;
            screen.clear();
            for (const Vector3& p : positions)
                screen.push_back(project(line->GetUseWorldSpace() ? p : m.MultiplyPoint3x4(p)));
            // Closes the ring before the lengths are measured, so that the closing segment counts
            // toward the total.
            if (line->GetLoop()) screen.push_back(screen.front());
            float total = 0;
            std::vector<float>& along = lineAlong_;
            // Distance on screen from the start up to each point, beginning with 0 for the first.
            // Segments of 30 and 10 pixels give 0, 30, 40, hence fractions 0, 0.75 and 1.
            along.assign(1, 0.0f);
            for (size_t i = 1; i < screen.size(); ++i) {
                Vector2 d = screen[i] - screen[i - 1];
                total += std::sqrt(d.x * d.x + d.y * d.y);
                along.push_back(total);
            }
            // Screen pixels per world unit, to turn widths into pixels: 1080 pixels high at size 5
            // gives 108. The lower bound prevents a division by zero.
            float unit = camera.GetPixelHeight() / (2 * std::max(camera.GetOrthographicSize(), 1e-4f));
            // Goes evenly from start to end width: from 2 to 1, the width at 0.75 is 1.25 units,
            // before the multiplier and the change to pixels.
            auto widthAt = [&](float f) {
                return (line->GetStartWidth() + (line->GetEndWidth() - line->GetStartWidth()) * f) *
                       line->GetWidthMultiplier() * unit;
            };
            for (size_t i = 1; i < screen.size(); ++i) {
                // When all points fall on one pixel position the total is 0; the fractions then
                // become 0 and 1 instead of NaN.
                float f0 = total > 0 ? along[i - 1] / total : 0, f1 = total > 0 ? along[i] / total : 1;
                out_->DrawSegment(screen[i - 1], screen[i], widthAt(f0), widthAt(f1),
                                  line->GetColorGradient().Evaluate(f0),
                                  line->GetColorGradient().Evaluate(f1));
            }
            ++drawnRenderers_;
        }
    }
    out_->ResetClip();
}

void SceneRenderer::RenderCanvas(Canvas& canvas) {
    CanvasPass pass;
    pass.canvas = &canvas;
    // Mode and camera are the root's, so a nested canvas that sorts itself is still projected like
    // the tree it belongs to.
    Canvas* root = canvas.GetRootCanvas();
    if (!root) root = &canvas;
    // A camera-mode canvas without a camera keeps the default projection and is drawn like an
    // overlay. A world-space one falls back on the main camera.
    if (root->GetRenderMode() == RenderMode::ScreenSpaceCamera && root->GetWorldCamera())
        pass.project = Projection(root->GetWorldCamera());
    else if (root->GetRenderMode() == RenderMode::WorldSpace)
        pass.project = Projection(root->GetWorldCamera() ? root->GetWorldCamera() : Camera::GetMain());
    // Without any camera, world units would be taken for pixels, so nothing is drawn.
    if (root->GetRenderMode() == RenderMode::WorldSpace && !pass.project.camera) return;
    // The missing parent matrix marks the top of the walk: it keeps DrawTree from skipping this
    // canvas as a nested one. The clip starts as the full surface, so masks above a nested canvas
    // that sorts itself do not reach it.
    DrawTree(pass, *canvas.GetGameObject(), nullptr, out_->Full());
    out_->ResetClip();
}

// Draws an object's own graphics, then its children in order, so children lie over parents and
// later siblings over earlier ones. The matrix and the clip are handed down; an inactive object
// ends its whole branch.
void SceneRenderer::DrawTree(const CanvasPass& pass, GameObject& object, const Matrix4x4* parentWorld,
                             PixelRect clip) {
    if (!object.IsActiveInHierarchy()) return;
    // One pass over the components for what this object is to the canvas.
    Canvas* nested = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    bool hasGraphic = false;
    const size_t componentCount = object.GetComponentCount();
    // When there are several of a kind, the first found is the one used for canvas and masks.
    // Graphics are only noted here and drawn after the clip for the children is known.
    for (size_t i = 0; i < componentCount; ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c) continue;
        const uint32_t kind = KindOf(c->GetType());
        if ((kind & kCanvasKind) && !nested) nested = static_cast<Canvas*>(c);
        if ((kind & kMaskKind) && !mask) mask = static_cast<Mask*>(c);
        if ((kind & kRectMaskKind) && !rectMask) rectMask = static_cast<RectMask2D*>(c);
        hasGraphic = hasGraphic || (kind & kGraphicKind);
    }
    // A nested canvas that sorts itself is drawn as a canvas of its own.
    if (parentWorld && nested && nested->IsActiveAndEnabled() && nested->GetOverrideSorting()) return;
    Transform* t = object.GetTransform();
    // Each matrix from its parent's, rather than every graphic walking its chain of parents again.
    const Matrix4x4 world =
        parentWorld
            ? *parentWorld * Matrix4x4::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale())
            : t->GetLocalToWorldMatrix();
    // An object without a rectangle has nothing to mask with and passes its clip on unchanged.
    auto* rect = t->IsRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
    bool hideOwnGraphic = false;
    PixelRect childClip = clip;
    if (rect) {
        if (mask && mask->IsActiveAndEnabled()) {
            // Intersecting means a nested mask can narrow the visible area but never widen it.
            childClip = childClip.Intersect(BoundsOf(QuadOf(world, rect->GetRect(), pass.project)));
            hideOwnGraphic = !mask->GetShowMaskGraphic();
        }
        if (rectMask && rectMask->IsActiveAndEnabled()) {
            Rect r = rect->GetRect();
            Vector4 p = rectMask->GetPadding();
            // The padding's x, y, z and w are left, bottom, right and top. A 100 by 50 rectangle
            // at the origin with padding (10, 5, 10, 5) becomes 80 by 40 at (10, 5). Padding that
            // eats up the rectangle hides the children entirely.
            r = {r.x + p.x, r.y + p.y, r.width - p.x - p.z, r.height - p.y - p.w};
            if (r.width > 0 && r.height > 0)
                childClip = childClip.Intersect(BoundsOf(QuadOf(world, r, pass.project)));
            else
                childClip = {0, 0, 0, 0};
        }
    }
    // A mask that hides its own graphic still lets the children be drawn.
    if (hasGraphic && !hideOwnGraphic) {
        for (size_t i = 0; i < componentCount; ++i) {
            Component* c = object.GetComponentAt(i);
            const uint32_t kind = c ? KindOf(c->GetType()) : 0;
            if (!(kind & kGraphicKind)) continue;
            auto* g = static_cast<Graphic*>(c);
            if (!g->IsActiveAndEnabled()) continue;
            // Uses the clip from above, not childClip: a mask limits its children, not the graphic
            // on its own object. A graphic that is not maskable ignores all masks.
            out_->SetClip(g->GetMaskable() ? clip : out_->Full());
            out_->SetGreyscale(DrawsInGreyscale(*g));
            DrawGraphic(pass, *g, kind, world);
            // Switched back at once, as the setting would otherwise carry over to whatever is
            // drawn next.
            out_->SetGreyscale(false);
        }
    }
    for (int i = 0; i < t->GetChildCount(); ++i)
        if (Transform* child = t->GetChild(i)) DrawTree(pass, *child->GetGameObject(), &world, childClip);
}

// Picks the drawing by the kind bits: image, raw image and skeleton each return when done, and
// what remains is text. The clip and greyscale are the caller's business.
void SceneRenderer::DrawGraphic(const CanvasPass& pass, Graphic& graphic, uint32_t kind, const Matrix4x4& m) {
    auto* rect = graphic.GetRectTransform();
    if (!graphic.GetTransform()) return;
    Color drawn = graphic.GetDrawnColor();
    // A fully transparent graphic is neither drawn nor counted.
    if (drawn.a <= 0) return;
    Rect local = rect ? rect->GetRect() : Rect();
    ++drawnGraphics_;
    if (kind & kImageKind) {
        auto* image = static_cast<Image*>(&graphic);
        Sprite* sprite = image->GetActiveSprite();
        // The image's own draw rectangle is used here, not the transform's rectangle that raw
        // images and texts are laid out in.
        Rect r = image->GetDrawRect();
        const PixelImage* pixels = PixelsOf(sprite);
        const bool smooth = Smooth(sprite);
        UvRect uv = SpriteUv(sprite, pixels);
        switch (image->GetImageType()) {
            case Image::Type::Sliced:
            case Image::Type::Tiled: {
                // Tiled: the middle row and column repeat the sprite's own size; the last tile is cut.
                ForEachSlice(r, sprite ? sprite->GetBorder() : Vector4(),
                             image->GetPixelsPerUnit() * image->GetPixelsPerUnitMultiplier(), pixels, uv,
                             image->GetImageType() == Image::Type::Tiled, image->GetFillCenter(),
                             [&](Rect cell, UvRect part) {
                                 out_->DrawQuad(QuadOf(m, cell, pass.project), pixels, part, drawn, nullptr,
                                                smooth);
                             });
                break;
            }
            case Image::Type::Filled: {
                float amount = image->GetFillAmount();
                if (amount <= 0) break;
                if (image->GetFillMethod() == Image::FillMethod::Horizontal) {
                    bool fromRight = image->GetFillOrigin() == 1;
                    // Cuts the rectangle and the picture by the same share, so the picture is
                    // uncovered rather than squeezed. A width of 200 at 0.25 draws 50 wide with a
                    // quarter of the texels, taken from the side it fills from. The vertical fill
                    // does the same with height and v.
                    float w = r.width * amount, du = (uv.u1 - uv.u0) * amount;
                    if (fromRight) {
                        r = {r.XMax() - w, r.y, w, r.height};
                        uv.u0 = uv.u1 - du;
                    } else {
                        r.width = w;
                        uv.u1 = uv.u0 + du;
                    }
                    out_->DrawQuad(QuadOf(m, r, pass.project), pixels, uv, drawn, nullptr, smooth);
                } else if (image->GetFillMethod() == Image::FillMethod::Vertical) {
                    bool fromTop = image->GetFillOrigin() == 1;
                    float h = r.height * amount, dv = (uv.v1 - uv.v0) * amount;
                    if (fromTop) {
                        r = {r.x, r.YMax() - h, r.width, h};
                        uv.v0 = uv.v1 - dv;
                    } else {
                        r.height = h;
                        uv.v1 = uv.v0 + dv;
                    }
                    out_->DrawQuad(QuadOf(m, r, pass.project), pixels, uv, drawn, nullptr, smooth);
                } else {
                    // A radial fill keeps the full rectangle and texture range; the pie passed
                    // along decides which part shows.
                    RadialFill fill = RadialFor(image->GetFillMethod(), image->GetFillOrigin(),
                                                image->GetFillClockwise(), amount);
                    out_->DrawQuad(QuadOf(m, r, pass.project), pixels, uv, drawn, &fill);
                }
                break;
            }
            case Image::Type::Simple:
                out_->DrawQuad(QuadOf(m, r, pass.project), pixels, uv, drawn, nullptr, smooth);
                break;
        }
        return;
    }
    if (kind & kRawImageKind) {
        auto* raw = static_cast<RawImage*>(&graphic);
        const PixelImage* pixels = PixelsOfTexture(raw->GetTexture());
        Rect uvr = raw->GetUvRect();
        // The rectangle holds a position and size, the quad wants edges: x = 0.5 with width 0.5
        // becomes u from 0.5 to 1.
        out_->DrawQuad(QuadOf(m, local, pass.project), pixels, {uvr.x, uvr.y, uvr.XMax(), uvr.YMax()}, drawn,
                       nullptr, Smooth(raw->GetTexture()));
        return;
    }
    if (kind & kSkeletonGraphicKind) {
        // The graphic's drawn colour becomes the tint, so its alpha fades the skeleton too. A null
        // camera keeps overlay coordinates. No skeleton, nothing to draw.
        if (Skeleton* skeleton = static_cast<SkeletonGraphic*>(&graphic)->GetSkeleton())
            DrawSkeleton(*skeleton, m, pass.project.camera, drawn);
        return;
    }
    TextDraw text;
    TextMetrics metrics;
    if (kind & kTextKind) {
        auto* plain = static_cast<Text*>(&graphic);
        text = {&plain->GetParsedText(), &plain->GetTextLayout(), plain->GetAlignment(), drawn, nullptr};
        // Advances come from the text's own font, while the glyph pictures come from font_, so
        // line widths match the layout even when no glyphs can be drawn.
        metrics = plain->GetFont()->Metrics(static_cast<float>(plain->GetCachedFontSize()));
    } else if (kind & kRichTextKind) {
        auto* rich = static_cast<RichText*>(&graphic);
        text = {&rich->GetParse(), &rich->GetTextLayout(), rich->GetAlignment(), drawn, rich};
        metrics = rich->GetFont()->Metrics(rich->GetFontSize());
    } else {
        return;
    }
    const ParsedText* parsed = text.parsed;
    const TextLayoutResult& layout = *text.layout;
    const float scale = PixelScale(m, pass.project);
    float lineHeights = 0;
    for (const TextLine& line : layout.lines) lineHeights += line.height;
    // The layout keeps only its total height, so the gap is worked out from it: three lines of 20
    // in a height of 70 leave 10 for two gaps, 5 each. A single line has no gap to divide by.
    const float lineGap = layout.lines.size() > 1
                              ? (layout.height - lineHeights) / static_cast<float>(layout.lines.size() - 1)
                              : 0;
    // The alignment gives the share of the spare height left above the text. In a rectangle 100
    // high, a layout of 60 with a share of 0.5 starts 20 below the top; a layout taller than the
    // rectangle spills over by the same rule.
    float top = local.YMax() - (local.height - layout.height) * AlignmentOnAxis(text.alignment, 1);
    const float alignX = AlignmentOnAxis(text.alignment, 0);
    for (const TextLine& line : layout.lines) {
        float x = local.XMin() + (local.width - line.width) * alignX;
        float baseline = top - line.height * 0.8f;
        // Never reads past the parsed elements, should the layout's line count on more of them.
        int end =
            std::min<int>(line.firstElement + line.elementCount, static_cast<int>(parsed->elements.size()));
        for (int i = line.firstElement; i < end; ++i) {
            const TextElement& e = parsed->elements[i];
            if (e.kind == TextElement::Kind::LineBreak) continue;
            float advance = TextLayout::Advance(e, metrics);
            // An element with a colour of its own still takes the graphic's alpha, so fading the
            // graphic fades coloured words as well.
            Color c = e.style.baseColor ? drawn
                                        : Color{e.style.color.r, e.style.color.g, e.style.color.b,
                                                e.style.color.a * drawn.a};
            // Negative means no override. Otherwise it replaces the style's own alpha but not the
            // graphic's: 0.5 on a graphic at 0.8 gives 0.4.
            if (e.style.alphaOverride >= 0) c.a = e.style.alphaOverride * graphic.GetDrawnColor().a;
            // Each element's place is projected separately, so text on a turned object follows its
            // slope, while the glyph bitmaps themselves stay upright.
            Vector2 pen = pass.project(m.MultiplyPoint3x4(Vector3(x, baseline, 0)));
            float px = e.style.size * scale;
            if (e.kind == TextElement::Kind::Sprite) {
                const Sprite* sprite = text.rich ? InlineSprite(*text.rich, e) : nullptr;
                // Starts a fifth of the size below the baseline, so the sprite sits in the line
                // like a letter with a descender. It is tinted white with the graphic's alpha: it
                // fades with the text but keeps its own colours.
                Rect box{x, baseline - e.style.size * 0.2f, advance, e.style.size};
                DrawSpriteQuad(QuadOf(m, box, pass.project), sprite, Color{1, 1, 1, drawn.a}, false, false);
            } else if (!e.IsSpace()) {
                const GlyphBitmap* glyph =
                    font_ ? font_->Glyph(e.codepoint, static_cast<int>(std::lround(px)), e.style.bold)
                          : nullptr;
                if (glyph) {
                    out_->DrawCoverage(static_cast<int>(std::lround(pen.x)) + glyph->left,
                                       static_cast<int>(std::lround(pen.y)) + glyph->top - 1,
                                       glyph->coverage.data(), glyph->width, glyph->height, glyph->width, c,
                                       glyph->id);
                } else if (!font_) {
                    // Only without any font: a box with a tenth of the advance free on either
                    // side. Size 20 and advance 10 give a box 8 by 12. With a font, a character
                    // that has no glyph just leaves its space.
                    Rect box{x + advance * 0.1f, baseline, advance * 0.8f, e.style.size * 0.6f};
                    out_->DrawQuad(QuadOf(m, box, pass.project), nullptr, {}, c);
                }
            }
            if (e.style.underline || e.style.strikethrough) {
                // One bar per element: with both styles set, the underline is the one drawn.
                float y =
                    e.style.underline ? baseline - e.style.size * 0.12f : baseline + e.style.size * 0.3f;
                // At least one screen pixel thick, so that small text keeps its line. Size 20 at
                // scale 0.5 would give 1.2 units, but 1 / 0.5 = 2 units, one pixel, is used.
                Rect bar{x, y, advance, std::max(e.style.size * 0.06f, 1 / std::max(scale, 1e-3f))};
                out_->DrawQuad(QuadOf(m, bar, pass.project), nullptr, {}, c);
            }
            // Moves on for glyphs, spaces and sprites alike, also when nothing could be drawn, so
            // the rest of the line stays where the layout put it.
            x += advance;
        }
        top -= line.height + lineGap;
    }
}

}  // namespace rt
