// The software renderer's spans against the plain blending formula: runs of every length (the wide paths
// work eight or four pixels at a time: AVX2 and SSE2 are both checked), texels of every kind of alpha,
// tints, flips and rotation, nearest and bilinear, in colour and in greyscale.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "window/SoftwareRenderer.h"

namespace {

using rt::Color;
using rt::PixelImage;
using rt::SoftwareRenderer;
using rt::Vector2;

const Color kBackground{0.2f, 0.4f, 0.6f, 1};

// src over dst with the source's alpha, 0..1 per channel.
Color Over(Color dst, Color src) {
    return {src.r * src.a + dst.r * (1 - src.a), src.g * src.a + dst.g * (1 - src.a),
            src.b * src.a + dst.b * (1 - src.a), 1};
}

::testing::AssertionResult Close(Color got, Color want) {
    const float tol = 1.5f / 255;
    if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol &&
        std::fabs(got.b - want.b) <= tol && std::fabs(got.a - want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

// A one-row texture of varied colours whose texels cycle through opaque, clear and partly clear ones,
// texel by texel or (runs) four at a time, as art has them.
PixelImage Strip(int width, bool runs) {
    PixelImage image(width, 1);
    static const uint8_t kAlphas[] = {255, 0, 128, 1, 254, 64};
    for (int x = 0; x < width; ++x)
        image.pixels[x] = PixelImage::Pack(static_cast<uint8_t>(x * 37), static_cast<uint8_t>(255 - x * 11),
                                           static_cast<uint8_t>(x * 5 + 3), kAlphas[(runs ? x / 4 : x) % 6]);
    image.id = PixelImage::NextId();
    return image;
}

// What a greyscale draw shows: the colour's luminance, its alpha kept.
Color GreyOf(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

TEST(SoftwareRenderer, TexturedRunsOfEveryLengthBlendLikeTheFormula) {
    struct Case {
        const char* name;
        Color tint;
        bool flip;
        bool runs;
        bool grey = false;
    };
    const Case cases[] = {{"plain", {1, 1, 1, 1}, false, false},
                          {"plain runs", {1, 1, 1, 1}, false, true},
                          {"tinted", {0.5f, 1, 0.25f, 0.8f}, false, false},
                          {"flipped", {1, 1, 1, 1}, true, false},
                          {"grey", {1, 1, 1, 1}, false, false, true},
                          {"grey runs", {1, 1, 1, 1}, false, true, true},
                          {"grey tinted", {0.5f, 1, 0.25f, 0.8f}, false, false, true},
                          {"grey tinted runs", {1, 0.3f, 0.6f, 1}, false, true, true},
                          {"grey flipped", {1, 1, 1, 1}, true, false, true}};
    for (bool wide : {true, false})
        for (const Case& c : cases)
            for (int width = 1; width <= 26; ++width) {
                const bool avx2 = SoftwareRenderer::SetAvx2Allowed(wide);
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(width) +
                             (avx2 ? " avx2" : " sse2"));
                SoftwareRenderer r(32, 4);
                r.Clear(kBackground);
                PixelImage strip = Strip(width, c.runs);
                // One texel per pixel: x 2 .. 2 + width, y 1..2.
                float x0 = 2, x1 = 2.0f + static_cast<float>(width);
                rt::UvRect uv = c.flip ? rt::UvRect{1, 0, 0, 1} : rt::UvRect{};
                r.SetGreyscale(c.grey);
                r.DrawQuad({Vector2{x0, 1}, Vector2{x0, 2}, Vector2{x1, 2}, Vector2{x1, 1}}, &strip, uv,
                           c.tint);
                // The same strip at y 3..4 once greyscale is off again: in colour.
                r.SetGreyscale(false);
                r.DrawQuad({Vector2{x0, 3}, Vector2{x0, 4}, Vector2{x1, 4}, Vector2{x1, 3}}, &strip, uv,
                           c.tint);
                for (int i = 0; i < width; ++i) {
                    Color texel = PixelImage::Unpack(strip.pixels[c.flip ? width - 1 - i : i]);
                    Color src{texel.r * c.tint.r, texel.g * c.tint.g, texel.b * c.tint.b, texel.a * c.tint.a};
                    EXPECT_TRUE(Close(r.GetPixel(2 + i, 1), Over(kBackground, c.grey ? GreyOf(src) : src)))
                        << "pixel " << i;
                    EXPECT_TRUE(Close(r.GetPixel(2 + i, 3), Over(kBackground, src))) << "pixel " << i;
                }
                EXPECT_TRUE(Close(r.GetPixel(1, 1), kBackground));
                EXPECT_TRUE(Close(r.GetPixel(2 + width, 1), kBackground));
                EXPECT_TRUE(Close(r.GetPixel(2, 0), kBackground));
                EXPECT_TRUE(Close(r.GetPixel(2, 2), kBackground));
            }
    SoftwareRenderer::SetAvx2Allowed(true);
}

TEST(SoftwareRenderer, SolidRunsAndCoverageBlendOverWhatIsThere) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(SoftwareRenderer::SetAvx2Allowed(wide) ? "avx2" : "sse2");
        for (int width = 1; width <= 19; ++width) {
            SCOPED_TRACE(width);
            SoftwareRenderer r(24, 2);
            r.Clear(kBackground);
            const Color half{1, 0, 0.5f, 0.5f};
            r.FillRect(1, 0, static_cast<float>(width), 1, half);
            for (int i = 0; i < width; ++i) EXPECT_TRUE(Close(r.GetPixel(1 + i, 0), Over(kBackground, half)));
            EXPECT_TRUE(Close(r.GetPixel(1 + width, 0), kBackground));
        }
        // A glyph's coverage scales the colour's alpha, on runs of every length (the last pixel clear).
        for (int width = 1; width <= 19; ++width) {
            SCOPED_TRACE(width);
            SoftwareRenderer r(24, 1);
            r.Clear(kBackground);
            std::vector<uint8_t> coverage(static_cast<size_t>(width));
            for (int i = 0; i < width; ++i)
                coverage[i] = static_cast<uint8_t>(i + 1 == width ? 0 : 255 - i * 13);
            const Color colour{1, 0.5f, 0.25f, 0.8f};
            r.DrawCoverage(2, 0, coverage.data(), width, 1, width, colour);
            for (int i = 0; i < width; ++i)
                EXPECT_TRUE(Close(r.GetPixel(2 + i, 0),
                                  Over(kBackground, Color{1, 0.5f, 0.25f, 0.8f * coverage[i] / 255.0f})))
                    << "pixel " << i;
            EXPECT_TRUE(Close(r.GetPixel(1, 0), kBackground));
            EXPECT_TRUE(Close(r.GetPixel(2 + width, 0), kBackground));
        }
    }
    SoftwareRenderer::SetAvx2Allowed(true);
}

// Bilinear sampling as a float reference does it: the four texels around the sample (clamped to the uv
// rectangle's texels), their alpha multiplied in before they are weighed, the tint and greyscale after,
// then the premultiplied colour over what is there.
Color BilinearReference(const PixelImage& image, float x, float y, int x0, int x1, int y0, int y1, Color tint,
                        bool grey, Color dst) {
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, x0, x1);
        ty = std::clamp(ty, y0, y1);
        Color c =
            PixelImage::Unpack(image.pixels[static_cast<size_t>(image.height - 1 - ty) * image.width + tx]);
        return Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    };
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float wx = fx - static_cast<float>(ix), wy = fy - static_cast<float>(iy);
    auto lerp = [](Color a, Color b, float w) {
        return Color{a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w,
                     a.a + (b.a - a.a) * w};
    };
    Color p = lerp(lerp(texel(ix, iy), texel(ix + 1, iy), wx),
                   lerp(texel(ix, iy + 1), texel(ix + 1, iy + 1), wx), wy);
    p = {p.r * tint.r * tint.a, p.g * tint.g * tint.a, p.b * tint.b * tint.a, p.a * tint.a};
    if (grey) {
        const float l = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        p = {l, l, l, p.a};
    }
    return {p.r + dst.r * (1 - p.a), p.g + dst.g * (1 - p.a), p.b + dst.b * (1 - p.a), 1};
}

::testing::AssertionResult Within(Color got, Color want, float tol) {
    if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol &&
        std::fabs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

TEST(SoftwareRenderer, BilinearSamplesWeighPremultipliedNeighboursInsideTheUvRectangle) {
    // Three texels across, two up: opaque, clear and partly clear ones of different colours.
    PixelImage image(3, 2);
    image.pixels = {PixelImage::Pack(Color{1, 1, 1, 1}),     PixelImage::Pack(Color{0, 0, 0, 0}),
                    PixelImage::Pack(Color{0, 0, 1, 0.5f}),  PixelImage::Pack(Color{1, 0, 0, 1}),
                    PixelImage::Pack(Color{0, 1, 0, 0.75f}), PixelImage::Pack(Color{0.2f, 0.6f, 1, 1})};
    image.id = PixelImage::NextId();
    struct Case {
        const char* name;
        rt::UvRect uv;
        Color tint;
        bool grey;
        int x0, x1, y0, y1;  // the texels the uv rectangle covers
    };
    const Case cases[] = {
        {"whole", {0, 0, 1, 1}, {1, 1, 1, 1}, false, 0, 2, 0, 1},
        {"tinted", {0, 0, 1, 1}, {0.5f, 1, 0.25f, 0.8f}, false, 0, 2, 0, 1},
        {"grey", {0, 0, 1, 1}, {1, 1, 1, 1}, true, 0, 2, 0, 1},
        {"flipped", {1, 0, 0, 1}, {1, 1, 1, 1}, false, 0, 2, 0, 1},
        // The two right texels of the bottom row: nothing of the others reaches in.
        {"part", {1 / 3.0f, 0, 1, 0.5f}, {1, 0.6f, 0.6f, 1}, false, 1, 2, 0, 0},
    };
    for (bool wide : {true, false})
        for (const Case& c : cases)
            for (int width = 1; width <= 19; ++width) {
                const bool avx2 = SoftwareRenderer::SetAvx2Allowed(wide);
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(width) +
                             (avx2 ? " avx2" : " sse2"));
                SoftwareRenderer r(24, 6);
                r.Clear(kBackground);
                r.SetGreyscale(c.grey);
                const float x0 = 2, x1 = 2.0f + static_cast<float>(width);
                r.DrawQuad({Vector2{x0, 1}, Vector2{x0, 5}, Vector2{x1, 5}, Vector2{x1, 1}}, &image, c.uv,
                           c.tint, nullptr, true);
                const float du = c.uv.u1 - c.uv.u0, dv = c.uv.v1 - c.uv.v0;
                for (int y = 1; y < 5; ++y)
                    for (int i = 0; i < width; ++i) {
                        const float u =
                            c.uv.u0 + du * (static_cast<float>(i) + 0.5f) / static_cast<float>(width);
                        const float v = c.uv.v0 + dv * (static_cast<float>(y - 1) + 0.5f) / 4;
                        const Color want = BilinearReference(image, u * 3, v * 2, c.x0, c.x1, c.y0, c.y1,
                                                             c.tint, c.grey, kBackground);
                        EXPECT_TRUE(Within(r.GetPixel(2 + i, y), want, 3.0f / 255))
                            << "pixel " << i << ", " << y;
                    }
                EXPECT_TRUE(Close(r.GetPixel(1, 2), kBackground));
                EXPECT_TRUE(Close(r.GetPixel(2 + width, 2), kBackground));
            }
    SoftwareRenderer::SetAvx2Allowed(true);

    // A wider picture drawn larger (eight pixels read at most nine neighbouring texels), smaller by up to
    // half (at most sixteen) and smaller still, forwards and flipped, nearest and bilinear: the same samples
    // eight and four pixels at a time.
    const PixelImage strip = Strip(37, false);
    for (bool smooth : {true, false})
        for (bool flip : {false, true})
            for (float drawn : {90.0f, 37.0f, 25.0f, 20.0f, 19.0f, 15.0f}) {
                std::vector<Color> pictures[2];
                for (bool wide : {true, false}) {
                    SoftwareRenderer::SetAvx2Allowed(wide);
                    SoftwareRenderer r(100, 1);
                    r.Clear(kBackground);
                    const rt::UvRect uv = flip ? rt::UvRect{1, 0, 0, 1} : rt::UvRect{};
                    r.DrawQuad({Vector2{3, 0}, Vector2{3, 1}, Vector2{3 + drawn, 1}, Vector2{3 + drawn, 0}},
                               &strip, uv, Color{1, 1, 1, 1}, nullptr, smooth);
                    for (int x = 0; x < 100; ++x) pictures[wide].push_back(r.GetPixel(x, 0));
                }
                for (int x = 0; x < 100; ++x)
                    EXPECT_TRUE(Within(pictures[1][x], pictures[0][x], 2.0f / 255))
                        << (smooth ? "bilinear " : "nearest ") << (flip ? "flipped " : "") << drawn
                        << " pixel " << x;
            }
    SoftwareRenderer::SetAvx2Allowed(true);

    // Half way between an opaque white texel and a clear one: half white over the background, not the dark
    // fringe that weighing unpremultiplied colours gives.
    PixelImage edge(2, 1);
    edge.pixels = {PixelImage::Pack(Color{1, 1, 1, 1}), PixelImage::Pack(Color{0, 0, 0, 0})};
    edge.id = PixelImage::NextId();
    SoftwareRenderer r(20, 1);
    r.Clear(kBackground);
    r.DrawQuad({Vector2{0, 0}, Vector2{0, 1}, Vector2{20, 1}, Vector2{20, 0}}, &edge, {}, Color{1, 1, 1, 1},
               nullptr, true);
    // Pixel 9's centre is 0.45 of the way from texel 0's centre to texel 1's.
    const Color mid = r.GetPixel(9, 0);
    EXPECT_TRUE(Within(
        mid,
        Color{0.55f + kBackground.r * 0.45f, 0.55f + kBackground.g * 0.45f, 0.55f + kBackground.b * 0.45f, 1},
        3.0f / 255));
    EXPECT_TRUE(Close(r.GetPixel(2, 0), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Close(r.GetPixel(18, 0), kBackground));
}

TEST(SoftwareRenderer, AnUprightQuadShowsOnEachRowTheTexelRowUnderIt) {
    // Five texel rows of distinct colours (one partly clear, or all opaque: then the rows that show one texel
    // row again are copies of the first), three texels across; the quad's bottom and top edges fall between
    // pixel centres, and v may run downwards (a vertical flip).
    PixelImage image(3, 5);
    const float bottom = 1.3f, top = 11.7f;
    for (bool opaque : {false, true})
        for (bool flip : {false, true})
            for (bool wide : {true, false}) {
                SCOPED_TRACE(std::string(flip ? "flipped" : "upright") + (wide ? " avx2" : " sse2") +
                             (opaque ? " opaque" : " one row partly clear"));
                for (int row = 0; row < 5; ++row)
                    for (int x = 0; x < 3; ++x)
                        image.pixels[static_cast<size_t>(4 - row) * 3 + x] = PixelImage::Pack(
                            static_cast<uint8_t>(row * 60), static_cast<uint8_t>(x * 100),
                            static_cast<uint8_t>(255 - row * 50), row == 2 && !opaque ? 128 : 255);
                image.id = PixelImage::NextId();
                SoftwareRenderer::SetAvx2Allowed(wide);
                SoftwareRenderer r(10, 14);
                r.Clear(kBackground);
                const rt::UvRect uv = flip ? rt::UvRect{0, 1, 1, 0} : rt::UvRect{};
                r.DrawQuad({Vector2{2, bottom}, Vector2{2, top}, Vector2{8, top}, Vector2{8, bottom}}, &image,
                           uv, Color{1, 1, 1, 1});
                for (int y = 0; y < 14; ++y) {
                    const float centre = static_cast<float>(y) + 0.5f;
                    if (centre < bottom || centre >= top) {
                        EXPECT_TRUE(Close(r.GetPixel(4, y), kBackground)) << "row " << y;
                        continue;
                    }
                    int row = static_cast<int>((centre - bottom) / (top - bottom) * 5);
                    if (flip) row = 4 - row;
                    for (int x = 2; x < 8; ++x) {
                        const int column = (x - 2) / 2;
                        const Color texel =
                            PixelImage::Unpack(image.pixels[static_cast<size_t>(4 - row) * 3 + column]);
                        EXPECT_TRUE(Close(r.GetPixel(x, y), Over(kBackground, texel)))
                            << "row " << y << " x " << x;
                    }
                }
            }
    SoftwareRenderer::SetAvx2Allowed(true);
}

TEST(SoftwareRenderer, UprightBilinearQuadsOfManyRowsMatchTheFourPixelSpans) {
    // A 5 x 4 picture of varied colours and alphas drawn bilinearly on quads taller than it (texel rows shared
    // by several pixel rows), as tall and shorter, upright and flipped, plain and tinted: the wide spans give
    // what the four-pixel ones give.
    PixelImage image(5, 4);
    static const uint8_t kAlphas[] = {255, 0, 128, 255, 64, 255, 200};
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = PixelImage::Pack(static_cast<uint8_t>(i * 53), static_cast<uint8_t>(255 - i * 29),
                                           static_cast<uint8_t>(i * 17 + 40), kAlphas[i % 7]);
    image.id = PixelImage::NextId();
    for (float tall : {37.0f, 4.0f, 2.5f})
        for (bool flip : {false, true})
            for (Color tint : {Color{1, 1, 1, 1}, Color{0.5f, 1, 0.8f, 0.7f}}) {
                std::vector<Color> pictures[2];
                for (bool wide : {true, false}) {
                    SoftwareRenderer::SetAvx2Allowed(wide);
                    SoftwareRenderer r(30, 42);
                    r.Clear(kBackground);
                    const rt::UvRect uv = flip ? rt::UvRect{1, 1, 0, 0} : rt::UvRect{};
                    r.DrawQuad({Vector2{2.3f, 1.6f}, Vector2{2.3f, 1.6f + tall}, Vector2{26.7f, 1.6f + tall},
                                Vector2{26.7f, 1.6f}},
                               &image, uv, tint, nullptr, true);
                    for (int y = 0; y < 42; ++y)
                        for (int x = 0; x < 30; ++x) pictures[wide].push_back(r.GetPixel(x, y));
                }
                // The spans weigh along x and y in either order, each step rounded: a level or two apart.
                for (size_t i = 0; i < pictures[0].size(); ++i)
                    EXPECT_TRUE(Within(pictures[1][i], pictures[0][i], 3.0f / 255))
                        << "height " << tall << (flip ? " flipped" : "") << " tint " << tint.a << " pixel "
                        << i % 30 << ", " << i / 30;
            }
    SoftwareRenderer::SetAvx2Allowed(true);
}

TEST(SoftwareRenderer, ARotatedQuadSamplesTheTexelUnderEachPixel) {
    // A 2 x 2 texture (bottom row red, green; top row blue, white) turned a quarter: its bottom-left texel
    // lands at the top left of the square.
    PixelImage image(2, 2);
    image.pixels = {PixelImage::Pack(Color{0, 0, 1, 1}), PixelImage::Pack(Color{1, 1, 1, 1}),
                    PixelImage::Pack(Color{1, 0, 0, 1}), PixelImage::Pack(Color{0, 1, 0, 1})};
    image.id = PixelImage::NextId();
    SoftwareRenderer r(10, 10);
    r.Clear(kBackground);
    // Corners lower-left, upper-left, upper-right, lower-right of the texture, turned clockwise.
    r.DrawQuad({Vector2{1, 9}, Vector2{9, 9}, Vector2{9, 1}, Vector2{1, 1}}, &image, {}, Color{1, 1, 1, 1});
    EXPECT_TRUE(Close(r.GetPixel(3, 7), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Close(r.GetPixel(3, 3), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Close(r.GetPixel(7, 7), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Close(r.GetPixel(7, 3), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Close(r.GetPixel(0, 5), kBackground));
    EXPECT_TRUE(Close(r.GetPixel(9, 5), kBackground));
}

TEST(SoftwareRenderer, GreyscaleCoversSolidQuadsMasksRotationAndPiesButNotTheClear) {
    const Color orange{1, 0.5f, 0, 1}, halfCyan{0, 1, 1, 0.5f};
    // A 2 x 2 texture: bottom row red, green; top row blue, half-clear white.
    PixelImage image(2, 2);
    const Color texels[4] = {{0, 0, 1, 1}, {1, 1, 1, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1}};
    for (int i = 0; i < 4; ++i) image.pixels[i] = PixelImage::Pack(texels[i]);
    image.id = PixelImage::NextId();
    SoftwareRenderer r(30, 10);
    r.SetGreyscale(true);
    r.Clear(orange);
    EXPECT_TRUE(Close(r.GetPixel(29, 9), orange));
    r.Clear(kBackground);
    r.FillRect(0, 0, 4, 4, halfCyan);
    const uint8_t coverage[] = {255, 128};
    r.DrawCoverage(0, 6, coverage, 2, 1, 2, orange);
    // Turned a quarter clockwise (texels stepped along both axes): the bottom-left texel lands top left.
    r.DrawQuad({Vector2{10, 9}, Vector2{18, 9}, Vector2{18, 1}, Vector2{10, 1}}, &image, {},
               Color{1, 1, 1, 1});
    // A half pie keeps the right half, drawn pixel by pixel.
    rt::RadialFill pie;
    pie.start = -1.5707963f;
    pie.sweep = 3.1415926f;
    r.DrawQuad({Vector2{20, 1}, Vector2{20, 9}, Vector2{28, 9}, Vector2{28, 1}}, &image, {},
               Color{1, 1, 1, 1}, &pie);
    EXPECT_TRUE(Close(r.GetPixel(1, 1), Over(kBackground, GreyOf(halfCyan))));
    EXPECT_TRUE(Close(r.GetPixel(0, 6), GreyOf(orange)));
    EXPECT_TRUE(Close(r.GetPixel(1, 6), Over(kBackground, GreyOf(Color{1, 0.5f, 0, 128 / 255.0f}))));
    EXPECT_TRUE(Close(r.GetPixel(12, 7), GreyOf(texels[2])));
    EXPECT_TRUE(Close(r.GetPixel(12, 3), GreyOf(texels[3])));
    EXPECT_TRUE(Close(r.GetPixel(16, 7), GreyOf(texels[0])));
    EXPECT_TRUE(Close(r.GetPixel(16, 3), Over(kBackground, GreyOf(texels[1]))));
    EXPECT_TRUE(Close(r.GetPixel(26, 3), GreyOf(texels[3])));
    EXPECT_TRUE(Close(r.GetPixel(26, 7), Over(kBackground, GreyOf(texels[1]))));
    EXPECT_TRUE(Close(r.GetPixel(22, 3), kBackground));
}

TEST(SoftwareRenderer, GreyscaleChangesTheFrameSignature) {
    PixelImage image(1, 1);
    image.pixels[0] = PixelImage::Pack(Color{1, 0, 0, 1});
    image.id = PixelImage::NextId();
    const uint8_t coverage[] = {255};
    auto signature = [&](bool greyQuad, bool greyMask) {
        SoftwareRenderer r(8, 8);
        r.SetMeasuring(true);
        r.Clear(kBackground);
        r.SetGreyscale(greyQuad);
        r.DrawQuad({Vector2{0, 0}, Vector2{0, 4}, Vector2{4, 4}, Vector2{4, 0}}, &image, {},
                   Color{1, 1, 1, 1});
        r.SetGreyscale(greyMask);
        r.DrawCoverage(5, 5, coverage, 1, 1, 1, Color{0, 1, 0, 1});
        return r.GetSignature();
    };
    const uint64_t colour = signature(false, false);
    EXPECT_EQ(signature(false, false), colour);
    EXPECT_NE(signature(true, false), colour);
    EXPECT_NE(signature(false, true), colour);
    EXPECT_NE(signature(true, false), signature(false, true));
}

}  // namespace

namespace {

// The pixels of a surface that differ from the background, as "x,y" texts, bottom-up.
std::vector<std::string> Drawn(const SoftwareRenderer& r) {
    std::vector<std::string> out;
    for (int y = 0; y < r.GetHeight(); ++y)
        for (int x = 0; x < r.GetWidth(); ++x)
            if (!Close(r.GetPixel(x, y), kBackground))
                out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

TEST(SoftwareRenderer, LinesAreOnePixelThinOnEveryColumnOrRowTheyPass) {
    struct Case {
        const char* name;
        Vector2 a, b;
        std::vector<std::string> pixels;
    };
    const Case cases[] = {
        {"level", {1.5f, 2.5f}, {4.5f, 2.5f}, {"1,2", "2,2", "3,2", "4,2"}},
        {"backwards diagonal", {5, 5}, {1, 1}, {"1,1", "2,2", "3,3", "4,4"}},
        {"steep", {2.5f, 0.5f}, {3.5f, 4.5f}, {"2,0", "2,1", "3,2", "3,3", "3,4"}},
        {"shorter than a pixel", {6.2f, 6.2f}, {6.4f, 6.3f}, {"6,6"}},
        {"clipped by the surface", {-20, 3.5f}, {2.5f, 3.5f}, {"0,3", "1,3", "2,3"}},
        // Far-off ends (a point projected from far away) are cut before any pixel is walked.
        {"far off", {-1e6f, 7.5f}, {1e6f, 7.5f}, {"0,7", "1,7", "2,7", "3,7", "4,7", "5,7", "6,7", "7,7"}},
    };
    for (const Case& c : cases) {
        SoftwareRenderer r(8, 8);
        r.Clear(kBackground);
        r.DrawLine(c.a, c.b, {1, 0, 0, 1});
        std::vector<std::string> want = c.pixels;
        std::vector<std::string> got = Drawn(r);
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << c.name;
    }
}

TEST(SoftwareRenderer, LinesBlendTheirColourInsideTheClipAndCountInTheSignature) {
    SoftwareRenderer r(8, 8);
    r.Clear(kBackground);
    r.SetClip({0, 0, 4, 8});
    const Color half{1, 1, 1, 0.5f};
    r.DrawLine({0, 1.5f}, {8, 1.5f}, half);
    EXPECT_TRUE(Close(r.GetPixel(3, 1), Over(kBackground, half)));
    EXPECT_TRUE(Close(r.GetPixel(4, 1), kBackground));  // outside the clip
    r.SetGreyscale(true);
    r.DrawLine({0, 5.5f}, {8, 5.5f}, {1, 0, 0, 1});
    EXPECT_TRUE(Close(r.GetPixel(2, 5), GreyOf({1, 0, 0, 1})));

    auto signature = [&](Vector2 b) {
        r.SetMeasuring(true);
        r.Clear(kBackground);
        r.DrawLine({0, 0}, b, {1, 0, 0, 1});
        r.SetMeasuring(false);
        return r.GetSignature();
    };
    EXPECT_EQ(signature({5, 5}), signature({5, 5}));
    EXPECT_NE(signature({5, 5}), signature({5, 6}));
}

}  // namespace

namespace {

// What lies under an upright opaque drawing is skipped band by band: the picture must not change for it, and
// anything not wholly opaque (a translucent texel or tint) must still show what is under.
TEST(SoftwareRenderer, WhatAnOpaqueDrawingCoversStaysCoveredAndNothingElseIsLost) {
    const Color green{0, 1, 0, 1}, halfGreen{0, 1, 0, 0.5f}, under{1, 0, 0, 1}, over{0, 0, 1, 0.5f};
    auto picture = [](Color texel) {
        PixelImage image(2, 2);
        for (uint32_t& p : image.pixels) p = PixelImage::Pack(texel);
        image.id = PixelImage::NextId();
        return image;
    };
    const PixelImage opaque = picture(green), translucent = picture(halfGreen);
    auto quad = [](float x0, float y0, float x1, float y1) {
        return std::array<Vector2, 4>{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    };
    struct Case {
        const char* name;
        const PixelImage* image;
        Color tint;
        Color expected;  // under the translucent blue drawn last
    };
    const Case cases[] = {
        {"opaque picture", &opaque, Color::White(), Over(green, over)},
        {"opaque colour", nullptr, green, Over(green, over)},
        {"translucent texels", &translucent, Color::White(), Over(Over(under, halfGreen), over)},
        {"translucent tint", &opaque, {1, 1, 1, 0.5f}, Over(Over(under, halfGreen), over)},
    };
    for (const Case& c : cases) {
        SoftwareRenderer r(8, 300);  // more than one band
        r.Clear(kBackground);
        r.DrawQuad(quad(0, 0, 8, 300), nullptr, {}, under);
        r.DrawQuad(quad(0, 0, 8, 300), c.image, {}, c.tint);
        r.DrawQuad(quad(0, 0, 8, 300), nullptr, {}, over);
        for (int y : {1, 150, 298})
            EXPECT_TRUE(Close(r.GetPixel(3, y), c.expected)) << c.name << " row " << y;
    }
    // Narrower than the surface: the rest of the row keeps what was under.
    SoftwareRenderer r(8, 8);
    r.Clear(kBackground);
    r.DrawQuad(quad(0, 0, 8, 8), nullptr, {}, under);
    r.DrawQuad(quad(0, 0, 6, 8), &opaque, {}, Color::White());
    EXPECT_TRUE(Close(r.GetPixel(2, 2), green));
    EXPECT_TRUE(Close(r.GetPixel(7, 2), under));
}

// Opaque drawings side by side (a grid of tiles) hide what is under them only where together they reach
// from edge to edge: a gap between them, or rows that one of them leaves, still show what was drawn before.
TEST(SoftwareRenderer, OpaqueTilesSideBySideCoverTheRowsTheyFillAndNoOthers) {
    const Color green{0, 1, 0, 1}, under{1, 0, 0, 1}, over{0, 0, 1, 0.5f};
    PixelImage opaque(2, 2);
    for (uint32_t& p : opaque.pixels) p = PixelImage::Pack(green);
    opaque.id = PixelImage::NextId();
    auto quad = [](float x0, float y0, float x1, float y1) {
        return std::array<Vector2, 4>{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    };
    struct Probe {
        int x, y;
        Color expected;
    };
    struct Case {
        const char* name;
        std::array<float, 4> left, right;  // x0, y0, x1, y1
        std::vector<Probe> probes;
    };
    const Color covered = Over(green, over), shown = Over(under, over);
    const Case cases[] = {
        {"meeting over every row", {0, 0, 5, 300}, {5, 0, 8, 300}, {{2, 10, covered}, {6, 150, covered}, {7, 290, covered}}},
        {"a gap between them", {0, 0, 3, 300}, {4, 0, 8, 300}, {{2, 150, covered}, {3, 150, shown}, {5, 150, covered}}},
        {"one shorter than the other", {0, 0, 5, 300}, {5, 0, 8, 200}, {{6, 100, covered}, {6, 250, shown}, {2, 250, covered}}},
        {"overlapping, drawn right first", {3, 0, 8, 300}, {0, 0, 4, 300}, {{1, 150, covered}, {7, 150, covered}}},
    };
    for (const Case& c : cases) {
        SoftwareRenderer r(8, 300);  // more than one band
        r.Clear(kBackground);
        r.DrawQuad(quad(0, 0, 8, 300), nullptr, {}, under);
        r.DrawQuad(quad(c.left[0], c.left[1], c.left[2], c.left[3]), &opaque, {}, Color::White());
        r.DrawQuad(quad(c.right[0], c.right[1], c.right[2], c.right[3]), &opaque, {}, Color::White());
        r.DrawQuad(quad(0, 0, 8, 300), nullptr, {}, over);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Close(r.GetPixel(p.x, p.y), p.expected)) << c.name << " at " << p.x << ", " << p.y;
    }
}

// A stage's baked tiles over its backdrop, as a moving camera leaves them: a grid whose seams fall between
// pixel centres and whose outer tiles the screen's edges cut narrow. They hide the backdrop and the clear
// everywhere but a few rows at the seam between the grid's two rows (bands are halved down to eight rows),
// and the picture is the one drawn without the backdrop at all.
TEST(SoftwareRenderer, AGridOfTilesCutByTheScreensEdgesHidesWhatIsUnderIt) {
    auto quad = [](float x0, float y0, float x1, float y1) {
        return std::array<Vector2, 4>{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    };
    PixelImage tile(16, 16), backdrop = Strip(16, true);
    for (size_t i = 0; i < tile.pixels.size(); ++i)
        tile.pixels[i] = PixelImage::Pack(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 3), 90, 255);
    tile.id = PixelImage::NextId();
    const float columns[] = {-300.3f, 70.4f, 70.1f, 520.6f, 520.2f, 900};  // 70 and 120 pixels on screen
    const float rows[] = {-100, 150.3f, 150.1f, 500};
    auto frame = [&](SoftwareRenderer& r, bool withBackdrop) {
        r.Clear(kBackground);
        if (withBackdrop) r.DrawQuad(quad(0, 0, 640, 360), &backdrop, {}, Color::White(), nullptr, true);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                r.DrawQuad(quad(columns[2 * x], rows[2 * y], columns[2 * x + 1], rows[2 * y + 1]), &tile, {},
                           Color::White());
        r.DrawQuad(quad(0, 0, 640, 360), nullptr, {}, {0, 0, 0.1f, 0.5f});  // a dim layer over it all
    };
    SoftwareRenderer with(640, 360), without(640, 360);  // bands of 102 rows
    frame(with, true);
    frame(without, false);
    EXPECT_TRUE(with.GetSurface().pixels == without.GetSurface().pixels);
    // The tiles' rows (150 and 210 of each column: the seam row is drawn by both) and the dim layer's 360.
    const long tilesAndDim = 3 * (151 + 210) + 360;
    EXPECT_GE(with.GetRasteredRowCount(), tilesAndDim);
    EXPECT_LE(with.GetRasteredRowCount(), tilesAndDim + 2 * 8)
        << "the backdrop and the clear at the seam only";
}

// A picture of one colour draws as that colour times the tint, sampled near or between texels, opaque or
// not, over what is there.
TEST(SoftwareRenderer, APictureOfOneColourDrawsAsItsColourTimesTheTint) {
    struct Case {
        const char* name;
        Color texel, tint;
        bool bilinear;
    };
    const Case cases[] = {
        {"white, tinted translucent (a dim layer)", {1, 1, 1, 1}, {0.02f, 0.03f, 0.06f, 0.7f}, true},
        {"coloured, untinted, nearest", {0.8f, 0.4f, 0.2f, 1}, Color::White(), false},
        {"translucent texels, tinted", {0.5f, 1, 0.25f, 0.5f}, {1, 0.5f, 1, 0.8f}, true},
    };
    for (const Case& c : cases) {
        PixelImage image(8, 8);
        for (uint32_t& p : image.pixels) p = PixelImage::Pack(c.texel);
        image.id = PixelImage::NextId();
        SoftwareRenderer r(40, 20);
        r.Clear(kBackground);
        r.DrawQuad({Vector2{3.5f, 2}, Vector2{3.5f, 17}, Vector2{36, 17}, Vector2{36, 2}}, &image, {}, c.tint,
                   nullptr, c.bilinear);
        const Color texel = PixelImage::Unpack(image.pixels[0]);
        const Color want = Over(
            kBackground, {texel.r * c.tint.r, texel.g * c.tint.g, texel.b * c.tint.b, texel.a * c.tint.a});
        for (int x : {4, 20, 35}) EXPECT_TRUE(Close(r.GetPixel(x, 9), want)) << c.name << " at " << x;
        EXPECT_TRUE(Close(r.GetPixel(2, 9), kBackground)) << c.name;
    }
}

// A screen that reuses what stays the same: once two frames in a row start with the same calls, the frames
// after them copy those calls' pixels from the kept picture, and every frame shows what drawing it whole shows
// (over several bands, with a bilinear backdrop, a moving piece and a picture whose pixels change).
TEST(SoftwareRenderer, FrameReuseCopiesTheUnchangedLeadingCallsAndDrawsWhatTheWholeFrameDraws) {
    auto quad = [](float x0, float y0, float x1, float y1) {
        return std::array<Vector2, 4>{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    };
    PixelImage backdrop = Strip(16, true), art = Strip(12, false);
    auto frame = [&](SoftwareRenderer& r, float moving) {
        r.Clear(kBackground);
        r.DrawQuad(quad(0, 0, 64, 400), &backdrop, {}, Color::White(), nullptr, true);
        r.DrawQuad(quad(5, 30, 40, 370), &art, {}, {1, 1, 1, 0.75f});
        r.DrawQuad(quad(moving, 100, moving + 9, 300), nullptr, {}, {0.9f, 0.1f, 0.2f, 0.6f});
        r.DrawQuad(quad(50, 10, 60, 20), &art, {}, Color::White());
    };
    SoftwareRenderer reused(64, 400), whole(64, 400);  // more than one band
    reused.SetFrameReuse(true);
    // Frame 4's new pixels end the shared calls at the backdrop; frame 5 copies those and pictures three again.
    const std::vector<size_t> expected{0, 0, 3, 3, 0, 2, 3};
    for (int f = 0; f < static_cast<int>(expected.size()); ++f) {
        if (f == 4) art.id = PixelImage::NextId();  // new pixels under the same picture
        for (int x = 0; x < 12; ++x) art.pixels[x] = PixelImage::Pack(40, 200, 90, f < 4 ? 255 : 128);
        frame(reused, 3.0f * f);
        frame(whole, 3.0f * f);
        const PixelImage& a = reused.GetSurface();
        const PixelImage& b = whole.GetSurface();
        EXPECT_EQ(reused.GetReusedCount(), expected[f]) << "frame " << f;
        EXPECT_TRUE(a.pixels == b.pixels) << "frame " << f;
    }
}

}  // namespace

// A screen that keeps its last picture draws again only the rows some call changed (a call moved, made,
// dropped, reordered, or over new pixels, by its old and its new rows; a glyph mask only when it is unnamed),
// and every frame shows what drawing it whole shows.
TEST(SoftwareRenderer, FrameReuseRedrawsOnlyTheRowsACallChanged) {
    auto quad = [](float x0, float y0, float x1, float y1) {
        return std::array<Vector2, 4>{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    };
    PixelImage backdrop = Strip(16, true), art = Strip(12, false);
    const uint8_t glyph[4] = {255, 128, 64, 0};
    const Color red{0.9f, 0.1f, 0.2f, 0.6f}, blue{0.1f, 0.2f, 0.9f, 0.7f};
    struct Frame {
        const char* name;
        float moving;          // bottom of a translucent box that moves
        bool swapped;          // two overlapping boxes drawn in the other order (the first one's rows)
        bool newArt;           // the art's pixels change under a new name
        bool unnamedGlyph;     // a glyph mask drawn without a name
        std::vector<std::pair<int, int>> rows;  // the rows drawn again
    };
    const std::vector<Frame> frames{
        {"first frame", 100, false, false, false, {{0, 400}}},
        {"the same again", 100, false, false, false, {}},
        {"the box moves up", 110, false, false, false, {{100, 150}}},
        {"it stays", 110, false, false, false, {}},
        {"two boxes change places", 110, true, false, false, {{200, 260}}},
        {"new pixels under the art", 110, true, true, false, {{30, 70}}},
        {"an unnamed mask", 110, true, true, true, {{380, 382}}},
        {"it is drawn again", 110, true, true, true, {{380, 382}}},
    };
    auto draw = [&](SoftwareRenderer& r, const Frame& f) {
        r.Clear(kBackground);
        r.DrawQuad(quad(0, 0, 320, 400), &backdrop, {}, Color::White(), nullptr, true);
        r.DrawQuad(quad(5, 30, 40, 70), &art, {}, {1, 1, 1, 0.75f});
        r.DrawQuad(quad(60, f.moving, 90, f.moving + 40), nullptr, {}, red);
        auto under = [&] { r.DrawQuad(quad(100, 200, 150, 260), nullptr, {}, blue); };
        auto over = [&] { r.DrawQuad(quad(120, 230, 170, 290), nullptr, {}, red); };
        if (f.swapped) {
            over();
            under();
        } else {
            under();
            over();
        }
        r.DrawCoverage(200, 350, glyph, 2, 2, 2, Color::White(), 7);
        if (f.unnamedGlyph) r.DrawCoverage(210, 381, glyph, 2, 2, 2, Color::White());
    };
    SoftwareRenderer reused(320, 400), whole(320, 400);  // more than one band
    reused.SetFrameReuse(true);
    for (const Frame& f : frames) {
        if (f.newArt && art.pixels[0] != PixelImage::Pack(10, 20, 30, 255)) {
            art.pixels[0] = PixelImage::Pack(10, 20, 30, 255);
            art.id = PixelImage::NextId();
        }
        draw(reused, f);
        draw(whole, f);
        const PixelImage& a = reused.GetSurface();
        const PixelImage& b = whole.GetSurface();
        EXPECT_EQ(reused.GetRedrawnRows(), f.rows) << f.name;
        EXPECT_EQ(reused.GetRedrawnPixelCount(), [&] {
            long n = 0;
            for (const auto& [y0, y1] : f.rows) n += (y1 - y0) * 320L;
            return n;
        }()) << f.name;
        EXPECT_TRUE(a.pixels == b.pixels) << f.name;
    }
}
