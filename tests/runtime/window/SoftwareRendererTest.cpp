// The software renderer's spans against the plain blending formula: runs of every length (the wide paths
// work four pixels at a time), texels of every kind of alpha, tints, flips and rotation.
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

TEST(SoftwareRenderer, TexturedRunsOfEveryLengthBlendLikeTheFormula) {
    struct Case {
        const char* name;
        Color tint;
        bool flip;
        bool runs;
    };
    const Case cases[] = {{"plain", {1, 1, 1, 1}, false, false},
                          {"plain runs", {1, 1, 1, 1}, false, true},
                          {"tinted", {0.5f, 1, 0.25f, 0.8f}, false, false},
                          {"flipped", {1, 1, 1, 1}, true, false}};
    for (const Case& c : cases)
        for (int width = 1; width <= 26; ++width) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(width));
            SoftwareRenderer r(32, 3);
            r.Clear(kBackground);
            PixelImage strip = Strip(width, c.runs);
            // One texel per pixel: x 2 .. 2 + width, y 1..2.
            float x0 = 2, x1 = 2.0f + static_cast<float>(width);
            rt::UvRect uv = c.flip ? rt::UvRect{1, 0, 0, 1} : rt::UvRect{};
            r.DrawQuad({Vector2{x0, 1}, Vector2{x0, 2}, Vector2{x1, 2}, Vector2{x1, 1}}, &strip, uv, c.tint);
            for (int i = 0; i < width; ++i) {
                Color texel = PixelImage::Unpack(strip.pixels[c.flip ? width - 1 - i : i]);
                Color src{texel.r * c.tint.r, texel.g * c.tint.g, texel.b * c.tint.b, texel.a * c.tint.a};
                EXPECT_TRUE(Close(r.GetPixel(2 + i, 1), Over(kBackground, src))) << "pixel " << i;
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

}  // namespace
