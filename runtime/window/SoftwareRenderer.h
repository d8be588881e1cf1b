// SoftwareRenderer: draws into a memory surface (a PixelImage) with no display: solid and textured quads
// under any affine placement, tinted and alpha-blended, clipped to a rectangle, plus coverage masks (glyphs).
// In greyscale, quads and masks show the luminance of their tinted colour (0.299 r + 0.587 g + 0.114 b),
// their alpha kept, as a greyscale material draws them.
//
// Coordinates are screen pixels with the origin at the bottom left, as the cameras and canvases give them;
// the surface stores its top row first. Sampling is nearest-texel or bilinear (between the four texels
// around the sample, interpolated with their alpha premultiplied, never reaching outside the uv rectangle).
// Quad corners go lower-left, upper-left, upper-right, lower-right (as RectTransform::GetWorldCorners gives
// them).
//
// Drawing calls are kept and carried out together, band of rows by band of rows, when the surface is read
// (GetSurface, GetPixel) or a frame starts: so the rows being blended stay in the cache. What they point to
// (texture pixels, glyph coverage) must stay unchanged until then. Spans run eight pixels at a time with
// AVX2 where the processor has it, four with SSE2 otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Color.h"
#include "Vector2.h"
#include "rendering/PixelImage.h"

namespace rt {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), bottom-up
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
};

// Part of the texture a quad shows: u, v from 0 at the texture's left and bottom edges to 1.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A pie-shaped part of the quad that stays drawn, in the quad's own 0..1 space: from the start angle
// (radians, counter-clockwise from +x) sweeping `sweep` radians (negative: clockwise) around the centre.
struct RadialFill {
    Vector2 center{0.5f, 0.5f};
    float start = 0;
    float sweep = 6.2831853f;
};

class SoftwareRenderer {
public:
    SoftwareRenderer() = default;
    SoftwareRenderer(int width, int height) { Resize(width, height); }

    // Sizes below 1 become 1. The contents are cleared.
    void Resize(int width, int height);
    int GetWidth() const { return surface_.width; }
    int GetHeight() const { return surface_.height; }
    const PixelImage& GetSurface() const {
        Flush();
        return surface_;
    }

    void Clear(Color color);
    // Starts a frame as Clear does (counts, signature) but keeps the pixels, for a frame whose first
    // drawing covers the whole surface anyway.
    void StartFrame(Color color);
    // Takes a picture of the surface's size as the contents (another size is ignored).
    void Load(const PixelImage& image);
    // The colour at a pixel, bottom-up; clear outside.
    Color GetPixel(int x, int y) const;

    void SetClip(PixelRect clip) { clip_ = clip.Intersect(Full()); }
    void ResetClip() { clip_ = Full(); }
    PixelRect GetClip() const { return clip_; }
    PixelRect Full() const { return {0, 0, surface_.width, surface_.height}; }

    // Whether the drawing calls that follow draw in greyscale (Clear never does).
    void SetGreyscale(bool grey) { grey_ = grey; }
    bool IsGreyscale() const { return grey_; }

    // A quad of `image` (null: solid tint) tinted by `tint`; `fill` keeps only a pie of it; `bilinear`
    // samples between texels.
    void DrawQuad(const std::array<Vector2, 4>& corners, const PixelImage* image, UvRect uv, Color tint,
                  const RadialFill* fill = nullptr, bool bilinear = false);
    void FillRect(float x, float y, float width, float height, Color color);
    // An 8-bit coverage mask (glyph) whose top-left pixel lands at (x, top), bottom-up screen coordinates.
    // `name` (not 0) names bytes that never change under it, so frame reuse may take the call as unchanged.
    void DrawCoverage(int x, int top, const uint8_t* coverage, int width, int height, int pitch, Color color,
                      uint64_t name = 0);
    // A line one pixel thin from a to b: on every column (every row, for a steep line) whose centre it
    // passes, the pixel it crosses there; a line shorter than a pixel is the pixel of its middle.
    void DrawLine(Vector2 a, Vector2 b, Color color);
    // A line segment of that width, colours from a to b.
    void DrawSegment(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB);

    // Whether spans may use AVX2 where the processor has it (tests check the SSE2 spans too); true when they
    // now do.
    static bool SetAvx2Allowed(bool allowed);
    // Whether spans now run eight pixels at a time.
    static bool UsesWideSpans();

    // Quads drawn since the last Clear (tests and benchmarks).
    int GetQuadCount() const { return quads_; }

    // Measuring mode: the drawing calls only fold their arguments into a signature of the frame, so a
    // window can tell an unchanged frame without drawing it. Clear starts a new signature.
    void SetMeasuring(bool measuring) { measuring_ = measuring; }
    bool IsMeasuring() const { return measuring_; }
    uint64_t GetSignature() const { return signature_; }

    // Carries out the drawing calls kept so far.
    void Flush() const;

    // Frame-to-frame reuse for a renderer that draws one frame after another (the screen's): the leading
    // drawing calls that two frames in a row made alike are pictured once, and while the frames that follow
    // start with the same calls their pixels are copied from that picture instead of drawn again (what does
    // not move, the level's art behind everything, costs a copy). Off by default.
    void SetFrameReuse(bool reuse);
    // Leading drawing calls the last flush took from the kept picture, and that it drew (tests, benchmarks).
    size_t GetReusedCount() const { return reusedLast_; }
    // With frame reuse the surface also keeps what the last flush drew: only the rows that some call changed
    // (a call made, dropped, moved or changed since the last flush, either its old or its new rows) are
    // drawn again. The rows drawn since the frame started (Clear, StartFrame), bottom-up [y0, y1), merged and
    // in order (what a window needs to hand over); and their pixels.
    const std::vector<std::pair<int, int>>& GetRedrawnRows() const { return redrawn_; }
    long GetRedrawnPixelCount() const;
    // The rows each drawing call was carried out on since the frame started, summed over the calls: the
    // frame's work, whatever the machine (what covers hide or the kept picture gives is not counted).
    long GetRasteredRowCount() const { return rasteredRows_; }

    // A kept drawing call, as it will be carried out.
    struct Command {
        enum class Kind { Quad, Coverage, Fill, Line } kind = Kind::Quad;
        PixelRect rect;   // the pixels it may touch, clip included
        PixelRect cover;  // the pixels it paints opaque whatever was under them (empty: none known)
        Color tint;
        bool grey = false;
        // Quads (lines: from corners[0] to corners[1])
        std::array<Vector2, 4> corners{};
        const PixelImage* image = nullptr;
        const uint32_t* premultiplied = nullptr;  // the image's texels with their alpha multiplied in (or null)
        UvRect uv;
        bool bilinear = false;
        bool hasFill = false;
        RadialFill fill;
        // Coverage masks
        const uint8_t* coverage = nullptr;
        int x = 0, top = 0, pitch = 0;
        uint64_t imageId = 0;  // the pixels' name when the quad was kept (0: an unnamed picture or mask)
    };
    // The calls kept since the last flush (benchmarks replay them elsewhere).
    const std::vector<Command>& GetPendingCommands() const { return pending_; }
    // Keeps these calls (as GetPendingCommands gave them) to be carried out with the next flush.
    void Replay(const std::vector<Command>& commands) {
        pending_.insert(pending_.end(), commands.begin(), commands.end());
    }

private:
    static constexpr int kBandBytes = 256 * 1024;
    // Premultiplied copies of bilinearly drawn images, by image id, with the frame they were last used in.
    struct Premultiplied {
        std::vector<uint32_t> texels;
        long lastFrame = 0;
    };
    const uint32_t* PremultipliedOf(const PixelImage& image);
    // Greyscale copies of images drawn untinted in greyscale, kept as the premultiplied ones are.
    struct Greyed {
        PixelImage image;
        long lastFrame = 0;
    };
    const PixelImage* GreyedOf(const PixelImage& image);

    void RasterQuad(const Command& cmd, int yFrom, int yTo) const;
    void RasterCoverage(const Command& cmd, int yFrom, int yTo) const;
    void RasterFill(const Command& cmd, int yFrom, int yTo) const;
    void RasterLine(const Command& cmd, int yFrom, int yTo) const;

    template <class T>
    void Fold(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) signature_ = (signature_ ^ bytes[i]) * 1099511628211ull;
    }

    // Brought up to date when read: kept drawing calls are carried out then.
    mutable PixelImage surface_;
    mutable std::vector<Command> pending_;
    // Frame reuse: the last flush's calls, the leading calls the kept picture shows, and the picture.
    bool frameReuse_ = false;
    mutable std::vector<Command> previous_;
    mutable std::vector<Command> pictured_;
    mutable PixelImage picture_;
    mutable size_t reusedLast_ = 0;
    // Whether the surface holds exactly what `previous_` drew (a resize or a load ends it); the keys of those
    // calls, an index of them by key, and the rows to draw again.
    mutable bool holdsPrevious_ = false;
    mutable std::vector<uint64_t> keys_, previousKeys_;
    mutable std::vector<std::pair<uint64_t, uint32_t>> previousIndex_;
    mutable std::vector<std::pair<int, int>> damage_, redrawn_;
    mutable long rasteredRows_ = 0;
    // Marks what changed between the last flush's calls and the pending ones into damage_ (merged rows).
    void FindDamage() const;
    PixelRect clip_;
    bool grey_ = false;
    int quads_ = 0;
    bool measuring_ = false;
    uint64_t signature_ = 14695981039346656037ull;
    long frame_ = 0;
    std::unordered_map<uint64_t, Premultiplied> premultiplied_;
    std::unordered_map<uint64_t, Greyed> greyed_;
    // Whether every texel of an image is opaque, by image id (its pixels do not change under one id).
    std::unordered_map<uint64_t, bool> opaque_;
    bool IsOpaque(const PixelImage& image);
    // The one texel every texel of an image equals, by image id; -1 when they differ.
    std::unordered_map<uint64_t, int64_t> uniform_;
    int64_t UniformTexelOf(const PixelImage& image);
};

}  // namespace rt
