/*
 * Breaks a parsed text into lines in one pass over its elements, measuring each with Advance.
 * Spaces are held back until a visible element follows, words are placed whole where they fit, and
 * the finish lambda closes a line and starts the next. The total width and height are summed up
 * from the lines at the end.
 */
#include "TextLayout.h"

#include <algorithm>

#include "FontFace.h"

namespace rt {
namespace {

// Not owned, and shared by all layouts. Results already held in a TextCache are not measured again
// when it changes.
const GlyphMetrics* g_glyphMetrics = nullptr;

}  // namespace

void TextLayout::SetGlyphMetrics(const GlyphMetrics* metrics) {
    g_glyphMetrics = metrics;
}

const GlyphMetrics* TextLayout::GetGlyphMetrics() {
    return g_glyphMetrics ? g_glyphMetrics : FontFace::Shipped();
}

float TextLayout::Advance(const TextElement& e, const TextMetrics& m) {
    switch (e.kind) {
        case TextElement::Kind::Character:
            if (const GlyphMetrics* glyphs = GetGlyphMetrics())
                return glyphs->Advance(e.codepoint, e.style.size, e.style.bold);
            return e.style.size * m.advanceFactor;
        case TextElement::Kind::Sprite:
            return e.style.size * e.spriteAspect;
        case TextElement::Kind::LineBreak:
            return 0;
    }
    return 0;
}

TextLayoutResult TextLayout::Layout(const ParsedText& text, const TextMetrics& m, float wrapWidth) {
    TextLayoutResult result;
    const auto& elements = text.elements;
    bool wrap = wrapWidth > 0;
    TextLine line;
    float tallest = 0;       // largest size on the line
    float pendingSpace = 0;  // spaces after the last visible element, counted only if more follows
    auto finish = [&](int next) {
        line.elementCount = next - line.firstElement;
        line.height = (tallest > 0 ? tallest : m.baseSize) * m.lineHeightFactor;
        result.lines.push_back(line);
        line = TextLine();
        line.firstElement = next;
        tallest = 0;
        pendingSpace = 0;
    };
    size_t i = 0;
    while (i < elements.size()) {
        const TextElement& e = elements[i];
        if (e.kind == TextElement::Kind::LineBreak) {
            // A line with nothing before its break takes its height from the break's own size.
            if (tallest == 0) tallest = e.style.size;
            finish(static_cast<int>(i) + 1);
            ++i;
            continue;
        }
        if (e.IsSpace()) {
            pendingSpace += Advance(e, m);
            tallest = std::max(tallest, e.style.size);
            ++i;
            continue;
        }
        // A word: visible elements up to the next space or break.
        size_t end = i;
        float wordWidth = 0, wordTallest = 0;
        while (end < elements.size() && elements[end].kind != TextElement::Kind::LineBreak &&
               !elements[end].IsSpace()) {
            wordWidth += Advance(elements[end], m);
            wordTallest = std::max(wordTallest, elements[end].style.size);
            ++end;
        }
        bool lineHasWord = line.width > 0;
        // With a wrap width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the
        // word moves down. The space stays among the old line's elements but not in its width,
        // which remains 60.
        if (wrap && lineHasWord && line.width + pendingSpace + wordWidth > wrapWidth) {
            finish(static_cast<int>(i));
        }
        if (wrap && wordWidth > wrapWidth - (line.width > 0 ? line.width + pendingSpace : pendingSpace)) {
            // Too wide for a line of its own: break between its characters.
            line.width += pendingSpace;
            pendingSpace = 0;
            for (size_t k = i; k < end; ++k) {
                float a = Advance(elements[k], m);
                // The check for a non-empty line lets a character wider than the wrap width stand
                // alone instead of ending empty lines before it. At width 100, characters of 30 go
                // three to a line, as a fourth would make 120.
                if (line.width > 0 && line.width + a > wrapWidth) {
                    finish(static_cast<int>(k));
                    result.brokeWord = true;
                }
                line.width += a;
                tallest = std::max(tallest, elements[k].style.size);
            }
        } else {
            line.width += pendingSpace + wordWidth;
            pendingSpace = 0;
            tallest = std::max(tallest, wordTallest);
        }
        i = end;
    }
    // This closes the last line, so a text ending in a break gets one more, empty line at the base
    // size. A text with no elements has no lines and height 0.
    if (!elements.empty()) finish(static_cast<int>(elements.size()));
    for (const TextLine& l : result.lines) {
        result.width = std::max(result.width, l.width);
        result.height += l.height;
    }
    // The gap lies only between lines: three lines of 16.8 with a gap of 2 are 54.4 high.
    if (result.lines.size() > 1) result.height += m.lineGap * static_cast<float>(result.lines.size() - 1);
    return result;
}

}  // namespace rt
