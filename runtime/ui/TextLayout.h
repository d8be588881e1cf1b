// TextLayout: the deterministic text metrics used headless. Every character advances size x advanceFactor
// (spaces included; style does not change it), an inline sprite advances its line's size x its aspect, and a
// line is as high as its largest element's size x lineHeightFactor (an empty line: the base size), lines
// further apart by lineGap. With a wrap width, lines break at spaces (the breaking spaces count nowhere) or,
// for a word wider than the line, between its characters.
//
// A drawing backend with a real font installs its glyph advances (SetGlyphMetrics) before any text is laid
// out; characters then advance by the font's own widths. Headless nothing is installed.
#pragma once

#include "TextElements.h"

namespace rt {

struct TextMetrics {
    float advanceFactor = 0.5f;
    float lineHeightFactor = 1.2f;
    float lineGap = 0;    // added between two lines
    float baseSize = 14;  // for empty lines
};

// A font's advances for the layout: positive widths for a codepoint at a size.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t codepoint, float size, bool bold) const = 0;
};

class TextLayout {
public:
    // Null goes back to the deterministic metric. The object must outlive its use.
    static void SetGlyphMetrics(const GlyphMetrics* metrics);
    static const GlyphMetrics* GetGlyphMetrics();
    // wrapWidth <= 0: no wrapping.
    static TextLayoutResult Layout(const ParsedText& text, const TextMetrics& metrics, float wrapWidth);
    static float Advance(const TextElement& element, const TextMetrics& metrics);
};

}  // namespace rt
