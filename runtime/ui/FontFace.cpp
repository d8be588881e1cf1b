/*
 * Loads a regular and an optional bold typeface through FreeType and answers advances, ascent and
 * rendered glyph bitmaps from them. Results are cached on first request: ASCII goes through flat
 * tables, and everything is also held in maps keyed by codepoint and style, plus pixel size for
 * bitmaps. Advances are stored per unit of size, so one entry serves all sizes, while a bitmap
 * belongs to one pixel size. Without a bold face, bold requests use the regular one.
 */
#include "FontFace.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "Log.h"
#include "rendering/PixelImage.h"

namespace rt {

// Owns one FreeType library and the face opened from it. The face must be released first, because
// closing the library destroys the faces it still holds. The destructor also cleans up when Load
// returns early with only part of this set.
struct FontFace::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    static std::unique_ptr<Face> Load(const std::string& path, std::string* error) {
        auto f = std::make_unique<Face>();
        if (FT_Init_FreeType(&f->library) != 0) {
            if (error) *error = "FreeType did not start";
            return nullptr;
        }
        // Fonts without an em size are refused, since Advance and Ascent divide by it.
        if (FT_New_Face(f->library, path.c_str(), 0, &f->face) != 0 || !f->face->units_per_EM) {
            if (error) *error = "'" + path + "' is not a readable font";
            return nullptr;
        }
        return f;
    }
};

// Two slots, regular and bold, for each pixel size from 0 to kMaxPixelSize; size 20 in bold is
// slot 41. An advance of -1 means not measured yet.
FontFace::FontFace() : ascii_(2 * (kMaxPixelSize + 1)) {
    asciiAdvances_.fill(-1);
}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, const std::string& boldPath,
                                         std::string* error) {
    auto regular = Face::Load(path, error);
    if (!regular) return nullptr;
    std::unique_ptr<FontFace> font(new FontFace());
    font->regular_ = std::move(regular);
    // A bold file that fails to load is not an error: bold_ stays null and the regular face stands
    // in.
    if (!boldPath.empty()) font->bold_ = Face::Load(boldPath, nullptr);
    return font;
}

std::unique_ptr<FontFace> FontFace::OpenDefault(std::string* error) {
    // A non-empty environment variable replaces the default font and brings no bold face with it.
    if (const char* path = std::getenv("VANTOR_FONT"); path && *path) return Open(path, "", error);
    const std::string dir = "/usr/share/fonts/truetype/dejavu/";
    if (!std::filesystem::exists(dir + "DejaVuSans.ttf")) {
        if (error) *error = "no font at " + dir + "DejaVuSans.ttf (package fonts-dejavu-core)";
        return nullptr;
    }
    return Open(dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf", error);
}

const FontFace* FontFace::Shipped() {
    // Runs once, and a failure is kept too, so the warning is logged once and later calls return
    // null.
    static const std::unique_ptr<FontFace> font = [] {
        std::string why;
        std::unique_ptr<FontFace> f = OpenDefault(&why);
        if (!f)
            Log::Warning(fmt::format(
                "text: no font, so text is measured by fixed widths and drawn as boxes: {}", why));
        return f;
    }();
    return font.get();
}

float FontFace::Advance(char32_t codepoint, float size, bool bold) const {
    if (size <= 0) return 0;
    const bool useBold = bold && bold_;
    // Regular advances take slots 0 to 127 and bold ones 128 to 255: bold 'A' (65) is slot 193.
    float* ascii = codepoint < 128 ? &asciiAdvances_[codepoint + (useBold ? 128 : 0)] : nullptr;
    if (ascii && *ascii >= 0) return *ascii * size;
    uint64_t key = (static_cast<uint64_t>(codepoint) << 1) | (useBold ? 1u : 0u);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        const Face& f = useBold ? *bold_ : *regular_;
        float units = 0;
        // Unscaled loading gives font units and does not depend on the pixel size Render last set
        // on the face. An advance of 1024 in a 2048-unit em is stored as 0.5, which gives 10 at
        // size 20.
        if (FT_Load_Char(f.face, codepoint, FT_LOAD_NO_SCALE) == 0)
            units = static_cast<float>(f.face->glyph->advance.x) / static_cast<float>(f.face->units_per_EM);
        // Nothing in the font for it: half the size, like the fixed metric.
        if (units <= 0) units = 0.5f;
        it = advances_.emplace(key, units).first;
    }
    if (ascii) *ascii = it->second;
    return it->second * size;
}

float FontFace::Ascent(float size) const {
    return static_cast<float>(regular_->face->ascender) / static_cast<float>(regular_->face->units_per_EM) *
           size;
}

const GlyphBitmap* FontFace::Glyph(char32_t codepoint, int pixelSize, bool bold) const {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const bool useBold = bold && bold_;
    if (codepoint >= 128) return Render(codepoint, pixelSize, useBold);
    std::unique_ptr<AsciiGlyphs>& table = ascii_[static_cast<size_t>(pixelSize) * 2 + (useBold ? 1 : 0)];
    if (!table) table = std::make_unique<AsciiGlyphs>();
    // A separate flag is needed because null is a valid result: a space has no bitmap, and without
    // the flag it would go back to the map each time.
    if (!table->known[codepoint]) {
        table->glyphs[codepoint] = Render(codepoint, pixelSize, useBold);
        table->known[codepoint] = true;
    }
    return table->glyphs[codepoint];
}

const GlyphBitmap* FontFace::Render(char32_t codepoint, int pixelSize, bool useBold) const {
    // Bit 0 is the style, bits 1 to 11 the pixel size and the codepoint starts at bit 12, so
    // kMaxPixelSize must stay below 2048 or keys would overlap. Bold 'A' at 20 pixels gives 65 *
    // 4096 + 40 + 1 = 266281.
    uint64_t key = (static_cast<uint64_t>(codepoint) << 12) | (static_cast<uint64_t>(pixelSize) << 1) |
                   (useBold ? 1u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second.get();
    const Face& f = useBold ? *bold_ : *regular_;
    std::unique_ptr<GlyphBitmap> glyph;
    if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(f.face, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& b = f.face->glyph->bitmap;
        if (b.width > 0 && b.rows > 0 && b.pixel_mode == FT_PIXEL_MODE_GRAY) {
            glyph = std::make_unique<GlyphBitmap>();
            glyph->width = static_cast<int>(b.width);
            glyph->height = static_cast<int>(b.rows);
            glyph->left = f.face->glyph->bitmap_left;
            glyph->top = f.face->glyph->bitmap_top;
            glyph->id = PixelImage::NextId();
            // Copied because the next load on this face overwrites FreeType's buffer. Rows go one
            // by one since pitch, the step between source rows, can exceed the width; the copy is
            // packed without gaps.
            glyph->coverage.resize(static_cast<size_t>(glyph->width) * glyph->height);
            for (int y = 0; y < glyph->height; ++y)
                std::copy_n(b.buffer + static_cast<ptrdiff_t>(y) * b.pitch, glyph->width,
                            glyph->coverage.begin() + static_cast<ptrdiff_t>(y) * glyph->width);
        }
    }
    // Null is stored as well, so a blank or failed glyph is not rendered again. The map owns the
    // bitmap, and the ASCII tables hold plain pointers to it, so entries must outlive those
    // tables' use.
    return glyphs_.emplace(key, std::move(glyph)).first->second.get();
}

}  // namespace rt
