/*
 * Keeps a render target's content as either one fill colour or a stored picture, and tells which
 * is current by a change counter. Fill, StorePixels and Release raise the counter, and a picture
 * counts only while the counter value noted with it still matches. The active target is one Ref
 * shared by the whole program.
 */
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

// Copies the size and depth but no content: the new texture starts not created, so it reads as
// clear.
RenderTexture::RenderTexture(const RenderTexture& other) : Texture(other), depth_(other.depth_) {}

bool RenderTexture::Create() {
    if (!created_) ++changes_;
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    fill_ = Color::Clear();
    stored_.reset();
    rebuilt_.reset();
    ++changes_;
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // y counts from the bottom while stored rows start at the top: with height 4, y = 0 reads row
    // 3.
    if (const PixelImage* stored = GetStoredPixels())
        return PixelImage::Unpack(stored->pixels[static_cast<size_t>(height_ - 1 - y) * width_ + x]);
    return fill_;
}

void RenderTexture::Fill(Color color) {
    Create();
    fill_ = color;
    // Raising the counter is what retires a stored picture. The buffer stays, so storing the same
    // picture later finds it and keeps its id.
    ++changes_;
}

void RenderTexture::StorePixels(const PixelImage& image) {
    if (image.width != width_ || image.height != height_ ||
        image.pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
        return;
    Create();
    ++changes_;
    // The same picture again keeps its name, so an unchanged frame stays unchanged.
    if (!stored_ || stored_->pixels != image.pixels) {
        // A buffer with another owner is left untouched and replaced; otherwise it is refilled in
        // place, which reuses its memory.
        if (!stored_ || stored_.use_count() > 1) stored_ = std::make_shared<PixelImage>();
        stored_->width = image.width;
        stored_->height = image.height;
        stored_->pixels.assign(image.pixels.begin(), image.pixels.end());
        stored_->id = PixelImage::NextId();
    }
    // Must come after the increments above, or GetStoredPixels would treat the new picture as
    // outdated.
    storedChange_ = changes_;
}

const PixelImage* RenderTexture::GetStoredPixels() const {
    return created_ && stored_ && storedChange_ == changes_ ? stored_.get() : nullptr;
}

// Without a current stored picture, builds a full image of the fill colour and caches it until the
// counter moves, so repeated draws keep the same id.
const PixelImage* RenderTexture::GetDrawPixels() const {
    if (!created_) return nullptr;
    if (const PixelImage* stored = GetStoredPixels()) return stored;
    if (rebuilt_ && rebuiltChange_ == changes_) return rebuilt_.get();
    if (!rebuilt_ || rebuilt_.use_count() > 1) rebuilt_ = std::make_shared<PixelImage>(width_, height_);
    std::fill(rebuilt_->pixels.begin(), rebuilt_->pixels.end(), PixelImage::Pack(fill_));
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
