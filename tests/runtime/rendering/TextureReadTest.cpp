// Reading a rendered picture back into a texture: a whole picture the size of the texture is taken as its
// bytes, and must read, draw and change as the pixel-by-pixel copy of any other block does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RenderingFixture.h"
#include "rendering/PixelImage.h"
#include "rendering/RenderTexture.h"
#include "rendering/Texture2D.h"

namespace {

constexpr int kW = 5, kH = 3;

// A picture (top row first) whose every pixel differs, alpha included.
rt::PixelImage Picture() {
    rt::PixelImage image(kW, kH);
    for (int i = 0; i < kW * kH; ++i)
        image.pixels[static_cast<size_t>(i)] = rt::PixelImage::Pack(static_cast<uint8_t>(17 * i),
                                                                    static_cast<uint8_t>(250 - 9 * i),
                                                                    static_cast<uint8_t>(3 * i + 1),
                                                                    static_cast<uint8_t>(255 - 5 * i));
    return image;
}

class TextureRead : public rt_test::RenderingTest {
protected:
    void TearDown() override {
        rt::RenderTexture::SetActive(nullptr);
        RenderingTest::TearDown();
    }
    // The render texture read from, holding Picture().
    rt::RenderTexture* Target() {
        auto* target = rt::New<rt::RenderTexture>(kW, kH);
        target->StorePixels(Picture());
        rt::RenderTexture::SetActive(target);
        return target;
    }
    // The same pixels copied one block at a time (no block is the whole picture).
    rt::Texture2D* ReadByBlocks() {
        auto* texture = rt::New<rt::Texture2D>(kW, kH);
        texture->ReadPixels(rt::Rect(0, 0, kW, 1), 0, 0);
        texture->ReadPixels(rt::Rect(0, 1, kW, kH - 1), 0, 1);
        return texture;
    }
};

TEST_F(TextureRead, AWholePictureReadsDrawsAndChangesAsABlockCopyDoes) {
    rt::RenderTexture* target = Target();
    const rt::PixelImage picture = Picture();
    rt::Texture2D* blocks = ReadByBlocks();
    auto* whole = rt::New<rt::Texture2D>(kW, kH);
    whole->ReadPixels(rt::Rect(0, 0, kW, kH), 0, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_EQ(target->GetPixel(x, y), rt::PixelImage::Unpack(picture.At(x, kH - 1 - y)));
            EXPECT_EQ(blocks->GetPixel(x, y), target->GetPixel(x, y));
        }
    // Read before its colours are asked for: drawn after Apply as the picture's very bytes.
    auto* drawn = rt::New<rt::Texture2D>(kW, kH);
    drawn->ReadPixels(rt::Rect(0, 0, kW, kH), 0, 0);
    drawn->Apply();
    blocks->Apply();
    ASSERT_NE(drawn->GetDrawPixels(), nullptr);
    EXPECT_EQ(drawn->GetDrawPixels()->pixels, picture.pixels);
    EXPECT_EQ(blocks->GetDrawPixels()->pixels, picture.pixels);
    EXPECT_EQ(drawn->GetPixels(), blocks->GetPixels());

    // A pixel set after the read is drawn after the next Apply, and only then.
    const uint64_t before = drawn->GetDrawPixels()->id;
    drawn->SetPixel(1, 2, rt::Color{1, 0, 0, 1});
    EXPECT_EQ(drawn->GetDrawPixels()->pixels, picture.pixels);
    drawn->Apply();
    EXPECT_NE(drawn->GetDrawPixels()->id, before);
    std::vector<uint32_t> changed = picture.pixels;
    changed[static_cast<size_t>(kH - 1 - 2) * kW + 1] = rt::PixelImage::Pack(rt::Color{1, 0, 0, 1});
    EXPECT_EQ(drawn->GetDrawPixels()->pixels, changed);
}

TEST_F(TextureRead, AFillAfterThePictureIsReadAsTheFillsColour) {
    rt::RenderTexture* target = Target();
    const rt::Color grey{0.3f, 0.4f, 0.7f, 0.5f};  // not a whole step of eight bits: only the colours hold it
    target->Fill(grey);
    auto* whole = rt::New<rt::Texture2D>(kW, kH);
    whole->ReadPixels(rt::Rect(0, 0, kW, kH), 0, 0);
    EXPECT_EQ(whole->GetPixel(4, 2), grey);
    EXPECT_EQ(target->GetDrawPixels()->At(0, 0), rt::PixelImage::Pack(grey));
    // A picture stored again is what the texture holds once more.
    target->StorePixels(Picture());
    whole->ReadPixels(rt::Rect(0, 0, kW, kH), 0, 0);
    EXPECT_EQ(whole->GetPixel(0, 0), rt::PixelImage::Unpack(Picture().At(0, kH - 1)));
}

TEST_F(TextureRead, ATextureMadeUnreadableAfterAWholeReadKeepsItsPicture) {
    Target();
    auto* texture = rt::New<rt::Texture2D>(kW, kH);
    texture->ReadPixels(rt::Rect(0, 0, kW, kH), 0, 0);
    texture->Apply(false, true);
    EXPECT_FALSE(texture->IsReadable());
    ASSERT_NE(texture->GetDrawPixels(), nullptr);
    EXPECT_EQ(texture->GetDrawPixels()->pixels, Picture().pixels);
    EXPECT_TRUE(texture->GetPixels().empty());
}

}  // namespace
