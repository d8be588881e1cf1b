// PNG decoding: round trip, and pictures larger than the client draws refused before their pixels are taken.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "LogCapture.h"
#include "RenderingFixture.h"
#include "rendering/PngCodec.h"
#include "rendering/Texture2D.h"

namespace rt_test {
namespace {

TEST(PngCodecTest, DecodesUpToTheLargestSideAndRefusesBeyond) {
    struct Case {
        int width, height;
        bool decodes;
    };
    // 4096 passes and 4097 fails on either axis while the other side is 1, so the limit applies to
    // each side and not to the area.
    const Case cases[] = {
        {3, 2, true}, {4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}, {16384, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        rt::PixelImage image(c.width, c.height, 0xff3366ccu);
        // A last pixel unlike the rest shows a decoder that stops early or repeats its fill.
        image.pixels.back() = 0x11223344u;
        auto bytes = rt::PngCodec::Encode(image);
        // Encoding succeeds for the oversized cases too; the refusal belongs to Decode.
        ASSERT_TRUE(bytes);
        std::string why;
        auto decoded = rt::PngCodec::Decode(*bytes, &why);
        ASSERT_EQ(decoded.has_value(), c.decodes) << why;
        if (decoded) {
            EXPECT_EQ(decoded->width, c.width);
            EXPECT_EQ(decoded->height, c.height);
            EXPECT_EQ(decoded->pixels, image.pixels);
        } else {
            EXPECT_EQ(why, fmt::format("size {} x {} is more than 4096 a side", c.width, c.height));
        }
    }
}

class PngTextureTest : public RenderingTest {};

TEST_F(PngTextureTest, ATextureTooLargeToDrawIsLoggedOnceAndDrawsNothing) {
    auto bytes = rt::PngCodec::Encode(rt::PixelImage(4097, 2, 0xffffffffu));
    ASSERT_TRUE(bytes);
    // Loading succeeds although the picture is one pixel too wide: the limit is met when the
    // pixels to draw are asked for.
    rt::Texture2D* texture = rt::Texture2D::LoadPng(*bytes, "big");
    ASSERT_NE(texture, nullptr);
    rt::LogCapture log;
    EXPECT_EQ(texture->GetDrawPixels(), nullptr);
    // The failure is remembered: the second request also gives null but adds no second log line.
    EXPECT_EQ(texture->GetDrawPixels(), nullptr);
    EXPECT_EQ(log.Count("Texture2D: 'big' does not decode: size 4097 x 2 is more than 4096 a side"), 1);
}

}  // namespace
}  // namespace rt_test
