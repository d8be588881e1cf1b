// The software renderer's spans against the plain blending formula: runs of every length (the wide paths
// work four pixels at a time), texels of every kind of alpha, tints, flips and rotation, in colour and in
// greyscale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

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
    for (const Case& c : cases)
        for (int width = 1; width <= 26; ++width) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(width));
            SoftwareRenderer r(32, 4);
            r.Clear(kBackground);
            PixelImage strip = Strip(width, c.runs);
            // One texel per pixel: x 2 .. 2 + width, y 1..2.
            float x0 = 2, x1 = 2.0f + static_cast<float>(width);
            rt::UvRect uv = c.flip ? rt::UvRect{1, 0, 0, 1} : rt::UvRect{};
            r.SetGreyscale(c.grey);
            r.DrawQuad({Vector2{x0, 1}, Vector2{x0, 2}, Vector2{x1, 2}, Vector2{x1, 1}}, &strip, uv, c.tint);
            // The same strip at y 3..4 once greyscale is off again: in colour.
            r.SetGreyscale(false);
            r.DrawQuad({Vector2{x0, 3}, Vector2{x0, 4}, Vector2{x1, 4}, Vector2{x1, 3}}, &strip, uv, c.tint);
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
}

TEST(SoftwareRenderer, SolidRunsAndCoverageBlendOverWhatIsThere) {
    for (int width = 1; width <= 9; ++width) {
        SCOPED_TRACE(width);
        SoftwareRenderer r(12, 2);
        r.Clear(kBackground);
        const Color half{1, 0, 0.5f, 0.5f};
        r.FillRect(1, 0, static_cast<float>(width), 1, half);
        for (int i = 0; i < width; ++i) EXPECT_TRUE(Close(r.GetPixel(1 + i, 0), Over(kBackground, half)));
        EXPECT_TRUE(Close(r.GetPixel(1 + width, 0), kBackground));
    }
    // A glyph's coverage scales the colour's alpha.
    SoftwareRenderer r(4, 1);
    r.Clear(kBackground);
    const uint8_t coverage[] = {255, 128, 0};
    r.DrawCoverage(0, 0, coverage, 3, 1, 3, Color{1, 1, 1, 1});
    EXPECT_TRUE(Close(r.GetPixel(0, 0), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Close(r.GetPixel(1, 0), Over(kBackground, Color{1, 1, 1, 128 / 255.0f})));
    EXPECT_TRUE(Close(r.GetPixel(2, 0), kBackground));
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
