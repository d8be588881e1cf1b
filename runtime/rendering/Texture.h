// Texture: the base of images the renderers draw: a size in pixels and sampling settings.
//
// Headless, textures need no pixels: most hold only their size (a PNG's size is read from its header, a
// missing picture gets a generated placeholder of a given size). Texture2D and RenderTexture keep pixels
// where the program writes or reads them.
#pragma once

#include <cstdint>

#include "Object.h"

namespace rt {

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
    RT_OBJECT(Texture, Object, "rt.Texture")
public:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height) {}

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    FilterMode GetFilterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    template <class V>
    void Reflect(V& v) {
        v("m_Width", width_);
        v("m_Height", height_);
        v("m_FilterMode", filterMode_);
        v("m_WrapMode", wrapMode_);
    }

protected:
    int width_ = 0;
    int height_ = 0;

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
};

}  // namespace rt
