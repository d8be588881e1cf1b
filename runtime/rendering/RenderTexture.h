// RenderTexture: a picture a camera renders into. Headless, a camera's render clears it to the camera's
// background colour (nothing else is drawn); with a drawing backend the camera's picture is stored here
// (StorePixels). Texture2D::ReadPixels copies from the active one.
#pragma once

#include <vector>

#include <cstdint>
#include <memory>

#include "Color.h"
#include "PixelImage.h"
#include "Texture.h"

namespace rt {

class RenderTexture : public Texture {
    RT_OBJECT(RenderTexture, Texture, "rt.RenderTexture")
public:
    RenderTexture() = default;
    // Sizes are clamped to 1 .. 16384.
    RenderTexture(int width, int height, int depth = 24);
    RenderTexture(const RenderTexture& other);
    RenderTexture& operator=(const RenderTexture&) = delete;

    int GetDepth() const { return depth_; }
    // Allocates the pixels (clear); true once created.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // Outside the texture or not created: clear.
    Color GetPixel(int x, int y) const;
    void Fill(Color color);
    // Takes a drawn picture of the texture's size (top row first); another size is ignored.
    void StorePixels(const PixelImage& image);
    // The pixels as a backend draws them (top row first); null when not created.
    const PixelImage* GetDrawPixels() const;
    // The picture the last StorePixels took while it is what the texture holds (no Fill since), else null:
    // its bytes are the pixels exactly, so they can be copied as they are.
    const PixelImage* GetStoredPixels() const;

    // The target of ReadPixels; null for the screen.
    static RenderTexture* GetActive();
    static void SetActive(RenderTexture* texture);

    template <class V>
    void Reflect(V& v) {
        Texture::Reflect(v);
        v("m_DepthBufferBits", depth_);
    }

private:
    int depth_ = 24;
    bool created_ = false;
    // Every pixel is this colour unless a stored picture is what the texture holds (its bytes).
    Color fill_ = Color::Clear();
    uint64_t changes_ = 0;
    std::shared_ptr<PixelImage> stored_;  // the last picture StorePixels took
    uint64_t storedChange_ = 0;
    mutable std::shared_ptr<PixelImage> rebuilt_;  // from pixels_ after a Fill
    mutable uint64_t rebuiltChange_ = ~0ull;
};

}  // namespace rt
