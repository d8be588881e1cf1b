// TextLayout: the deterministic text metrics used headless. Every character advances size x advanceFactor
// (spaces included; style does not change it), an inline sprite advances its line's size x its aspect, and a
// line is as high as its largest element's size x lineHeightFactor (an empty line: the base size), lines
// further apart by lineGap. With a wrap width, lines break at spaces (the breaking spaces count nowhere) or,
// for a word wider than the line, between its characters.
#pragma once

#include "TextElements.h"

namespace rt {

struct TextMetrics {
    float advanceFactor = 0.5f;
    float lineHeightFactor = 1.2f;
    float lineGap = 0;    // added between two lines
    float baseSize = 14;  // for empty lines
};

class TextLayout {
public:
    // wrapWidth <= 0: no wrapping.
    static TextLayoutResult Layout(const ParsedText& text, const TextMetrics& metrics, float wrapWidth);
    static float Advance(const TextElement& element, const TextMetrics& metrics);
};

}  // namespace rt
