/*
 * Turns the component's settings into a parse and layouts through one TextCache, parsing only when
 * a size, a layout or the parse is asked for. Setters that affect the parse or the line layout go
 * through Changed, which empties the cache, since the cache does not look at the settings itself.
 * GetCachedFontSize picks the size that GetTextLayout and GetParsedText work at, while the
 * preferred sizes use the set font size even with best fit on.
 */
#include "Text.h"

#include <algorithm>

#include "RichTextParser.h"

namespace rt {

// The cache is left out, so a copy starts empty and parses on first use. A new setting must be
// added to this list, or copies get its default.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      lineSpacing_(other.lineSpacing_),
      richText_(other.richText_),
      alignment_(other.alignment_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      bestFit_(other.bestFit_),
      minSize_(other.minSize_),
      maxSize_(other.maxSize_) {}

void Text::Changed() {
    cache_.Invalidate();
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::Rebuild() {
    cache_.Recolor(GetColor());
    Graphic::Rebuild();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

Font* Text::GetFont() const {
    return font_ ? font_.Get() : Font::GetDefault();
}

void Text::SetFont(Font* font) {
    if (font_.Get() == font) return;
    font_.Reset(font);
    Changed();
}

// Clamped before the comparison, so asking for 2000 when the size is already 1000 dirties nothing.
void Text::SetFontSize(int size) {
    size = std::clamp(size, 0, 1000);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetSupportRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    // Alignment enters neither the parse nor the line layout, so the cache stays valid.
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool fit) {
    if (fit == bestFit_) return;
    bestFit_ = fit;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    if (size == minSize_) return;
    minSize_ = std::clamp(size, 0, 1000);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    if (size == maxSize_) return;
    maxSize_ = std::clamp(size, 0, 1000);
    Changed();
}

TextMetrics Text::MetricsAt(float size) const {
    TextMetrics m = GetFont()->Metrics(size);
    m.lineHeightFactor *= lineSpacing_;
    return m;
}

ParsedText Text::ParseAt(float size) const {
    RichTextParser::Options options;
    options.richText = richText_;
    options.legacy = true;
    options.base.size = size;
    options.base.color = GetColor();
    options.base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    options.base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    return RichTextParser::Parse(text_, options);
}

// A result of 0 tells the layout not to wrap.
float Text::WrapWidth() const {
    if (horizontalOverflow_ != HorizontalWrapMode::Wrap) return 0;
    RectTransform* rect = GetRectTransform();
    return rect ? std::max(rect->GetRect().width, 0.0f) : 0;
}

int Text::GetCachedFontSize() const {
    if (!bestFit_) return fontSize_;
    RectTransform* rect = GetRectTransform();
    if (!rect) return fontSize_;
    Rect r = rect->GetRect();
    const float wrap = WrapWidth();
    int fitted = 0;
    // With the default limits the search can lay out 30 sizes (40 down to 11), so the answer for
    // an unchanged box is reused.
    if (cache_.Fitted(r.width, r.height, wrap, fitted)) return fitted;
    auto parse = [this](float s) { return ParseAt(s); };
    fitted = minSize_;
    // The minimum is not tested: it is the answer when every larger size fails, or when the
    // maximum is not above it.
    for (int size = maxSize_; size > minSize_; --size) {
        float s = static_cast<float>(size);
        const TextLayoutResult& l = cache_.Layout(s, wrap, MetricsAt(s), parse);
        // A size that splits a word does not count as fitting: a smaller one may keep it whole.
        if (!l.brokeWord && l.width <= r.width + 1e-3f && l.height <= r.height + 1e-3f) {
            fitted = size;
            break;
        }
    }
    cache_.KeepFit(r.width, r.height, wrap, fitted);
    return fitted;
}

const TextLayoutResult& Text::GetTextLayout() const {
    float s = static_cast<float>(GetCachedFontSize());
    return cache_.Layout(s, WrapWidth(), MetricsAt(s), [this](float size) { return ParseAt(size); });
}

const ParsedText& Text::GetParsedText() const {
    // A layout found in the cache leaves the parse at whatever size was parsed last, so bring it
    // back to the drawn size before recolouring.
    cache_.Parsed(static_cast<float>(GetCachedFontSize()), [this](float size) { return ParseAt(size); });
    return cache_.Recolor(GetColor());
}

float Text::GetPreferredWidth() const {
    float s = static_cast<float>(fontSize_);
    return cache_.Layout(s, 0, MetricsAt(s), [this](float size) { return ParseAt(size); }).width;
}

float Text::GetPreferredHeight() const {
    float s = static_cast<float>(fontSize_);
    // When wrapping, this depends on the rectangle's current width, so the width must be settled
    // before the height is read.
    return cache_.Layout(s, WrapWidth(), MetricsAt(s), [this](float size) { return ParseAt(size); }).height;
}

}  // namespace rt
