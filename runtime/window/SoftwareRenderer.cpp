#include "SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

inline uint32_t Channel(uint32_t v, int i) {
    return (v >> (8 * i)) & 0xffu;
}

inline uint32_t To8(float f) {
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    return static_cast<uint32_t>(f * 255.0f + 0.5f);
}

// Multiplies a texel by a tint given in 0..256 fixed point.
inline uint32_t Modulate(uint32_t texel, const uint32_t tint[4]) {
    return ((texel & 0xffu) * tint[0] >> 8) | (((texel >> 8 & 0xffu) * tint[1] >> 8) << 8) |
           (((texel >> 16 & 0xffu) * tint[2] >> 8) << 16) | (((texel >> 24) * tint[3] >> 8) << 24);
}

// The texel's luminance in its colour channels, its alpha kept (weights 77, 150, 29 of 256).
inline uint32_t Grey(uint32_t texel) {
    const uint32_t y =
        ((texel & 0xffu) * 77 + (texel >> 8 & 0xffu) * 150 + (texel >> 16 & 0xffu) * 29 + 128) >> 8;
    return (texel & 0xff000000u) | y * 0x010101u;
}

// Rounds each 16-bit lane of x (at most 65153) divided by 255, leaving the results in the lanes' low bytes.
inline uint32_t Div255Lanes(uint32_t x) {
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// src over *dst with coverage `alpha` (0..255): two channels per multiply. The source's own alpha byte is
// taken as opaque, so the result's alpha is alpha + dst alpha * (1 - alpha).
inline void BlendPixel(uint32_t* dst, uint32_t src, uint32_t alpha) {
    if (alpha >= 255) {
        *dst = src | 0xff000000u;
        return;
    }
    if (alpha == 0) return;
    const uint32_t inv = 255 - alpha, s = src | 0xff000000u, d = *dst;
    uint32_t rb = (s & 0x00ff00ffu) * alpha + (d & 0x00ff00ffu) * inv + 0x00800080u;
    uint32_t ga = ((s >> 8) & 0x00ff00ffu) * alpha + ((d >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
    *dst = Div255Lanes(rb) | (Div255Lanes(ga) << 8);
}

// The same blend without branches (exact at 0 and 255 too), for runs whose alphas vary texel by texel.
inline uint32_t Over(uint32_t d, uint32_t src) {
    const uint32_t alpha = src >> 24, inv = 255 - alpha, s = src | 0xff000000u;
    uint32_t rb = (s & 0x00ff00ffu) * alpha + (d & 0x00ff00ffu) * inv + 0x00800080u;
    uint32_t ga = ((s >> 8) & 0x00ff00ffu) * alpha + ((d >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
    return Div255Lanes(rb) | (Div255Lanes(ga) << 8);
}

#if defined(__SSE2__)
// Over for four pixels at once: each channel in a 16-bit lane.
inline __m128i Over4(__m128i d, __m128i src) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
    const __m128i a32 = _mm_srli_epi32(src, 24);
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i s = _mm_or_si128(src, _mm_set1_epi32(static_cast<int>(0xff000000u)));
    auto half = [&](__m128i sh, __m128i dh, __m128i ah) {
        __m128i x = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(sh, ah), _mm_mullo_epi16(dh, _mm_sub_epi16(k255, ah))), k128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
    return _mm_packus_epi16(lo, hi);
}
#endif

#if defined(__SSE2__)
// Grey for four pixels at once. Each weighted sum stays below 65536, so 16-bit products in the 32-bit lanes
// are exact.
inline __m128i Grey4(__m128i v) {
    const __m128i low = _mm_set1_epi32(0xff);
    const __m128i sum = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(v, low), _mm_set1_epi32(77)),
                      _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(v, 8), low), _mm_set1_epi32(150))),
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(v, 16), low), _mm_set1_epi32(29)),
                      _mm_set1_epi32(128)));
    const __m128i y = _mm_srli_epi32(sum, 8);
    const __m128i alpha = _mm_and_si128(v, _mm_set1_epi32(static_cast<int>(0xff000000u)));
    return _mm_or_si128(_mm_or_si128(alpha, y), _mm_or_si128(_mm_slli_epi32(y, 8), _mm_slli_epi32(y, 16)));
}
#endif

// dst[i] = src[i] over dst[i] for a run.
inline void OverRun(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, sv));
    }
#endif
    for (; i < count; ++i) dst[i] = Over(dst[i], src[i]);
}

// A run of one colour: stored when opaque, else blended with the source's share worked out once.
void SolidSpan(uint32_t* dst, int count, uint32_t src, uint32_t alpha) {
    if (alpha == 0 || count <= 0) return;
    if (alpha >= 255) {
        int i = 0;
#if defined(__SSE2__)
        const __m128i v = _mm_set1_epi32(static_cast<int>(src | 0xff000000u));
        for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
        for (; i < count; ++i) dst[i] = src | 0xff000000u;
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i sv = _mm_set1_epi32(static_cast<int>((src & 0x00ffffffu) | (alpha << 24)));
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, sv));
    }
#endif
    const uint32_t inv = 255 - alpha, s = src | 0xff000000u;
    const uint32_t rbS = (s & 0x00ff00ffu) * alpha + 0x00800080u;
    const uint32_t gaS = ((s >> 8) & 0x00ff00ffu) * alpha + 0x00800080u;
    for (; i < count; ++i) {
        const uint32_t d = dst[i];
        const uint32_t rb = rbS + (d & 0x00ff00ffu) * inv, ga = gaS + ((d >> 8) & 0x00ff00ffu) * inv;
        dst[i] = Div255Lanes(rb) | (Div255Lanes(ga) << 8);
    }
}

// A run of texels stepped in 16.16 fixed point (tx, ty in texels from the bottom-left), nearest texel;
// kPlain: untinted, kGrey: in greyscale.
template <bool kPlain, bool kGrey>
void TexelSpan(uint32_t* dst, int count, const PixelImage& image, int32_t tx, int32_t ty, int32_t stepX,
               int32_t stepY, const uint32_t tint[4]) {
    const int w = image.width, h = image.height;
    const uint32_t* texels = image.pixels.data();
    // Texels are gathered a chunk at a time, then blended together.
    constexpr int kChunk = 64;
    uint32_t buffer[kChunk];
    const int64_t lastX = static_cast<int64_t>(tx) + static_cast<int64_t>(stepX) * (count - 1);
    const int64_t lastY = static_cast<int64_t>(ty) + static_cast<int64_t>(stepY) * (count - 1);
    auto inside = [](int64_t v, int size) { return v >= 0 && (v >> 16) < size; };
    // Stepping is linear, so both ends inside means every texel is.
    const bool unclamped = inside(tx, w) && inside(lastX, w) && inside(ty, h) && inside(lastY, h);
#if defined(__SSE2__)
    // Unrotated, inside and untinted, the common case: four texels gathered straight into a blend.
    if (kPlain && stepY == 0 && unclamped) {
        const uint32_t* row = texels + static_cast<size_t>(h - 1 - (ty >> 16)) * w;
        const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
        int i = 0;
        for (; i + 4 <= count; i += 4, tx += 4 * stepX) {
            __m128i sv = _mm_set_epi32(
                static_cast<int>(row[(tx + 3 * stepX) >> 16]), static_cast<int>(row[(tx + 2 * stepX) >> 16]),
                static_cast<int>(row[(tx + stepX) >> 16]), static_cast<int>(row[tx >> 16]));
            if constexpr (kGrey) sv = Grey4(sv);
            // Four opaque texels replace what is there, four clear ones leave it: no blend, no read.
            const __m128i alphas = _mm_and_si128(sv, alphaBits);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBits)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), sv);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xffff) continue;
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, sv));
        }
        for (; i < count; ++i, tx += stepX) {
            const uint32_t texel = row[tx >> 16];
            dst[i] = Over(dst[i], kGrey ? Grey(texel) : texel);
        }
        return;
    }
#endif
    for (int done = 0; done < count; done += kChunk) {
        const int n = std::min(kChunk, count - done);
        if (stepY == 0) {  // one texel row: the common unrotated case
            const uint32_t* row = texels + static_cast<size_t>(h - 1 - std::clamp(ty >> 16, 0, h - 1)) * w;
            if (unclamped)
                for (int k = 0; k < n; ++k, tx += stepX) buffer[k] = row[tx >> 16];
            else
                for (int k = 0; k < n; ++k, tx += stepX) buffer[k] = row[std::clamp(tx >> 16, 0, w - 1)];
        } else if (unclamped) {
            for (int k = 0; k < n; ++k, tx += stepX, ty += stepY)
                buffer[k] = texels[static_cast<size_t>(h - 1 - (ty >> 16)) * w + (tx >> 16)];
        } else {
            for (int k = 0; k < n; ++k, tx += stepX, ty += stepY)
                buffer[k] = texels[static_cast<size_t>(h - 1 - std::clamp(ty >> 16, 0, h - 1)) * w +
                                   std::clamp(tx >> 16, 0, w - 1)];
        }
        if (!kPlain)
            for (int k = 0; k < n; ++k) buffer[k] = Modulate(buffer[k], tint);
        if (kGrey)
            for (int k = 0; k < n; ++k) buffer[k] = Grey(buffer[k]);
        OverRun(dst + done, buffer, n);
    }
}

inline int32_t ToFixed(double v) {
    v = std::clamp(v, -2.0e9 / 65536, 2.0e9 / 65536) * 65536;
    return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5);
}

bool InPie(const RadialFill& fill, float s, float t) {
    float dx = s - fill.center.x, dy = t - fill.center.y;
    if (dx == 0 && dy == 0) return true;
    constexpr float kTurn = 6.2831853f;
    if (std::fabs(fill.sweep) >= kTurn) return true;
    float angle = std::atan2(dy, dx) - fill.start;
    if (fill.sweep >= 0) {
        angle = std::fmod(angle, kTurn);
        if (angle < 0) angle += kTurn;
        return angle <= fill.sweep;
    }
    angle = std::fmod(-angle, kTurn);
    if (angle < 0) angle += kTurn;
    return angle <= -fill.sweep;
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.Empty()) return {0, 0, 0, 0};
    return r;
}

void SoftwareRenderer::Resize(int width, int height) {
    pending_.clear();
    surface_ = PixelImage(std::max(width, 1), std::max(height, 1));
    clip_ = Full();
    quads_ = 0;
}

void SoftwareRenderer::StartFrame(Color color) {
    Flush();
    signature_ = 14695981039346656037ull;
    Fold(surface_.width);
    Fold(surface_.height);
    Fold(color);
    quads_ = 0;
}

void SoftwareRenderer::Clear(Color color) {
    StartFrame(color);
    if (measuring_) return;
    // Whatever was drawn before is covered: the clear is the frame's first drawing.
    Command cmd;
    cmd.kind = Command::Kind::Fill;
    cmd.rect = Full();
    cmd.tint = color;
    pending_.push_back(cmd);
}

void SoftwareRenderer::Load(const PixelImage& image) {
    if (image.width != surface_.width || image.height != surface_.height) return;
    pending_.clear();
    std::copy(image.pixels.begin(), image.pixels.end(), surface_.pixels.begin());
}

Color SoftwareRenderer::GetPixel(int x, int y) const {
    Flush();
    if (x < 0 || y < 0 || x >= surface_.width || y >= surface_.height) return Color::Clear();
    return PixelImage::Unpack(surface_.At(x, surface_.height - 1 - y));
}

void SoftwareRenderer::DrawQuad(const std::array<Vector2, 4>& c, const PixelImage* image, UvRect uv,
                                Color tint, const RadialFill* fill) {
    if (tint.a <= 0 || clip_.Empty()) return;
    if (image && image->Empty()) image = nullptr;
    if (measuring_) {
        Fold(c);
        Fold(image ? image->id : 0);
        Fold(uv);
        Fold(tint);
        Fold(clip_);
        if (fill) Fold(*fill);
        if (grey_) Fold(grey_);
        ++quads_;
        return;
    }
    Vector2 ex = c[3] - c[0], ey = c[1] - c[0];
    float det = ex.x * ey.y - ex.y * ey.x;
    if (!(std::fabs(det) >= 1e-6f)) return;
    ++quads_;
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Far-off corners are clamped before they become pixel indices.
    auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
    Command cmd;
    cmd.kind = Command::Kind::Quad;
    cmd.rect = {std::max(clip_.x0, pixel(std::floor(minX))), std::max(clip_.y0, pixel(std::floor(minY))),
                std::min(clip_.x1, pixel(std::ceil(maxX))), std::min(clip_.y1, pixel(std::ceil(maxY)))};
    if (cmd.rect.Empty()) return;
    cmd.corners = c;
    cmd.image = image;
    cmd.uv = uv;
    cmd.tint = tint;
    cmd.grey = grey_;
    cmd.hasFill = fill != nullptr;
    if (fill) cmd.fill = *fill;
    pending_.push_back(cmd);
}

void SoftwareRenderer::RasterQuad(const Command& cmd, int yFrom, int yTo) const {
    const std::array<Vector2, 4>& c = cmd.corners;
    const PixelImage* image = cmd.image;
    const UvRect uv = cmd.uv;
    const Color tint = cmd.tint;
    const RadialFill* fill = cmd.hasFill ? &cmd.fill : nullptr;
    // p = o + s * ex + t * ey, with (s, t) in [0, 1).
    Vector2 o = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
    float det = ex.x * ey.y - ex.y * ey.x;
    const int x0 = cmd.rect.x0, x1 = cmd.rect.x1;
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
    if (y0 >= y1) return;
    const float dsdx = ey.y / det, dtdx = -ex.y / det;
    const float dsdy = -ey.x / det, dtdy = ex.x / det;
    // Row spans divide by the per-pixel steps: once per quad.
    const float invDsdx = dsdx != 0 ? 1 / dsdx : 0, invDtdx = dtdx != 0 ? 1 / dtdx : 0;
    const uint32_t tint8[4] = {To8(tint.r) + 1, To8(tint.g) + 1, To8(tint.b) + 1, To8(tint.a) + 1};
    const uint32_t solid = cmd.grey ? Grey(PixelImage::Pack(tint)) : PixelImage::Pack(tint);
    const bool plainTexels = tint8[0] == 256 && tint8[1] == 256 && tint8[2] == 256 && tint8[3] == 256;
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    const int w = surface_.width, h = surface_.height;
    // Fixed-point stepping holds textures up to 32767 texels a side.
    const bool fastTexels = image && image->width <= 32767 && image->height <= 32767;
    // Pixel by pixel, for pies and textures too large to step in fixed point; greyscale is chosen per quad.
    auto pixelByPixel = [&](auto grey, uint32_t* row, float s, float t, int from, int to) {
        for (int i = from; i < to; ++i) {
            float si = s + dsdx * static_cast<float>(i), ti = t + dtdx * static_cast<float>(i);
            if (si < 0 || si >= 1 || ti < 0 || ti >= 1) continue;
            if (fill && !InPie(*fill, si, ti)) continue;
            uint32_t src = solid;
            if (image) {
                float u = uv.u0 + si * du, v = uv.v0 + ti * dv;
                int tx =
                    std::clamp(static_cast<int>(u * static_cast<float>(image->width)), 0, image->width - 1);
                int ty =
                    std::clamp(static_cast<int>(v * static_cast<float>(image->height)), 0, image->height - 1);
                src = image->pixels[static_cast<size_t>(image->height - 1 - ty) * image->width + tx];
                if (!plainTexels) src = Modulate(src, tint8);
                if constexpr (decltype(grey)::value) src = Grey(src);
            }
            BlendPixel(row + i, src, Channel(src, 3));
        }
    };
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f - o.y;
        float px = static_cast<float>(x0) + 0.5f - o.x;
        float s = px * dsdx + py * dsdy, t = px * dtdx + py * dtdy;
        // The span of x where both s and t are inside [0, 1).
        float lo = 0, hi = static_cast<float>(x1 - x0);
        auto narrow = [&](float v, float dv_, float inverse) {
            if (dv_ == 0) {
                if (v < 0 || v >= 1) hi = -1;
                return;
            }
            float a = (0 - v) * inverse, b = (1 - v) * inverse;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        narrow(s, dsdx, invDsdx);
        narrow(t, dtdx, invDtdx);
        if (hi <= lo) continue;
        int from = static_cast<int>(std::ceil(lo - 1e-4f)), to = static_cast<int>(std::ceil(hi - 1e-4f));
        from = std::max(from, 0);
        to = std::min(to, x1 - x0);
        uint32_t* row = surface_.pixels.data() + static_cast<size_t>(h - 1 - y) * w + x0;
        if (fill || (image && !fastTexels)) {
            if (cmd.grey)
                pixelByPixel(std::true_type{}, row, s, t, from, to);
            else
                pixelByPixel(std::false_type{}, row, s, t, from, to);
            continue;
        }
        if (from >= to) continue;
        if (!image) {
            SolidSpan(row + from, to - from, solid, Channel(solid, 3));
            continue;
        }
        // Texel coordinates at the first pixel's centre, then per pixel.
        const double sf = static_cast<double>(s) + static_cast<double>(dsdx) * from;
        const double tf = static_cast<double>(t) + static_cast<double>(dtdx) * from;
        const int32_t tx = ToFixed((uv.u0 + sf * du) * image->width),
                      ty = ToFixed((uv.v0 + tf * dv) * image->height);
        const int32_t stepX = ToFixed(static_cast<double>(dsdx) * du * image->width);
        const int32_t stepY = ToFixed(static_cast<double>(dtdx) * dv * image->height);
        if (cmd.grey) {
            if (plainTexels)
                TexelSpan<true, true>(row + from, to - from, *image, tx, ty, stepX, stepY, tint8);
            else
                TexelSpan<false, true>(row + from, to - from, *image, tx, ty, stepX, stepY, tint8);
        } else if (plainTexels) {
            TexelSpan<true, false>(row + from, to - from, *image, tx, ty, stepX, stepY, tint8);
        } else {
            TexelSpan<false, false>(row + from, to - from, *image, tx, ty, stepX, stepY, tint8);
        }
    }
}

void SoftwareRenderer::FillRect(float x, float y, float width, float height, Color color) {
    DrawQuad({Vector2{x, y}, Vector2{x, y + height}, Vector2{x + width, y + height}, Vector2{x + width, y}},
             nullptr, {}, color);
}

void SoftwareRenderer::DrawCoverage(int x, int top, const uint8_t* coverage, int width, int height, int pitch,
                                    Color color) {
    if (!coverage || color.a <= 0 || width <= 0 || height <= 0) return;
    if (measuring_) {
        Fold(coverage);
        Fold(x);
        Fold(top);
        Fold(color);
        Fold(clip_);
        if (grey_) Fold(grey_);
        return;
    }
    Command cmd;
    cmd.kind = Command::Kind::Coverage;
    cmd.rect = PixelRect{x, top - height + 1, x + width, top + 1}.Intersect(clip_);
    if (cmd.rect.Empty()) return;
    cmd.tint = color;
    cmd.grey = grey_;
    cmd.coverage = coverage;
    cmd.x = x;
    cmd.top = top;
    cmd.pitch = pitch;
    pending_.push_back(cmd);
}

void SoftwareRenderer::RasterCoverage(const Command& cmd, int yFrom, int yTo) const {
    const uint32_t packed = PixelImage::Pack(cmd.tint);
    const uint32_t rgb = (cmd.grey ? Grey(packed) : packed) & 0x00ffffffu, alpha = To8(cmd.tint.a);
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* cov = cmd.coverage + static_cast<size_t>(cmd.top - y) * cmd.pitch;
        uint32_t* line =
            surface_.pixels.data() + static_cast<size_t>(surface_.height - 1 - y) * surface_.width;
        for (int px = cmd.rect.x0; px < cmd.rect.x1; ++px)
            BlendPixel(line + px, rgb, (cov[px - cmd.x] * alpha + 127) / 255);
    }
}

void SoftwareRenderer::RasterFill(const Command& cmd, int yFrom, int yTo) const {
    const uint32_t value = PixelImage::Pack(cmd.tint);
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
    for (int y = y0; y < y1; ++y) {
        uint32_t* line =
            surface_.pixels.data() + static_cast<size_t>(surface_.height - 1 - y) * surface_.width;
        SolidSpan(line + cmd.rect.x0, cmd.rect.x1 - cmd.rect.x0, value, 255);
    }
}

void SoftwareRenderer::Flush() const {
    if (pending_.empty()) return;
    // Band by band, so the rows being blended stay in the cache while every drawing passes over them.
    const int h = surface_.height;
    const int band = std::max(1, kBandBytes / (4 * surface_.width));
    for (int from = 0; from < h; from += band) {
        const int to = std::min(h, from + band);
        for (const Command& cmd : pending_) {
            if (cmd.rect.y1 <= from || cmd.rect.y0 >= to) continue;
            switch (cmd.kind) {
                case Command::Kind::Quad:
                    RasterQuad(cmd, from, to);
                    break;
                case Command::Kind::Coverage:
                    RasterCoverage(cmd, from, to);
                    break;
                case Command::Kind::Fill:
                    RasterFill(cmd, from, to);
                    break;
            }
        }
    }
    pending_.clear();
}

void SoftwareRenderer::DrawSegment(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA,
                                   Color colorB) {
    Vector2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-4f) return;
    Vector2 n{-d.y / len, d.x / len};
    // Colour changes along the segment: a few slices keep the gradient visible.
    int slices = std::clamp(static_cast<int>(len / 8), 1, 16);
    for (int i = 0; i < slices; ++i) {
        float f0 = static_cast<float>(i) / slices, f1 = static_cast<float>(i + 1) / slices,
              fm = (f0 + f1) / 2;
        Vector2 p0 = a + d * f0, p1 = a + d * f1;
        float w0 = (widthA + (widthB - widthA) * f0) / 2, w1 = (widthA + (widthB - widthA) * f1) / 2;
        Color col{colorA.r + (colorB.r - colorA.r) * fm, colorA.g + (colorB.g - colorA.g) * fm,
                  colorA.b + (colorB.b - colorA.b) * fm, colorA.a + (colorB.a - colorA.a) * fm};
        DrawQuad({p0 - n * w0, p0 + n * w0, p1 + n * w1, p1 - n * w1}, nullptr, {}, col);
    }
}

}  // namespace rt
