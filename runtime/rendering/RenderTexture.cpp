#include "RenderTexture.h"

#include <algorithm>

namespace rt {
namespace {

Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384)), depth_(depth) {}

RenderTexture::RenderTexture(const RenderTexture& other) : Texture(other), depth_(other.depth_) {}

bool RenderTexture::Create() {
    if (pixels_.empty())
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Clear());
    return true;
}

void RenderTexture::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RenderTexture::Fill(Color color) {
    Create();
    std::fill(pixels_.begin(), pixels_.end(), color);
}

RenderTexture* RenderTexture::GetActive() {
    return Active().Get();
}
void RenderTexture::SetActive(RenderTexture* texture) {
    Active().Reset(texture);
}

}  // namespace rt
