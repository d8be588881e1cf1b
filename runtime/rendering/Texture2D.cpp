/*
 * Keeps a picture in up to three forms and converts between them as late as it can: an encoded
 * PNG, colours with the bottom row first, and packed pixels with the top row first. Writes go to
 * the colours, or to `read_` when a whole render texture is taken over; MakeColours turns `read_`
 * into colours before a colour is used. Apply raises a counter, and GetDrawPixels rebuilds a
 * readable texture's drawn picture when that counter has moved. Textures that are not readable
 * draw a kept picture or decode their PNG.
 */
#include "Texture2D.h"

#include <algorithm>

#include <fmt/format.h>

#include "Log.h"
#include "PngCodec.h"
#include "RenderTexture.h"
#include "Sprite.h"

namespace rt {
namespace {

int ClampSize(int v) {
    return std::clamp(v, 1, Texture2D::kMaxSize);
}

// The casts through uint8_t keep bytes from 0x80 up from being sign-extended where char is signed.
// The bytes 00 00 01 00 give 256. The caller makes sure that at + 3 is inside the view.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(ClampSize(width), ClampSize(height)), format_(format), readable_(true) {}

// MakeColours runs on the source first, so `read_` is already folded into the colours and the copy
// does not need it. A readable copy starts without a drawn picture and builds its own; one that is
// not readable has no colours, so it takes the drawn picture along. The default sprite stays with
// the source.
Texture2D::Texture2D(const Texture2D& other)
    : Texture(other),
      format_(other.format_),
      readable_(other.readable_),
      pixels_((other.MakeColours(), other.pixels_)),
      encoded_(other.encoded_),
      drawPixels_(other.readable_ ? nullptr : other.drawPixels_) {}

std::optional<Vector2Int> Texture2D::ReadPngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length (13), "IHDR", width, height (big-endian).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, then 4 each of length, type, width and
    // height. The reads below do not check the length themselves.
    if (bytes.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
    uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // Checked while still unsigned: 0xFFFFFFFF would usually become -1 as an int and slip under
    // the upper limit.
    if (w == 0 || h == 0 || w > kMaxSize || h > kMaxSize) return std::nullopt;
    return Vector2Int(static_cast<int>(w), static_cast<int>(h));
}

// Call this after the size is set, since the sprite's rectangle is taken from it: 64 by 32 gives
// Rect(0, 0, 64, 32).
Texture2D* Texture2D::WithSprite(Texture2D* texture) {
    Sprite* sprite = Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width_), static_cast<float>(texture->height_)),
        {0.5f, 0.5f});
    texture->defaultSprite_.Reset(sprite);
    return texture;
}

Texture2D* Texture2D::LoadPng(std::string_view bytes, const std::string& name) {
    auto size = ReadPngSize(bytes);
    if (!size) {
        Log::Error(fmt::format("Texture2D: '{}' is not a PNG of a usable size", name));
        return nullptr;
    }
    auto* texture = New<Texture2D>();
    texture->width_ = size->x;
    texture->height_ = size->y;
    // A copy of the bytes, because the view may not outlive this call and decoding waits for
    // GetDrawPixels.
    texture->encoded_ = std::make_shared<const std::string>(bytes);
    texture->SetName(name);
    return WithSprite(texture);
}

Texture2D* Texture2D::CreatePlaceholder(const std::string& name, int width, int height) {
    auto* texture = New<Texture2D>();
    texture->width_ = ClampSize(width);
    texture->height_ = ClampSize(height);
    texture->SetName(name);
    return WithSprite(texture);
}

bool Texture2D::IsCompressed() const {
    switch (format_) {
        case TextureFormat::DXT1:
        case TextureFormat::DXT5:
        case TextureFormat::ETC2_RGB:
        case TextureFormat::ETC2_RGBA8:
            return true;
        default:
            return false;
    }
}

void Texture2D::MakeColours() const {
    if (!readable_) return;
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (!read_) {
        if (pixels_.size() != count) pixels_.assign(count, Color::Clear());
        return;
    }
    pixels_.resize(count);
    for (int y = 0; y < height_; ++y) {
        // Flips the rows: with a height of 4, colour row 0 is read from byte row 3.
        const uint32_t* row = read_->pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_;
        Color* out = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) out[x] = PixelImage::Unpack(row[x]);
    }
    // The colours are the pixels from here on; if `read_` stayed, the next call would overwrite
    // later SetPixel changes with it. A drawn picture that shares the image keeps it alive.
    read_.reset();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!readable_) {
        Log::Error(fmt::format("Texture2D: '{}' is not readable", GetName()));
        return Color::Clear();
    }
    MakeColours();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!readable_) {
        Log::Error(fmt::format("Texture2D: '{}' is not readable", GetName()));
        return;
    }
    MakeColours();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    if (!readable_) {
        Log::Error(fmt::format("Texture2D: '{}' is not readable", GetName()));
        return;
    }
    RenderTexture* from = RenderTexture::GetActive();
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // A whole rendered picture into a texture of its size (the background bake's tiles): its bytes as they
    // are, the colours made only if someone asks for them.
    const PixelImage* stored = from ? from->GetStoredPixels() : nullptr;
    if (stored && sx == 0 && sy == 0 && destX == 0 && destY == 0 && w == width_ && h == height_ &&
        stored->width == width_ && stored->height == height_) {
        // After Apply the drawn picture can be this same image. Writing into it would change what
        // is drawn before the next Apply, so a shared image is left alone and a new one made.
        if (!read_ || read_.use_count() > 1) read_ = std::make_shared<PixelImage>();
        read_->width = width_;
        read_->height = height_;
        read_->pixels.assign(stored->pixels.begin(), stored->pixels.end());
        return;
    }
    MakeColours();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(destX + x, destY + y, from ? from->GetPixel(sx + x, sy + y) : Color::Clear());
}

void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    // Raised first, so that a drawn picture made below is marked as belonging to this Apply.
    ++applyCount_;
    if (read_ && readable_) {
        // The bytes read are the picture to draw as they stand; they stay the pixels until a colour is asked
        // for or set.
        read_->id = PixelImage::NextId();
        drawPixels_ = read_;
        drawPixelsApply_ = applyCount_;
    }
    if (makeNoLongerReadable) {
        // The CPU copy goes; the picture as of this Apply is what the texture draws from now on.
        if (readable_) GetDrawPixels();
        // Cleared only after GetDrawPixels has run, since that builds from the colours only while
        // the texture is readable.
        readable_ = false;
        pixels_.clear();
        pixels_.shrink_to_fit();
        read_.reset();
    }
}

void Texture2D::Compress(bool) {
    // DXT5 is in the list so that a second call leaves a DXT5 texture as it is.
    bool alpha = format_ == TextureFormat::RGBA32 || format_ == TextureFormat::ARGB32 ||
                 format_ == TextureFormat::Alpha8 || format_ == TextureFormat::DXT5;
    format_ = alpha ? TextureFormat::DXT5 : TextureFormat::DXT1;
}

const PixelImage* Texture2D::GetDrawPixels() const {
    if (readable_) {
        // Once a picture is built, colours set later do not show until Apply moves the counter.
        if (!drawPixels_ || drawPixelsApply_ != applyCount_) {
            MakeColours();
            // Stored bottom row first; drawn pixels are top row first.
            auto image = std::make_shared<PixelImage>(width_, height_);
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x)
                    image->pixels[static_cast<size_t>(height_ - 1 - y) * width_ + x] =
                        PixelImage::Pack(pixels_[static_cast<size_t>(y) * width_ + x]);
            image->id = PixelImage::NextId();
            drawPixels_ = std::move(image);
            drawPixelsApply_ = applyCount_;
        }
        return drawPixels_.get();
    }
    if (drawPixels_) return drawPixels_.get();
    // A failed decode is remembered, so repeated calls get null without another attempt or another
    // error line.
    if (!encoded_ || decodeFailed_) return nullptr;
    std::string why;
    auto decoded = PngCodec::Decode(*encoded_, &why);
    if (!decoded) {
        decodeFailed_ = true;
        Log::Error(fmt::format("Texture2D: '{}' does not decode: {}", GetName(), why));
        return nullptr;
    }
    decoded->id = PixelImage::NextId();
    drawPixels_ = std::make_shared<const PixelImage>(std::move(*decoded));
    encoded_.reset();
    return drawPixels_.get();
}

Sprite* Texture2D::GetDefaultSprite() const {
    return defaultSprite_.Get();
}

Object* Texture2D::GetSubObject(size_t index) const {
    return index == 0 ? defaultSprite_.Get() : nullptr;
}

void Texture2D::OnBeforeDestroy() {
    // The sprite was made to cover this texture, so it goes with it.
    if (Sprite* sprite = defaultSprite_.Get()) DestroyImmediate(sprite);
}

}  // namespace rt
