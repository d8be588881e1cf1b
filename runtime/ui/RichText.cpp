/*
 * Parses tagged text, lays it out and reports its sizes, with the results held in one mutable
 * cache that const getters fill on demand. Setters that affect the parse or layout go through
 * Changed, which empties the cache and marks vertices and layout dirty. Queries first settle the
 * font size, then ask the cache for a parse or layout, handing it ParseAt as the way to make one.
 * Sprite tags met while parsing come back to FindSprite.
 */
#include "RichText.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

Ref<RichTextSpriteAsset>& DefaultSprites() {
    // Never freed, so the reference is not destroyed at exit.
    static auto* asset = new Ref<RichTextSpriteAsset>();
    return *asset;
}

bool Has(int32_t styles, FontStyles flag) {
    return (styles & static_cast<int32_t>(flag)) != 0;
}

// Depth-first over an asset and its fallbacks; `visit` returns true to stop.
template <class F>
bool Walk(const RichTextSpriteAsset* asset, F&& visit, int depth = 0) {
    // The depth limit ends the walk when fallbacks refer back to each other.
    if (!asset || depth > 8) return false;
    if (visit(*asset)) return true;
    for (auto& fallback : asset->fallbacks)
        if (Walk(fallback.Get(), visit, depth + 1)) return true;
    return false;
}

}  // namespace

// cache_ is left out on purpose: the copy works out its own parse and layouts.
RichText::RichText(const RichText& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      spriteAsset_(other.spriteAsset_),
      fontSize_(other.fontSize_),
      autoSize_(other.autoSize_),
      sizeMin_(other.sizeMin_),
      sizeMax_(other.sizeMax_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      wordWrap_(other.wordWrap_),
      richText_(other.richText_),
      lineSpacing_(other.lineSpacing_) {}

RichTextSpriteAsset* RichText::GetDefaultSpriteAsset() {
    return DefaultSprites().Get();
}
void RichText::SetDefaultSpriteAsset(RichTextSpriteAsset* asset) {
    DefaultSprites().Reset(asset);
}

// Needed after any change to what ParseAt, MetricsAt or WrapWidth read from the fields; without
// the invalidation, old results could be served for the same size.
void RichText::Changed() {
    cache_.Invalidate();
    SetVerticesDirty();
    SetLayoutDirty();
}

void RichText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

RichTextFont* RichText::GetFont() const {
    return font_ ? font_.Get() : RichTextFont::GetDefault();
}

void RichText::SetFont(RichTextFont* font) {
    if (font_.Get() == font) return;
    font_.Reset(font);
    Changed();
}

void RichText::SetSpriteAsset(RichTextSpriteAsset* asset) {
    if (spriteAsset_.Get() == asset) return;
    spriteAsset_.Reset(asset);
    Changed();
}

void RichText::SetFontSize(float size) {
    size = std::clamp(size, 0.0f, 10000.0f);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void RichText::SetEnableAutoSizing(bool enable) {
    if (enable == autoSize_) return;
    autoSize_ = enable;
    Changed();
}

void RichText::SetFontSizeMin(float size) {
    if (size == sizeMin_) return;
    sizeMin_ = std::max(size, 0.0f);
    Changed();
}

void RichText::SetFontSizeMax(float size) {
    if (size == sizeMax_) return;
    sizeMax_ = std::max(size, 0.0f);
    Changed();
}

void RichText::SetFontStyle(int32_t styles) {
    if (styles == fontStyle_) return;
    fontStyle_ = styles;
    Changed();
}

void RichText::SetAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    SetVerticesDirty();
}

void RichText::SetEnableWordWrapping(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    Changed();
}

void RichText::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    Changed();
}

void RichText::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

std::optional<InlineSpriteInfo> RichText::FindSprite(std::string_view asset, std::string_view name,
                                                     int index) const {
    std::optional<InlineSpriteInfo> found;
    auto look = [&](const RichTextSpriteAsset& a) {
        // Returning false only passes over this asset; Walk still goes on to its fallbacks, which
        // may bear the name.
        if (!asset.empty() && a.GetName() != asset) return false;
        // A name wins over the index, and is resolved afresh in each asset since positions can
        // differ between them.
        int i = name.empty() ? index : a.FindSprite(name);
        const SpriteGlyph* glyph = a.GetGlyph(i);
        if (!glyph) return false;
        found = InlineSpriteInfo{glyph->name, i, glyph->Aspect()};
        return true;
    };
    const RichTextSpriteAsset* sources[] = {spriteAsset_.Get(), GetFont()->spriteAsset.Get(),
                                            GetDefaultSpriteAsset()};
    for (const RichTextSpriteAsset* source : sources)
        if (Walk(source, look)) return found;
    return std::nullopt;
}

TextMetrics RichText::MetricsAt(float size) const {
    TextMetrics m = GetFont()->Metrics(size);
    // Replaces the font's own line gap: a spacing of 50 at size 36 gives 18.
    m.lineGap = lineSpacing_ * size / 100;
    return m;
}

ParsedText RichText::ParseAt(float size) const {
    RichTextParser::Options options;
    options.richText = richText_;
    options.base.size = size;
    options.base.color = GetColor();
    options.base.bold = Has(fontStyle_, FontStyles::Bold);
    options.base.italic = Has(fontStyle_, FontStyles::Italic);
    options.base.underline = Has(fontStyle_, FontStyles::Underline);
    options.base.strikethrough = Has(fontStyle_, FontStyles::Strikethrough);
    // Captures this, so the callback is only good while this text exists.
    options.findSprite = [this](std::string_view asset, std::string_view name, int index) {
        return FindSprite(asset, name, index);
    };
    std::string text = text_;
    if (Has(fontStyle_, FontStyles::UpperCase) || Has(fontStyle_, FontStyles::LowerCase)) {
        // Case styles apply to the characters, not to the tags' names and values.
        bool upper = Has(fontStyle_, FontStyles::UpperCase);
        if (richText_) {
            // The parser then does the casing, as it can tell characters from tags. When both
            // flags are set, upper case wins.
            text = std::string(upper ? "<uppercase>" : "<lowercase>") + text;
        } else {
            for (char& c : text) {
                // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters stay
                // intact.
                if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
                if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            }
        }
    }
    return RichTextParser::Parse(text, options);
}

// Zero means no wrapping, as in GetPreferredWidth; a negative rectangle width also ends up as
// zero.
float RichText::WrapWidth() const {
    if (!wordWrap_) return 0;
    RectTransform* rect = GetRectTransform();
    return rect ? std::max(rect->GetRect().width, 0.0f) : 0;
}

float RichText::AutoSize() const {
    RectTransform* rect = GetRectTransform();
    if (!rect) return sizeMax_;
    Rect r = rect->GetRect();
    auto parse = [this](float s) { return ParseAt(s); };
    // From 72.5 down to 18 this tries 72, 71 and so on to 19. The minimum itself is returned
    // untested, so text may still overflow at that size.
    for (float size = std::floor(sizeMax_); size > sizeMin_; size -= 1) {
        const TextLayoutResult& l = cache_.Layout(size, WrapWidth(), MetricsAt(size), parse);
        // The small margin keeps float rounding from rejecting text that fits exactly.
        if (l.width <= r.width + 1e-3f && l.height <= r.height + 1e-3f) return size;
    }
    return sizeMin_;
}

float RichText::GetFontSize() const {
    return autoSize_ ? AutoSize() : fontSize_;
}

const TextLayoutResult& RichText::GetTextLayout() const {
    float s = GetFontSize();
    return cache_.Layout(s, WrapWidth(), MetricsAt(s), [this](float size) { return ParseAt(size); });
}

const ParsedText& RichText::GetParse() const {
    // The parse for the current size must be in the cache before it is recoloured.
    cache_.Parsed(GetFontSize(), [this](float size) { return ParseAt(size); });
    return cache_.Recolor(GetColor());
}

RichTextInfo RichText::GetTextInfo() const {
    float s = GetFontSize();
    const ParsedText& parsed = cache_.Parsed(s, [this](float size) { return ParseAt(size); });
    RichTextInfo info;
    // Copied out before GetTextLayout goes through the same cache again.
    info.characterCount = parsed.characterCount;
    info.spriteCount = parsed.spriteCount;
    info.missingSprites = parsed.missingSprites;
    const TextLayoutResult& layout = GetTextLayout();
    info.lineCount = layout.LineCount();
    info.lines = layout.lines;
    return info;
}

std::string RichText::GetParsedText() const {
    return cache_.Parsed(GetFontSize(), [this](float size) { return ParseAt(size); }).plainText;
}

void RichText::ForceMeshUpdate() {
    // Dropping the cache first forces a new parse even when no setter was called.
    cache_.Invalidate();
    GetTextLayout();
    Graphic::Rebuild();
}

// Layout comes before recolouring, so the colour lands on the parse for the size being drawn, and
// the base rebuild runs last with both ready.
void RichText::Rebuild() {
    GetTextLayout();
    cache_.Recolor(GetColor());
    Graphic::Rebuild();
}

float RichText::GetPreferredWidth() const {
    // Uses the maximum rather than AutoSize, whose result depends on the rectangle that layout is
    // about to set.
    float s = autoSize_ ? sizeMax_ : fontSize_;
    return cache_.Layout(s, 0, MetricsAt(s), [this](float size) { return ParseAt(size); }).width;
}

float RichText::GetPreferredHeight() const {
    float s = autoSize_ ? sizeMax_ : fontSize_;
    // Depends on the rectangle's current width, so the width must be placed before this height is
    // asked for.
    return cache_.Layout(s, WrapWidth(), MetricsAt(s), [this](float size) { return ParseAt(size); }).height;
}

}  // namespace rt
