#include "SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= ((Channel(texel, i) * tint[i]) >> 8) << (8 * i);
    return out;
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
    surface_ = PixelImage(std::max(width, 1), std::max(height, 1));
    clip_ = Full();
    quads_ = 0;
}

void SoftwareRenderer::Clear(Color color) {
    signature_ = 14695981039346656037ull;
    Fold(surface_.width);
    Fold(surface_.height);
    Fold(color);
    quads_ = 0;
    if (measuring_) return;
    std::fill(surface_.pixels.begin(), surface_.pixels.end(), PixelImage::Pack(color));
    quads_ = 0;
}

void SoftwareRenderer::Load(const PixelImage& image) {
    if (image.width != surface_.width || image.height != surface_.height) return;
    std::copy(image.pixels.begin(), image.pixels.end(), surface_.pixels.begin());
}

Color SoftwareRenderer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_.width || y >= surface_.height) return Color::Clear();
    return PixelImage::Unpack(surface_.At(x, surface_.height - 1 - y));
}

void SoftwareRenderer::Blend(uint32_t* dst, uint32_t src, uint32_t alpha) {
    if (alpha >= 255) {
        *dst = src | 0xff000000u;
        return;
    }
    if (alpha == 0) return;
    uint32_t d = *dst, inv = 255 - alpha, out = 0;
    for (int i = 0; i < 3; ++i) {
        uint32_t c = (Channel(src, i) * alpha + Channel(d, i) * inv + 127) / 255;
        out |= c << (8 * i);
    }
    uint32_t a = alpha + (Channel(d, 3) * inv + 127) / 255;
    *dst = out | (std::min(a, 255u) << 24);
}

void SoftwareRenderer::DrawQuad(const std::array<Vector2, 4>& c, const PixelImage* image, UvRect uv, Color tint,
                                const RadialFill* fill) {
    if (tint.a <= 0 || clip_.Empty()) return;
    if (image && image->Empty()) image = nullptr;
    if (measuring_) {
        Fold(c);
        Fold(image ? image->id : 0);
        Fold(uv);
        Fold(tint);
        Fold(clip_);
        if (fill) Fold(*fill);
        ++quads_;
        return;
    }
    // p = o + s * ex + t * ey, with (s, t) in [0, 1).
    Vector2 o = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
    float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-6f) return;
    ++quads_;
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    int x0 = std::max(clip_.x0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(clip_.x1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(clip_.y0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(clip_.y1, static_cast<int>(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1) return;
    const float dsdx = ey.y / det, dtdx = -ex.y / det;
    const float dsdy = -ey.x / det, dtdy = ex.x / det;
    const uint32_t tint8[4] = {To8(tint.r) + 1, To8(tint.g) + 1, To8(tint.b) + 1, To8(tint.a) + 1};
    const uint32_t solid = PixelImage::Pack(tint);
    const bool plainTexels = tint8[0] == 256 && tint8[1] == 256 && tint8[2] == 256 && tint8[3] == 256;
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    const int w = surface_.width, h = surface_.height;
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f - o.y;
        float px = static_cast<float>(x0) + 0.5f - o.x;
        float s = px * dsdx + py * dsdy, t = px * dtdx + py * dtdy;
        // The span of x where both s and t are inside [0, 1).
        float lo = 0, hi = static_cast<float>(x1 - x0);
        auto narrow = [&](float v, float dv_) {
            if (dv_ == 0) {
                if (v < 0 || v >= 1) hi = -1;
                return;
            }
            float a = (0 - v) / dv_, b = (1 - v) / dv_;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        narrow(s, dsdx);
        narrow(t, dtdx);
        if (hi <= lo) continue;
        int from = static_cast<int>(std::ceil(lo - 1e-4f)), to = static_cast<int>(std::ceil(hi - 1e-4f));
        from = std::max(from, 0);
        to = std::min(to, x1 - x0);
        uint32_t* row = surface_.pixels.data() + static_cast<size_t>(h - 1 - y) * w + x0;
        for (int i = from; i < to; ++i) {
            float si = s + dsdx * static_cast<float>(i), ti = t + dtdx * static_cast<float>(i);
            if (si < 0 || si >= 1 || ti < 0 || ti >= 1) continue;
            if (fill && !InPie(*fill, si, ti)) continue;
            uint32_t src;
            if (image) {
                float u = uv.u0 + si * du, v = uv.v0 + ti * dv;
                int tx = std::clamp(static_cast<int>(u * static_cast<float>(image->width)), 0, image->width - 1);
                int ty = std::clamp(static_cast<int>(v * static_cast<float>(image->height)), 0,
                                    image->height - 1);
                src = image->pixels[static_cast<size_t>(image->height - 1 - ty) * image->width + tx];
                if (!plainTexels) src = Modulate(src, tint8);
            } else {
                src = solid;
            }
            Blend(row + i, src, Channel(src, 3));
        }
    }
}

void SoftwareRenderer::FillRect(float x, float y, float width, float height, Color color) {
    DrawQuad({Vector2{x, y}, Vector2{x, y + height}, Vector2{x + width, y + height}, Vector2{x + width, y}},
             nullptr, {}, color);
}

void SoftwareRenderer::DrawCoverage(int x, int top, const uint8_t* coverage, int width, int height, int pitch,
                                    Color color) {
    if (!coverage || color.a <= 0) return;
    if (measuring_) {
        Fold(coverage);
        Fold(x);
        Fold(top);
        Fold(color);
        Fold(clip_);
        return;
    }
    const uint32_t rgb = PixelImage::Pack(color) & 0x00ffffffu, alpha = To8(color.a);
    for (int row = 0; row < height; ++row) {
        int y = top - row;
        if (y < clip_.y0 || y >= clip_.y1) continue;
        uint32_t* line = surface_.pixels.data() + static_cast<size_t>(surface_.height - 1 - y) * surface_.width;
        for (int col = 0; col < width; ++col) {
            int px = x + col;
            if (px < clip_.x0 || px >= clip_.x1) continue;
            uint32_t a = (coverage[row * pitch + col] * alpha + 127) / 255;
            Blend(line + px, rgb, a);
        }
    }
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
        float f0 = static_cast<float>(i) / slices, f1 = static_cast<float>(i + 1) / slices, fm = (f0 + f1) / 2;
        Vector2 p0 = a + d * f0, p1 = a + d * f1;
        float w0 = (widthA + (widthB - widthA) * f0) / 2, w1 = (widthA + (widthB - widthA) * f1) / 2;
        Color col{colorA.r + (colorB.r - colorA.r) * fm, colorA.g + (colorB.g - colorA.g) * fm,
                  colorA.b + (colorB.b - colorA.b) * fm, colorA.a + (colorB.a - colorA.a) * fm};
        DrawQuad({p0 - n * w0, p0 + n * w0, p1 + n * w1, p1 - n * w1}, nullptr, {}, col);
    }
}

}  // namespace rt
