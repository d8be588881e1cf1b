// Texture2D: a picture. Loaded from a PNG (its size is read from the header at once; its pixels are decoded
// the first time a drawing backend asks for them, so headless runs never decode), generated as a placeholder
// of a given size, or made by size for pixels the program writes (a camera's picture read back with
// ReadPixels).
//
// Pixels exist only for a readable texture (made by size): GetPixel / SetPixel on another one log an error
// and do nothing. A texture loaded from a PNG carries a sprite covering it (pivot at the centre, 100 pixels
// per unit) as its sub-object, so Resources::Load<Sprite>(path) of a PNG gives that sprite.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Color.h"
#include "PixelImage.h"
#include "Rect.h"
#include "Texture.h"

namespace rt {

class Sprite;

enum class TextureFormat : int32_t {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    DXT1 = 10,
    DXT5 = 12,
    ETC2_RGB = 45,
    ETC2_RGBA8 = 47,
};

class Texture2D : public Texture {
    RT_OBJECT(Texture2D, Texture, "rt.Texture2D")
public:
    Texture2D() = default;
    // A readable texture of that size, every pixel clear. Sizes are clamped to 1 .. kMaxSize.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D&) = delete;

    static constexpr int kMaxSize = 16384;

    // The size from a PNG file's header; empty when the bytes are not a PNG or the size is 0 or beyond
    // kMaxSize.
    static std::optional<Vector2Int> ReadPngSize(std::string_view bytes);
    // A texture of the PNG's size, not readable, with its covering sprite; null (and an error line naming
    // `name`) for bytes that are not a usable PNG. Owned by the object table.
    static Texture2D* LoadPng(std::string_view bytes, const std::string& name);
    // A texture that stands in for missing art, with its covering sprite. Owned by the object table.
    static Texture2D* CreatePlaceholder(const std::string& name, int width, int height);

    TextureFormat GetFormat() const { return format_; }
    bool IsReadable() const { return readable_; }
    bool IsCompressed() const;

    // Outside the texture: clear. Not readable: clear, and an error line.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom; empty when not readable.
    const std::vector<Color>& GetPixels() const {
        MakeColours();
        return pixels_;
    }
    // Copies a block of the active render texture (or of a clear screen when none is active) to (destX,
    // destY).
    void ReadPixels(Rect source, int destX, int destY);
    // Uploads the pixels; counted for tests (headless nothing is drawn).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int GetApplyCount() const { return applyCount_; }
    // Switches to a compressed format (DXT1 / DXT5 by alpha); the pixels stay as they were.
    void Compress(bool highQuality);

    // The pixels a drawing backend draws: a PNG's decoded pixels (decoded once; an error line and null when
    // they do not decode), a readable texture's pixels as of its last Apply, or null (placeholders).
    const PixelImage* GetDrawPixels() const;

    // The sprite covering a loaded PNG or a placeholder; null otherwise.
    Sprite* GetDefaultSprite() const;
    Object* GetSubObject(size_t index) const override;

    template <class V>
    void Reflect(V& v) {
        Texture::Reflect(v);
        v("m_TextureFormat", format_);
    }

protected:
    void OnBeforeDestroy() override;

private:
    static Texture2D* WithSprite(Texture2D* texture);

    // A readable texture's pixels as colours are made when first asked for or set: clear, or from the bytes
    // of a whole render texture read since (`read_`, top row first), which need no colours to be drawn.
    void MakeColours() const;

    TextureFormat format_ = TextureFormat::RGBA32;
    bool readable_ = false;
    mutable std::vector<Color> pixels_;
    mutable std::shared_ptr<PixelImage> read_;
    int applyCount_ = 0;
    Ref<Sprite> defaultSprite_;
    // A loaded PNG's file, kept for decoding on first draw; the drawn pixels and the Apply they follow.
    mutable std::shared_ptr<const std::string> encoded_;
    mutable std::shared_ptr<const PixelImage> drawPixels_;
    mutable int drawPixelsApply_ = -1;
    mutable bool decodeFailed_ = false;
};

}  // namespace rt
