// TextLayout: lines and widths of a parsed text. Every character advances by the shipped font's own width
// (FontFace::Shipped, in a window, offscreen and headless alike); where that font is not installed, by
// size x advanceFactor (spaces included; style does not change it). An inline sprite advances its line's
// size x its aspect, and a line is as high as its largest element's size x lineHeightFactor (an empty
// line: the base size), lines further apart by lineGap. With a wrap width, lines break at spaces (the
// breaking spaces count nowhere) or, for a word wider than the line, between its characters (brokeWord).
//
// GetGlyphMetrics gives the advances in use: those SetGlyphMetrics installed, else the shipped font's.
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
    // Other advances (a test's own font); null goes back to the shipped font. Must outlive its use.
    static void SetGlyphMetrics(const GlyphMetrics* metrics);
    static const GlyphMetrics* GetGlyphMetrics();
    // wrapWidth <= 0: no wrapping.
    static TextLayoutResult Layout(const ParsedText& text, const TextMetrics& metrics, float wrapWidth);
    static float Advance(const TextElement& element, const TextMetrics& metrics);
};

}  // namespace rt
