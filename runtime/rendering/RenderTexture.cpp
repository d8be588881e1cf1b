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
    if (pixels_.empty()) ++changes_;
    if (pixels_.empty())
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Clear());
    return true;
}

void RenderTexture::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    stored_.reset();
    rebuilt_.reset();
    ++changes_;
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RenderTexture::Fill(Color color) {
    Create();
    std::fill(pixels_.begin(), pixels_.end(), color);
    ++changes_;
}

void RenderTexture::StorePixels(const PixelImage& image) {
    if (image.width != width_ || image.height != height_ ||
        image.pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
        return;
    Create();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_;
        Color* out = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) out[x] = PixelImage::Unpack(row[x]);
    }
    ++changes_;
    // The same picture again keeps its name, so an unchanged frame stays unchanged.
    if (!stored_ || stored_->pixels != image.pixels) {
        if (!stored_ || stored_.use_count() > 1) stored_ = std::make_shared<PixelImage>();
        stored_->width = image.width;
        stored_->height = image.height;
        stored_->pixels.assign(image.pixels.begin(), image.pixels.end());
        stored_->id = PixelImage::NextId();
    }
    storedChange_ = changes_;
}

const PixelImage* RenderTexture::GetDrawPixels() const {
    if (pixels_.empty()) return nullptr;
    if (stored_ && storedChange_ == changes_) return stored_.get();
    if (rebuilt_ && rebuiltChange_ == changes_) return rebuilt_.get();
    if (!rebuilt_ || rebuilt_.use_count() > 1) rebuilt_ = std::make_shared<PixelImage>(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            rebuilt_->pixels[static_cast<size_t>(height_ - 1 - y) * width_ + x] =
                PixelImage::Pack(pixels_[static_cast<size_t>(y) * width_ + x]);
    rebuilt_->id = PixelImage::NextId();
    rebuiltChange_ = changes_;
    return rebuilt_.get();
}

RenderTexture* RenderTexture::GetActive() {
    return Active().Get();
}
void RenderTexture::SetActive(RenderTexture* texture) {
    Active().Reset(texture);
}

}  // namespace rt
