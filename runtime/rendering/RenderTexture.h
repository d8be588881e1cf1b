// RenderTexture: a picture a camera renders into. Headless, a camera's render clears it to the camera's
// background colour (nothing else is drawn); Texture2D::ReadPixels copies from the active one.
#pragma once

#include <vector>

#include "Color.h"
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
    bool IsCreated() const { return !pixels_.empty(); }

    // Outside the texture or not created: clear.
    Color GetPixel(int x, int y) const;
    void Fill(Color color);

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
    std::vector<Color> pixels_;
};

}  // namespace rt
