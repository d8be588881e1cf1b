// FontFace: a TrueType font read with FreeType: glyph advances for the text layout (scaled from the font's
// own units, so they do not depend on hinting) and anti-aliased glyph pictures for drawing, both cached.
// A bold face is used for bold text when one is given. The shipped font lays out and draws every text, in a
// window, offscreen and headless alike, so a screenshot shows what the window shows. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "TextLayout.h"

namespace rt {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  // from the pen position to the picture's left edge, pixels
    int top = 0;   // from the baseline up to the picture's top edge, pixels
    std::vector<uint8_t> coverage;
    uint64_t id = 0;  // names the coverage, which never changes once rendered
};

class FontFace : public GlyphMetrics {
public:
    // Null (with the reason in error) when the file is not a readable font.
    static std::unique_ptr<FontFace> Open(const std::string& path, const std::string& boldPath,
                                          std::string* error = nullptr);
    // The free font the install script provides, or $VANTOR_FONT when set; null when neither is there.
    static std::unique_ptr<FontFace> OpenDefault(std::string* error = nullptr);
    // The process's one copy of the default font, opened on first use and kept to exit; null (logged once)
    // when it is not installed.
    static const FontFace* Shipped();
    ~FontFace() override;

    float Advance(char32_t codepoint, float size, bool bold) const override;
    // Above the baseline, for a size.
    float Ascent(float size) const;
    // Null when the font has nothing to draw for it (spaces). Sizes are whole pixels, 1 .. 512.
    const GlyphBitmap* Glyph(char32_t codepoint, int pixelSize, bool bold) const;

private:
    struct Face;
    // The first 128 codepoints of one pixel size and weight, straight by index: texts are mostly these, and
    // a frame asks for every character it draws.
    struct AsciiGlyphs {
        std::array<const GlyphBitmap*, 128> glyphs{};
        std::array<bool, 128> known{};
    };
    static constexpr int kMaxPixelSize = 512;
    FontFace();
    const GlyphBitmap* Render(char32_t codepoint, int pixelSize, bool useBold) const;
    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    // Advances in ems: ASCII by index (regular, then bold; negative until read), the rest by key.
    mutable std::array<float, 256> asciiAdvances_;
    mutable std::unordered_map<uint64_t, float> advances_;
    mutable std::vector<std::unique_ptr<AsciiGlyphs>> ascii_;  // by pixel size x 2 + bold
    mutable std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> glyphs_;
};

}  // namespace rt
